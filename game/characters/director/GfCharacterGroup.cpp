/*
 * Runs the frame for all shown characters. Process prepares them, separates their volumes, picks
 * their targets and reports collisions, then lets the base group do its processing, and ends with
 * attacks, the camera centre and the check for falls. ProcessInput is a separate entry that hands
 * out input. Steps that may reach the script walk a held copy through ForEachShown, while the
 * others walk the live list and must not change it.
 */
#include "game/characters/director/GfCharacterGroup.h"

#include <algorithm>
#include <array>

#include "engine/render/animation/SfBKDAnimation.h"
#include "game/characters/animation/GfAnimationEventManager.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/characters/director/GfCollisionReport.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/combat/targeting/GfTargetingSystem.h"
#include "game/shell/GfEvents.h"

using enum GeCharacterFlag;

SR_DEFINE_TYPE(GcCharacterGroup, ScRenderNodeGroup);

namespace {

// Each target kind needs its row in the table below: the array's size is fixed, so a missing row
// would be filled with zeros instead of failing to compile.
struct TargetEvent {
    GeTargetKind kind;
    GeEvent event;
};

// In the order in which the script hears of them.
constexpr std::array<TargetEvent, kNumTargetKinds> kTargetEvents{{
    {GeTargetKind::kCombat, GeEvent::kCombatTargetChanged},
    {GeTargetKind::kHighlight, GeEvent::kHighlightTargetChanged},
    {GeTargetKind::kPickup, GeEvent::kPickUpTargetChanged},
    {GeTargetKind::kClimb, GeEvent::kClimbTargetChanged},
    {GeTargetKind::kHangFrom, GeEvent::kHangTargetChanged},
    {GeTargetKind::kThrow, GeEvent::kThrowTargetChanged},
    {GeTargetKind::kProjectile, GeEvent::kProjectileTargetChanged},
    {GeTargetKind::kScript, GeEvent::kScriptTargetChanged},
}};

void PreProcessCharacters(float time, float deltaTime) {
    // Done for everyone before the next walk, which marks the opponents of AI characters. In a
    // single walk, a mark that the first character sets on the second would be wiped at the second
    // one's turn.
    for (GcCharacter* character : GcCharacterDirector::sCharacters) {
        character->mMoveInterpreter->mCollisionPush = kZeroVector;
        character->mTargetedByAI = false;
    }
    ScBKDAnimation::ProcessAramAnimRequests();

    GcCharacterDirector::ForEachShown([&](GcCharacter& character) {
        character.PreProcess(time, deltaTime);
        if (character.mMoveInterpreter->mInputState != kAIInput) return;
        if (GcCharacter* opponent = character.GetAIOpponent()) opponent->mTargetedByAI = true;
    });
}

void AcquireTargets(GcCharacter& character) {
    GcTargetingSystem& targeting = *character.mTargetingSystem;
    if (!targeting.IsLoaded()) return;

    std::array<GcCharacterLink, kNumTargetKinds> before;
    // Slot i belongs to row i of the table, here and in the comparison below.
    for (std::size_t i = 0; i < before.size(); ++i) before[i] = character.GetTarget(kTargetEvents[i].kind);

    targeting.BeginSearch();
    for (GcCharacter* candidate : GcCharacterDirector::sCharacters) {
        // Skipping the character's own team also keeps it from being offered itself.
        if (candidate->mTeamID != character.mTeamID) targeting.FindTarget(*candidate);
    }

    // A handler may remove the character, which ends the events for it. The current target is read
    // anew on each turn, so a change made by an earlier handler is seen.
    for (std::size_t i = 0; i < before.size() && !character.IsRemoved(); ++i) {
        const GcCharacterLink& now = character.GetTarget(kTargetEvents[i].kind);
        if (now != before[i]) GrSendEvent(kTargetEvents[i].event, &character, before[i], now);
    }

    // The pickup was marked as being lifted but is no longer the target, so the mark is taken
    // back.
    if (character.mMarkedPickup && character.mMarkedPickup != character.mPickupTarget) {
        character.mMarkedPickup->ClearFlag(kBeingLifted);
        character.mMarkedPickup = nullptr;
    }
}

bool CanAttack(const GcCharacter& character) {
    const GcMoveListBasicEntry& move = character.GetCurrentMove();
    // Apart from its own attack or reaction, a character can do harm while it is being thrown, or
    // while the one that holds it attacks.
    return move.Is(GeMoveType::kAttack) || move.Is(GeMoveType::kReaction) || character.mThrower ||
           (character.mHolder && character.mHolder->GetCurrentMove().Is(GeMoveType::kAttack));
}

bool CanHit(const GcCharacter& attacker, const GcCharacter& victim) {
    if (&attacker == &victim || !victim.HasFlag(kHittable) || victim.HasFlag(kInvulnerable)) return false;
    // Holder and held never hit each other, nor do thrower and thrown, whichever of them attacks.
    return attacker.mHolder != &victim && attacker.mHeldCharacter != &victim && attacker.mThrower != &victim &&
           victim.mThrower != &attacker;
}

void ComputeAttackingCollisions() {
    const auto& shown = GcCharacterDirector::sCharacters;
    // All spheres are brought up to date before any pair is tested, so no test meets a victim
    // whose spheres are still those of an earlier position.
    for (GcCharacter* character : shown) {
        if (character->mCollisionPhysics->HasAttackSpheres()) character->mCollisionPhysics->TransformAttackSpheres();
    }
    for (GcCharacter* attacker : shown) {
        if (!CanAttack(*attacker)) continue;
        for (GcCharacter* victim : shown) {
            if (CanHit(*attacker, *victim)) attacker->mCollisionPhysics->AttackingCollisionWith(*victim);
        }
    }
    // Waits until both loops are done, since a handler that shows or hides someone would change
    // the list they walk.
    GcCollisionPhysics::FireAttackEvents();
}

void CheckDeathDepth(GcCharacter& character) {
    // Nothing records that the event was sent, so it goes out again every frame while the human
    // stays below.
    if (character.mIsHuman && character.GetPosition().y < GcCharacterDirector::mDeathDepth) {
        GrSendEvent(GeEvent::kBelowDeathDepth, &character);
    }
}

}  // namespace

GcCharacterGroup::GcCharacterGroup(ScIdentifier id)
    : ScRenderNodeGroup(nullptr, nullptr, id, {kActiveFlag, kVisibleFlag}) {
    GrRegisterAnimationEventHandlers();
}

void GcCharacterGroup::ProcessInput() {
    // The direction alternates from call to call: A, B, C and then C, B, A, so nobody always goes
    // first.
    auto order = GcCharacterDirector::Hold(GcCharacterDirector::sCharacters);
    if (!sInputGoesForward) std::ranges::reverse(order);
    sInputGoesForward = !sInputGoesForward;

    // Cleared for all beforehand, so that a flag set on a later character during an earlier one's
    // turn survives and makes the loop skip its input.
    for (const auto& character : order) character->ClearFlag(kMoveRequested);
    for (const auto& character : order) {
        if (character->IsShown() && character->mIsHuman && !character->HasFlag(kMoveRequested)) {
            character->mMoveInterpreter->ProcessInput();
        }
    }
}

bool GcCharacterGroup::Process(float time, float deltaTime) {
    PreProcessCharacters(time, deltaTime);
    mBoundaryPass.Run(deltaTime);
    GcCharacterDirector::ForEachShown(AcquireTargets);
    GcCollisionReport::FireAll();

    const bool finished = ScRenderNodeGroup::Process(time, deltaTime);

    ComputeAttackingCollisions();
    ComputeCameraCentre();
    GcCharacterDirector::ForEachShown(CheckDeathDepth);
    return finished;
}

// Averages the targets' x and z and the bottoms of their volumes: two at x 100 and 300 give 200.
// Held characters do not count. With no targets the centre stays at zero and the division is
// skipped, so the count tells whether the centre means anything.
void GcCharacterGroup::ComputeCameraCentre() {
    mCameraCentre = kZeroPoint3d;
    sNumberOfCameraTargets = 0;
    for (const GcCharacter* character : GcCharacterDirector::sCharacters) {
        if (!character->HasFlag(kCameraTarget) || character->mHolder) continue;
        const ScPoint3d position = character->GetPosition();
        mCameraCentre += {position.x, character->mCollisionPhysics->GetBottom(), position.z};
        ++sNumberOfCameraTargets;
    }
    if (sNumberOfCameraTargets != 0) mCameraCentre /= static_cast<float>(sNumberOfCameraTargets);
}
