/*
 * Settles one frame of contacts between characters, and between characters and the camera's walls.
 * Run gives each character taking part a Body, whose collision volumes go ahead to where the
 * character is about to be while the character itself stays put. Sweeps over the pairs then turn
 * overlaps into pushes, which move the volumes and add to the displacement. At the end Commit
 * hands what has become of the step to the move interpreter as its collision push. The order of
 * the sweeps matters, as later ones correct what earlier ones caused.
 */
#include "game/characters/director/GfBoundaryPass.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/characters/GfCharacterAngles.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/characters/director/GfCollisionReport.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/combat/targeting/GfTargetingSystem.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfGame.h"

using enum GeCharacterFlag;

namespace {

// Pushing one character clear can press it into the next, so solid pairs are swept again until
// nothing touches. The limit ends crowds that never settle.
constexpr int kMaxSolidSweeps = 4;

// Distances along any one axis.
constexpr float kNoticeableMove = 1;
constexpr float kNoticeablePush = 0.01f;
constexpr float kLeastStepForPairs = 0.00001f;
constexpr float kLeastStepForFrustum = 0.1f;
constexpr float kLeastStep = 0.001f;

// The camera's walls are soft: each sweep applies only this much of their push.
constexpr float kFrustumPushShare = 0.45f;

// Tests each axis by itself, not the length: (0.9, 0.9, 0.9) is about 1.56 long but does not
// exceed 1.
bool Exceeds(const ScVector& v, float limit) {
    return std::abs(v.x) > limit || std::abs(v.y) > limit || std::abs(v.z) > limit;
}

// Degrees; 0 unless it is nested.
float ParentYaw(const GcCharacter& character) {
    return character.IsNested() ? character.mParentCharacter->GetOrientation() : 0;
}

// Looks at the pair from one side; PassThroughEachOther asks again with the two swapped. Beyond
// the test of mThrower, a is known to have been thrown.
bool IsSpared(const GcCharacter& a, const GcCharacter& b) {
    if (a.mHeldCharacter == &b || a.mThrower == &b) return true;
    if (a.mCharacterID == kBossCharacterID && (b.mCharacterID == kBossPropCharacterID || b.mIsHuman)) return true;
    if (!a.mThrower) return false;
    if (a.mCharacterID == kBossPropCharacterID || b.mCharacterID == kBossPropCharacterID) return true;

    // What is thrown hits with its spheres instead.
    return a.mCollisionPhysics->HasAttackSpheres() && b.mCollisionPhysics->HasAttackSpheres() && !a.HasFlag(kSensor) &&
           !b.HasFlag(kSensor);
}

bool PassThroughEachOther(const GcCharacter& a, const GcCharacter& b) {
    return (a.HasFlag(kObject) && b.HasFlag(kObject)) || IsSpared(a, b) || IsSpared(b, a);
}

bool CanTrip(const GcCharacter& character, const GcCharacter& sensor) {
    return sensor.HasFlag(kSensor) && character.mFlags.HasAny({kTripsSensorsBySide, kTripsSensorsByLanding});
}

// Queues the report, if one of the character's contacts is of a kind that trips sensors.
bool TripSensor(GcCharacter& character, GcCharacter& sensor, std::span<const GsContact> contacts) {
    // Hanging contacts do not count as side contacts here, nor climbing ones as landings. Each
    // kind also needs the character's own flag.
    const auto trips = [&](GsContact contact) {
        const bool bySide = contact.code.Has(GeContact::kSide) && !contact.code.Has(GeContact::kHanging);
        const bool byLanding = contact.code.Has(GeContact::kLanding) && !contact.code.Has(GeContact::kClimbing);
        return (bySide && character.HasFlag(kTripsSensorsBySide)) ||
               (byLanding && character.HasFlag(kTripsSensorsByLanding));
    };
    if (std::ranges::none_of(contacts, trips)) return false;
    GcCollisionReport::Add({.type = GcCollisionReport::Type::kSensor, .character = &character, .other = &sensor});
    return true;
}

bool IsStopped(const GsBoundaryResult& result) {
    return std::ranges::any_of(result.contacts, [](GsContact contact) { return contact.code.Has(GeContact::kStop); });
}

// The camera follows a lone target anywhere, and pulls back for several until it can go no further.
bool IsWalledIn(const GcCharacter& character) {
    if (GcCharacterGroup::sNumberOfCameraTargets == 1 || gCameraWantsFrustumOff) return false;
    // Whoever must stay in view but is no camera target is always held in; a target is held in
    // once the camera is at its limit.
    return character.HasFlag(kKeptInView) &&
           (!character.HasFlag(kCameraTarget) || GcGame::sMainCamera->mAtZoomOutLimit);
}

}  // namespace

GcBoundaryPass::Body::Body(GcCharacter& owner, float deltaTime) : character(&owner) {
    GcMoveInterpreter& mover = *owner.mMoveInterpreter;
    GcCollisionPhysics& physics = *owner.mCollisionPhysics;
    mover.mMotionFrozen = false;

    ScPoint3d destination = owner.GetPosition();
    float wantedYaw = 0;
    mover.ComputeMotion(displacement, wantedYaw, deltaTime);
    rootMotion = owner.PredictRootMotion();
    // Turned by minus the parent's yaw here and by plus the same yaw in Commit. The two must
    // match: under a parent at 90 degrees, -90 here and +90 there.
    displacement = GrTurnByYaw(displacement + mover.mCollisionPush + rootMotion, -ParentYaw(owner));
    destination += displacement;

    // Moves the volumes to the destination, so that the sweeps test where the character will be
    // and not where it is.
    physics.Transform(destination, owner.GetOrientation(), /*absolute=*/true);
    if (physics.HasCylinder()) {
        destination = physics.mCylinder->mCentre;
        destination.y = physics.mCylinder->mBottom;
    }
    // In slow motion each body counts as moved, however short its step.
    moved = SlowMotion != 0 || Exceeds(destination - owner.GetOldPosition(), kNoticeableMove);
}

bool GcBoundaryPass::Body::IsMoving(float tolerance) const { return moved || Exceeds(displacement, tolerance); }

void GcBoundaryPass::Body::ApplyPush() {
    // Displacement and volumes must shift together, or later tests in the frame would disagree
    // with the step that Commit stores. Clearing the push keeps it from being applied twice.
    displacement += push;
    character->mCollisionPhysics->Transform(push, 0, /*absolute=*/false);
    push = kZeroVector;
}

void GcBoundaryPass::Body::Stop() {
    character->mCollisionPhysics->Transform(-displacement, 0, /*absolute=*/false);
    GcMoveInterpreter& mover = *character->mMoveInterpreter;
    // The vertical part is kept, so a stopped character can go on rising or falling.
    for (ScVector* v : {&displacement, &mover.mVelocity, &mover.mBaseVelocity}) v->x = v->z = 0;
}

void GcBoundaryPass::Body::Commit() {
    // Takes out the root motion that the constructor added. Left in, it would be counted twice
    // when the constructor next adds the stored push and root motion together.
    ScVector step = GrTurnByYaw(displacement, ParentYaw(*character)) - rootMotion;
    if (Exceeds(step, kLeastStep)) {
        character->mMoveInterpreter->mCollisionPush = step;
    } else {
        step = kZeroVector;
    }

    if (GcTargetingSystem& targeting = *character->mTargetingSystem; targeting.IsLoaded()) {
        // Rebuilt from nothing each frame, first at the character's position and then moved by the
        // step, so that errors do not add up.
        targeting.ResetTransform();
        targeting.Transform(character->GetPosition());
        targeting.Transform(step);
    }
    // The next frame's constructor measures from this position to decide whether the character has
    // moved.
    character->StoreOldPosition();
}

void GcBoundaryPass::Run(float deltaTime) {
    mFallers.BeginFrame();
    // Bodies refer to characters in this array, and handlers run during the sweeps, so it stays
    // locked until the bodies are cleared.
    GcCharacterDirector::LockCharacterArray();
    for (GcCharacter* character : GcCharacterDirector::sCollisionCharacters) {
        // Characters past the limit get no body, and so neither collide nor commit in this frame.
        if (mBodies.size() < kMaxBodies) mBodies.emplace_back(*character, deltaTime);
    }

    // The arena has the last word, since solid characters may have pushed each other into it.
    Sweep(Pairs::kWithFixed);
    for (int sweep = 0; sweep < kMaxSolidSweeps; ++sweep) {
        if (!Sweep(Pairs::kSolid)) break;
    }
    // Tests again just the pairs in which a body has moved, which includes those that Collide
    // marked after a noticeable push.
    Sweep(Pairs::kMovedWithFixed);

    for (Body& body : mBodies) body.Commit();
    mBodies.clear();
    GcCharacterDirector::UnlockCharacterArray();
}

// Solid sweeps take pairs of two solid characters, the others take the rest, so no pair belongs to
// both kinds.
bool GcBoundaryPass::IsAmong(Pairs pairs, const Body& a, const Body& b) {
    const bool bothSolid = a.character->HasFlag(kSolid) && b.character->HasFlag(kSolid);
    if (pairs == Pairs::kSolid) return bothSolid;
    return !bothSolid && (pairs == Pairs::kWithFixed || a.moved || b.moved);
}

// Sums up the sweep. One contact to the contrary turns either of the first two flags off for good,
// and one fitting pair turns heldOnTop on.
void GcBoundaryPass::Sweeping::Note(const GsBoundaryResult& first, const GsBoundaryResult& second) {
    const auto isJust = [](const GsBoundaryResult& result, ScFlags<GeContact> code) {
        return result.contacts.size() == 1 && result.contacts.front().code == code;
    };
    const auto stops = [](GsContact contact) { return contact.code.Has(GeContact::kStop); };
    const auto justStops = [](GsContact contact) { return contact.code == ScFlags(GeContact::kStop); };
    firstOnlyStopped &= std::ranges::all_of(first.contacts, stops);
    secondNeverJustStopped &= std::ranges::none_of(second.contacts, justStops);
    heldOnTop |= isJust(first, GeContact::kStanding) && isJust(second, {});
}

bool GcBoundaryPass::Sweeping::KeepsLeftOverPushes() const {
    return firstOnlyStopped && secondNeverJustStopped && !keptInView && heldOnTop;
}

bool GcBoundaryPass::Sweep(Pairs pairs) {
    Sweeping sweeping;
    // Goes backwards and pairs each body with those before it, so each pair comes up once: three
    // bodies give 2-1, 2-0 and 1-0. The later one is thus the first in Collide.
    for (auto a = mBodies.rbegin(); a != mBodies.rend(); ++a) {
        for (auto b = a + 1; b != mBodies.rend(); ++b) {
            if (!a->IsMoving(kLeastStepForPairs) && !b->IsMoving(kLeastStepForPairs)) continue;
            if (IsAmong(pairs, *a, *b) && !PassThroughEachOther(*a->character, *b->character)) {
                Collide(*a, *b, sweeping);
            }
        }
        // Contact with the camera's walls does not set touched, so it does not by itself call for
        // another solid sweep.
        KeepInView(*a, sweeping);
    }
    if (sweeping.KeepsLeftOverPushes()) {
        // Pushes that Collide left waiting are added to the step without moving the volumes.
        // Otherwise they stay with the body until its next contact.
        for (Body& body : mBodies) body.displacement += std::exchange(body.push, kZeroVector);
    }
    return sweeping.touched;
}

void GcBoundaryPass::Collide(Body& a, Body& b, Sweeping& sweeping) {
    GcCharacter& first = *a.character;
    GcCharacter& second = *b.character;
    // Starts from the push still waiting from an earlier contact, so that the new result takes it
    // into account.
    GsBoundaryResult onFirst{.contacts = {}, .push = a.push};
    GsBoundaryResult onSecond{.contacts = {}, .push = b.push};
    if (!first.mCollisionPhysics->BoundaryCollisionWith(second, onFirst, onSecond)) return;

    // Comes before the early returns, so contacts that trip a sensor or catch a faller count in
    // the summary too.
    sweeping.Note(onFirst, onSecond);
    // What trips a sensor passes through it, so that neither keeps a push from the other.
    if (CanTrip(second, first)) {
        // Returning here leaves both pushes as they were before the test. A contact that does not
        // trip the sensor is handled like any other.
        if (TripSensor(second, first, onSecond.contacts)) return;
    } else if (CanTrip(first, second)) {
        if (TripSensor(first, second, onFirst.contacts)) return;
    }
    a.push = onFirst.push;
    b.push = onSecond.push;
    // Only the caught one's push is dropped; the other's waits for its next contact.
    if (mFallers.WouldCatch(first, second, onFirst.contacts)) {
        a.push = kZeroVector;
        return;
    }
    if (mFallers.WouldCatch(second, first, onSecond.contacts)) {
        b.push = kZeroVector;
        return;
    }

    sweeping.touched = true;
    // Marks the body for the last sweep, which would skip a pair in which neither has moved.
    a.moved |= Exceeds(a.push, kNoticeablePush);
    b.moved |= Exceeds(b.push, kNoticeablePush);
    GrProcessCollisionResults(first, &second, onFirst.contacts, mFallers);
    GrProcessCollisionResults(second, &first, onSecond.contacts, mFallers);
    // Stops come before pushes: Stop clears the horizontal displacement, and would wipe out a push
    // that had already been added to it.
    if (IsStopped(onFirst)) a.Stop();
    if (IsStopped(onSecond)) b.Stop();
    a.ApplyPush();
    b.ApplyPush();
}

void GcBoundaryPass::KeepInView(Body& body, Sweeping& sweeping) {
    GcCharacter& character = *body.character;
    if (!IsWalledIn(character) || !body.IsMoving(kLeastStepForFrustum)) return;

    GsBoundaryResult result{.contacts = {}, .push = body.push};
    const GcCollisionFrustum& walls = GcGame::sMainCamera->GetCollisionFrustum();
    if (!character.mCollisionPhysics->BoundaryCollisionWith(walls, body.displacement, result)) return;

    sweeping.keptInView = true;
    body.moved = true;
    // A wall is no character, so there is no other party to name.
    GrProcessCollisionResults(character, nullptr, result.contacts, mFallers);
    // A push of 10 moves the body by 4.5 in this sweep, and later sweeps deal with what overlap is
    // left.
    body.push = result.push * kFrustumPushShare;
    body.ApplyPush();
}
