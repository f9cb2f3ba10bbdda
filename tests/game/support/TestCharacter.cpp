/*
 * Describes small characters in memory and turns them into the named files that go onto a test's
 * disc. TestFighter, TestProp and TestArena fill in a TestCharacter, which a test may still
 * change, and Files writes the parts that are present. Model files need extra care when there are
 * bones, because the mesh then has to be expressed in the pelvis's space.
 */
#include "tests/game/support/TestCharacter.h"

#include <algorithm>
#include <stdexcept>

#include "tools/graphics/ModelFiles.h"

namespace {

using tools::Translation;

std::string NameOf(ScIdentifier id) { return id.AsString(); }

// Lifts the box by half its height, so that it stands on the origin: 90 for the fighter's 180, 30
// for the prop's 60.
tools::Mesh StandingBox(tools::Vector3 size) { return Transformed(tools::Box(size), Translation({0, 0, size.z / 2})); }

tools::NamedFiles ModelFiles(const TestCharacter& character) {
    const std::string name = NameOf(character.id) + "0";
    const tools::Image paint(8, 8, character.color);
    if (character.bones.empty()) return TexturedModel(name, character.mesh, paint);

    const std::uint8_t pelvis = GrBoneIndex(GeBone::kPelvis);
    // PlaceBone stored the pelvis's place in this field, so its inverse takes the mesh from model
    // space into the pelvis's. With the pelvis 90 up, a corner at height 180 becomes 90.
    const tools::Mesh skin = Transformed(character.mesh, Inverse(character.bones.at(pelvis).inverseBind));
    tools::NamedFiles files = TexturedModel(name, WithBone(skin, pelvis), paint);
    // TexturedModel saw the skin in the pelvis's space, so its bounds would lie 90 too low for the
    // fighter. They are replaced by those of the mesh in model space. The search result is used
    // unchecked, so TexturedModel has to have made this file.
    std::ranges::find(files, name + ".bbb", &tools::NamedFile::name)->bytes = WriteBounds(BoundsOf(character.mesh));
    files.push_back({name + ".bhd", WriteHierarchy(character.bones)});
    return files;
}

void AddSkeleton(TestCharacter& fighter) {
    using enum GeBone;
    // Bones that are not placed below hang directly from the root. The first entry then goes back
    // to the default, without that parent.
    fighter.bones.resize(kBoneCount, {.parent = GrBoneIndex(kRoot)});
    fighter.bones.front() = {};
    // Places are relative to the parent and add up along the chain: the feet's -90 cancels the
    // pelvis's 90, and the head is at 90 + 45 + 25 = 160.
    PlaceBone(fighter, kPelvis, kRoot, Translation({0, 0, 90}));
    PlaceBone(fighter, kSpine2, kPelvis, Translation({0, 0, 45}));
    PlaceBone(fighter, kLeftFoot, kPelvis, Translation({10, 0, -90}));
    PlaceBone(fighter, kRightFoot, kPelvis, Translation({-10, 0, -90}));
    PlaceBone(fighter, kRightHand, kPelvis, Translation({0, -50, 30}));
    PlaceBone(fighter, kHoldPoint, kPelvis, Translation({0, -60, 10}));
    // A head has x up and y ahead.
    PlaceBone(fighter, kHead, kSpine2, {.x = {0, 0, 1}, .y = {0, -1, 0}, .z = {1, 0, 0}, .origin = {0, 0, 25}});
}

// Jumping leads on to falling, while landing, punching and being stunned lead back to idle.
// Nothing in this table leads to kLandMove, so that step is left to the game.
std::vector<tools::Move> FighterMoves() {
    using enum GeMoveType;
    constexpr ScFlags<GeMoveFlag> kSteered(GeMoveFlag::kStickMoves, GeMoveFlag::kStickTurns);
    constexpr ScFlags<GeButtonState> kHeld(GeButtonState::kPressed, GeButtonState::kDown);
    // Both walking and running use this transition, so it is the release of kWalk, not of kRun,
    // that stops a run.
    const tools::MoveTransition stop{GeKeyAction::kWalk, kIdleMove, GeButtonState::kReleased};
    const tools::MoveTransition walk{GeKeyAction::kWalk, kWalkMove};
    const tools::MoveTransition run{GeKeyAction::kRun, kRunMove};
    const tools::MoveTransition jump{GeKeyAction::kJump, kJumpMove};
    const tools::MoveTransition punch{GeKeyAction::kAttack1, kPunchMove};
    // Accepting kDown as well as kPressed lets a button that was already down start the block.
    const tools::MoveTransition block{GeKeyAction::kBlock1, kBlockMove, kHeld};
    const tools::MoveTransition unblock{GeKeyAction::kBlock1, kIdleMove, GeButtonState::kReleased};

    std::vector<tools::Move> moves = {
        {.id = kIdleMove, .followUp = kIdleMove, .type = kIdle, .transitions = {walk, run, jump, punch, block}},
        {.id = kWalkMove, .followUp = kWalkMove, .type = kWalk, .flags = kSteered, .transitions = {stop, run, jump}},
        {.id = kRunMove, .followUp = kRunMove, .type = kRun, .flags = kSteered, .transitions = {stop, walk, jump}},
        {.id = kJumpMove, .followUp = kFallMove, .type = kJump, .flags = kSteered},
        {.id = kFallMove, .followUp = kFallMove, .type = kFall, .flags = kSteered},
        {.id = kLandMove, .followUp = kIdleMove, .type = kLanding},
        {.id = kPunchMove, .followUp = kIdleMove, .type = kAttack, .hitValues = {10, 20, 30, 40}},
        {.id = kBlockMove, .followUp = kBlockMove, .type = kBlock, .transitions = {unblock}},
    };
    // Makes one reaction for each pair of direction and level, all with the id kStunnedMove.
    // TestCharacter::Move therefore finds just the first, direction 0 at level 0; a test that
    // wants to change the others has to go through the moves itself.
    for (std::uint8_t direction = 0; direction < kNumHitDirections; ++direction) {
        for (std::uint8_t level = 0; level < kNumHitLevels; ++level) {
            moves.push_back({.id = kStunnedMove,
                             .followUp = kIdleMove,
                             .type = kReaction,
                             .direction = GeHitDirection{direction},
                             .level = GeHitLevel{level}});
        }
    }
    return moves;
}

}  // namespace

// The reference points into the vector of moves, so adding a move may leave it dangling.
tools::Move& TestCharacter::Move(ScIdentifier move) {
    const auto found = std::ranges::find(moves, move, &tools::Move::id);
    if (found == moves.end()) throw std::invalid_argument("no move " + NameOf(move));
    return *found;
}

// File names are built from ids: the fighter gets hero_movelist.slb, but its punch is pnch.bkd,
// without the character's name.
tools::NamedFiles TestCharacter::Files() const {
    const std::string name = NameOf(id);
    tools::NamedFiles files = WriteCollisionFiles(name, volumes);
    // A character without triangles gets no hierarchy file either, even if it has bones, since
    // ModelFiles writes both.
    if (!mesh.triangles.empty()) Append(files, ModelFiles(*this));
    if (!chains.empty()) files.push_back({name + "0.bci", WriteChains(chains)});
    if (info) files.push_back({name + "_characterinfo.slb", WriteCharacterInfo(*info)});
    if (targeting) files.push_back({name + "_targeting.slb", WriteTargetingTable(*targeting)});
    if (!moves.empty()) files.push_back({name + "_movelist.slb", WriteMoveList(moves)});
    if (moveData) files.push_back({name + "_movedata.slb", WriteMoveData(*moveData)});
    if (!events.empty()) files.push_back({name + "_anim_events.slb", WriteAnimationEvents(events)});

    std::map<ScIdentifier, tools::Animation> played = animations;
    // emplace leaves existing entries alone, so a test's own animation wins over the still one,
    // and the many moves that share kStunnedMove yield a single file.
    for (const tools::Move& move : moves) played.emplace(move.id, PelvisMotion({}));
    for (const auto& [move, animation] : played) files.push_back({NameOf(move) + ".bkd", WriteAnimation(animation)});
    return files;
}

// The bones must have been resized before, as AddSkeleton does; at throws for a character without
// them.
void PlaceBone(TestCharacter& character, GeBone bone, GeBone parent, const tools::Transform& place) {
    character.bones.at(GrBoneIndex(bone)) = {.parent = GrBoneIndex(parent), .inverseBind = place};
}

// Sets a key every 10 frames and one at the end: 25 frames give keys at 0, 10, 20 and 25. The
// position is the distance times frame / frames, so a distance of 40 over 20 frames passes 20 at
// frame 10. The count must be above 0, because it is the divisor, and fit in 16 bits.
tools::Animation PelvisMotion(tools::Vector3 distance, int frames) {
    constexpr int kFramesPerKey = 10;
    tools::AnimationTrack track{.bone = GrBoneIndex(GeBone::kPelvis)};
    const auto addKey = [&](int frame) {
        track.keys.push_back({.frame = frame, .position = distance * (static_cast<float>(frame) / frames)});
    };
    for (int frame = 0; frame < frames; frame += kFramesPerKey) addKey(frame);
    addKey(frames);
    return {.frames = static_cast<std::uint16_t>(frames), .tracks = {track}};
}

TestCharacter TestFighter() {
    const ScIdentifier hand = GrBoneIdentifier(GeBone::kRightHand);
    TestCharacter fighter{.id = ScIdentifier("hero"), .mesh = StandingBox({50, 50, 180}), .color = {255, 0, 0}};
    AddSkeleton(fighter);
    fighter.volumes.body = tools::CylinderTable{.radius = 30, .height = 180};
    fighter.volumes.spheres = {tools::CollisionSphere{.radius = 20, .bone = hand}};
    fighter.moves = FighterMoves();
    fighter.moveData = tools::MoveData{};
    // The event names the same bone as the collision sphere above, so the two have to change
    // together.
    fighter.events = {{kPunchMove, {{Activate_Spheres_Event, 0.1f, {hand}}, {Deactivate_All_Spheres_Event, 0.25f}}}};
    fighter.targeting = tools::TargetingTable{};
    return fighter;
}

TestCharacter TestProp() {
    TestCharacter prop{.id = ScIdentifier("crat"), .mesh = StandingBox({60, 60, 60}), .color = {0, 255, 0}};
    prop.volumes.body = tools::CylinderTable{.radius = 30, .height = 60};
    prop.volumes.spheres = {tools::CollisionSphere{.radius = 30, .offset = {0, 30, 0}}};
    return prop;
}

TestCharacter TestArena() {
    constexpr float kEdge = kArenaHalfWidth;
    constexpr float kWallHeight = 600;
    constexpr float kOuter = kEdge + 100;
    TestCharacter arena{
        .id = ScIdentifier("aren"), .mesh = tools::Quad(2 * kEdge, 2 * kEdge), .color = {128, 128, 128}};
    // The walls reach from 1000 to 1100 and run the full 1100 both ways, so they overlap at the
    // corners and leave no gap. Their order here gives the polygons the numbers that tests use.
    arena.volumes.polygons = {tools::Floor(kOuter), tools::Block({-kOuter, 0, -kOuter}, {-kEdge, kWallHeight, kOuter}),
                              tools::Block({kEdge, 0, -kOuter}, {kOuter, kWallHeight, kOuter}),
                              tools::Block({-kOuter, 0, -kOuter}, {kOuter, kWallHeight, -kEdge}),
                              tools::Block({-kOuter, 0, kEdge}, {kOuter, kWallHeight, kOuter})};
    return arena;
}
