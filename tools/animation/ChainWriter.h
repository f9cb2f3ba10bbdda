#pragma once

#include <cstdint>
#include <vector>

#include "engine/foundation/core/SfFlags.h"
#include "engine/render/animation/SfChainFlags.h"
#include "tools/ByteWriter.h"

namespace tools {

// The combinations of chain flags that mean something to a character.
enum class ChainKind : std::uint16_t {
    // Turns its bones before they are placed in the world.
    kRope = 0,
    // Rebuilds its bones once they are placed.
    kWorldRope = ScFlags(SeChainFlag::kDrivesBones).Bits(),
    // The same, and is pushed out of the character's attack spheres.
    kCollidingRope = ScFlags(SeChainFlag::kDrivesBones, SeChainFlag::kCollides).Bits(),
    // Swings its first bone after a jolt.
    kPendulum = ScFlags(SeChainFlag::kPendulum).Bits(),
};

struct BoneChain {
    std::uint16_t firstBone = 0;
    ChainKind kind = ChainKind::kRope;
    std::uint16_t boneCount = 1;  // consecutive bones; the simulation has two links more
    float linkLength = 1;
    float stiffness = 0;
    float mass = 1;       // pendulum: the period, in seconds
    float taper = 1;      // pendulum: the decay time, in seconds
    float gravity = 980;  // pendulum: the widest swing, in degrees
};

// A ".bci" file.
Bytes WriteChains(const std::vector<BoneChain>& chains);

}  // namespace tools
