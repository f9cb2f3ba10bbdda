/*
 * Builds the files of the four fighters in two parts: the tables and animations of the set they
 * share, written once under the set's id, and each fighter's own files, written under its own id.
 * The sabre's model comes last. Events in the shared set switch strike spheres on by bone and show
 * the sabre by its sub-model id, so the volumes and sub-model set up here must keep to the ids
 * that those events use.
 */
#include "sample/art/Props.h"
#include "sample/art/fighter/Clips.h"
#include "sample/art/fighter/Fighter.h"
#include "sample/fight/Fight.h"
#include "sample/fight/Moves.h"
#include "tools/characters/CharacterInfoWriter.h"
#include "tools/characters/SubModelsWriter.h"
#include "tools/characters/TargetingWriter.h"
#include "tools/collision/CollisionWriter.h"

namespace sample {
namespace {

// One for each of `kFighterSchemes`.
constexpr const char* kFighterIds[] = {"ruby", "aqua", "jade", "gold"};

// Goes into the shared set, so a change here alters all four fighters at once.
constexpr tools::MoveData kMoveData{.walkSpeed = kWalkSpeed,
                                    .runSpeed = kRunSpeed,
                                    .jumpSpeed = 540,  // some 170 high
                                    .climbSpeed = kClimbSpeed,
                                    .hangSpeed = kHangSpeed,
                                    .poleDistance = 0,
                                    .hangDrop = kHangDrop,
                                    .dropDistanceAsHolder = 40};

// A strike's event names only a bone, so a clip that strikes with a bone missing from this list
// has no sphere of its own. The two on the hold point share its id, and lie a quarter and three
// quarters of the way to the sabre's tip.
tools::CollisionVolumes Volumes() {
    using enum GeBone;
    const auto on = [](GeBone bone, float radius, ScPoint3d offset = {}) {
        return tools::CollisionSphere{radius, GrBoneIdentifier(bone), offset};
    };
    // The game turns offsets from the hold point so that y runs along the blade.
    return {.body = tools::CylinderTable{.radius = 38, .height = 180, .highZone = 130},
            .spheres = {{on(kLeftHand, 10), on(kRightHand, 10), on(kRightFoot, 18),
                         on(kHoldPoint, 20, {0, kSabreTip / 4, 0}), on(kHoldPoint, 20, {0, kSabreTip * 3 / 4, 0})}}};
}

tools::TargetingTable Targeting() {
    using enum GeTargetKind;
    tools::TargetingTable table;
    table[kCombat] = {.innerRadius = 260, .outerRadius = 700, .bandBottom = 100, .bandTop = 110};
    table[kProjectile] = {.outerRadius = 1600, .bandBottom = 100, .bandTop = 110};
    table[kThrow] = {.innerRadius = 0, .outerRadius = 70};
    table[kPickup] = {.innerRadius = 60, .outerRadius = 90};
    table[kClimb] = {.innerRadius = 70, .outerRadius = 110};
    // Only from right below, and once the hands can reach.
    table[kHangFrom] = {.innerRadius = 0, .outerRadius = 0, .bandBottom = 245, .bandTop = 246};
    return table;
}

tools::NamedFiles CharacterFiles(const std::string& id, const ColorScheme& scheme) {
    // Hidden at first: the events of the clips with a weapon show it, and hide it again.
    const tools::SubModel sabre{.id = kSabre, .bone = GrBoneIdentifier(GeBone::kHoldPoint), .shown = false};
    tools::NamedFiles files{
        {id + "_targeting.slb", WriteTargetingTable(Targeting())},
        {id + "_characterinfo.slb", tools::WriteCharacterInfo({.weight = 2, .headTurnLimit = 0.6f})},
        {id + "_models.slb", tools::WriteSubModels({sabre})}};
    Append(files, FighterModelFiles(id, scheme));
    Append(files, WriteCollisionFiles(id, Volumes()));
    return files;
}

tools::NamedFiles AnimationSetFiles() {
    const std::string set = ToString(kAnimationSet);
    tools::NamedFiles files{{set + "_movelist.slb", WriteMoveList(FighterMoves())},
                            {set + "_movedata.slb", WriteMoveData(kMoveData)},
                            {set + "_anim_events.slb", WriteAnimationEvents(FighterEvents())}};
    Append(files, FighterAnimationFiles(set));
    return files;
}

}  // namespace

tools::NamedFiles FighterFiles() {
    tools::NamedFiles files = AnimationSetFiles();
    // Ids and schemes pair up by index, so 1 joins aqua to the second scheme. The ids set the
    // count, so there must be at least as many schemes.
    for (std::size_t i = 0; i < std::size(kFighterIds); ++i) {
        Append(files, CharacterFiles(kFighterIds[i], kFighterSchemes[i]));
    }
    // An archive has no folders, so one sabre serves all four.
    Append(files, SabreFiles(kFighterIds[0], ToString(kSabre)));
    return files;
}

}  // namespace sample
