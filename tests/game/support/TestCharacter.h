// Small characters for tests, as plain descriptions that a test may change before they go onto its disc.
#pragma once

#include <map>
#include <optional>

#include "game/characters/GfBoneTable.h"
#include "tools/NamedFile.h"
#include "tools/animation/AnimationWriter.h"
#include "tools/animation/ChainWriter.h"
#include "tools/animation/HierarchyWriter.h"
#include "tools/characters/AnimationEventsWriter.h"
#include "tools/characters/CharacterInfoWriter.h"
#include "tools/characters/TargetingWriter.h"
#include "tools/collision/CollisionWriter.h"
#include "tools/graphics/Mesh.h"
#include "tools/tables/MoveTables.h"

// What is left empty gets no file. Meshes, bones and animations are in model space: z is up and -y ahead, so that at
// yaw 0 the point (x, y, z) lies at (x, z, -y) in the world.
struct TestCharacter {
    static constexpr int kMoveFrames = 20;

    // Throws if it has no such move.
    tools::Move& Move(ScIdentifier move);

    tools::NamedFiles Files() const;

    ScIdentifier id;
    tools::Mesh mesh{};  // with bones, all of it rides on the pelvis
    tools::Color color = tools::kWhite;
    std::vector<tools::HierarchyBone> bones{};  // see PlaceBone; an animation's keys are relative to these places
    std::vector<tools::BoneChain> chains{};
    std::optional<tools::CharacterInfo> info{};
    tools::CollisionVolumes volumes{};
    std::optional<tools::TargetingTable> targeting{};

    std::vector<tools::Move> moves{};
    std::optional<tools::MoveData> moveData{};
    // A move without one stands still for kMoveFrames. Their files go by the move's id alone, so all characters of a
    // disc share them.
    std::map<ScIdentifier, tools::Animation> animations{};
    std::vector<tools::AnimationEvents> events{};
};

// Hangs a bone from another, in that one's space.
void PlaceBone(TestCharacter& character, GeBone bone, GeBone parent, const tools::Transform& place);

// An animation that carries the pelvis at a steady pace, and with it the whole body.
tools::Animation PelvisMotion(tools::Vector3 distance, int frames = TestCharacter::kMoveFrames);

inline constexpr ScIdentifier kIdleMove("idle");
inline constexpr ScIdentifier kWalkMove("walk");  // half a stick: 150 a second
inline constexpr ScIdentifier kRunMove("runs");   // a full one: 400
inline constexpr ScIdentifier kJumpMove("jump");  // Y
inline constexpr ScIdentifier kFallMove("fall");
inline constexpr ScIdentifier kLandMove("land");
inline constexpr ScIdentifier kPunchMove("pnch");    // A: a stun worth {10, 20, 30, 40}, from 0.1 s to 0.25 s
inline constexpr ScIdentifier kBlockMove("blok");    // L, for as long as it is held
inline constexpr ScIdentifier kStunnedMove("stun");  // from any direction, at any level

// 'hero': a red pillar, 180 high and with a body of radius 30, that has all the bones and the moves above. As (left,
// up, ahead), its pelvis is at (0, 90, 0), upper spine (0, 135, 0), head (0, 160, 0), feet (±10, 0, 0), hold point (0,
// 100, 60), and its right hand, with a sphere of radius 20, at (0, 120, 50). The other bones are at its origin. It
// targets what is within 200 ahead of it.
TestCharacter TestFighter();

// 'crat': a green cube of side 60 without bones or moves. It weighs 0, and has a body and one sphere, both of
// radius 30.
TestCharacter TestProp();

// 'aren': a grey floor at height 0, with walls 1000 from the origin. Polygon 0 is the floor, and 1 to 4 the walls.
inline constexpr float kArenaHalfWidth = 1000;
TestCharacter TestArena();
