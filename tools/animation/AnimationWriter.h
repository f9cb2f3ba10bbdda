#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/ByteWriter.h"
#include "tools/graphics/Geometry.h"

namespace tools {

// A key holds a position, a rotation or both. Rotations are written as given, and the engine turns a bone by the
// conjugate of what it reads.
struct AnimationKey {
    int frame = 0;  // at most 63 after the key before, or after frame 0
    std::optional<Vector3> position{};
    std::optional<Quaternion> rotation{};

    // The spline's inner control points. They default to the rotation, which gives a steady turn from key to key.
    std::optional<Quaternion> outgoing{};
    std::optional<Quaternion> incoming{};

    // A step from one position to the next is kept in tenths of a unit, up to 409.5. This keeps it as floats instead,
    // which only a key with a rotation can do.
    bool precise = false;
};

struct AnimationTrack {
    std::uint8_t bone = 0;
    std::vector<AnimationKey> keys{};
};

struct Animation {
    std::uint16_t frames = 0;  // the length, at 60 a second
    std::vector<AnimationTrack> tracks{};
};

// A ".bkd" file. Throws if a key cannot be stored.
Bytes WriteAnimation(const Animation& animation);

}  // namespace tools
