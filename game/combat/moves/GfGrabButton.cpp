/*
 * Acts on a press of the grab button by the first case that fits. A character that holds
 * something, climbs or hangs lets go; failing that it tries the opponent in reach, then an item,
 * then a handhold. Some branches start moves themselves, while others only set a key action and
 * leave the move to the transition rows; the returned outcome tells the caller whether to skip
 * those rows. The opponent and a stolen item are held by reference while they are dealt with.
 */
#include "game/combat/moves/GfGrabButton.h"

#include "game/characters/GfCharacter.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/shell/GfEvents.h"

namespace {

constexpr float kSecondsBetweenSteals = 1;

// Goes nowhere, but the collision code still takes it for motion.
constexpr ScVector kHoverVelocity{0, 1e-20f, 0};

void Report(GcCharacter& character, GeKeyAction action) { character.mMoveInterpreter->SetKeyAction(action); }

void StartStandardMove(GcCharacter& character, GeStandardMove role, GeItemClass item = GeItemClass::kNone) {
    GcMoveInterpreter& mover = *character.mMoveInterpreter;
    mover.SetSplitAnimation(mover.GetStandardMove(role, item), kSwitchAtOnce);
}

void LetGo(GcCharacter& character) {
    const GcCharacter* held = character.mHeldCharacter;
    // A thug held on the ground is not released here: only the key action is set. Every other case
    // goes through UnGrab at once, also when nothing is held and the character climbs or hangs.
    const bool keepsThug = held && held->HasFlag(GeCharacterFlag::kThug) && !character.IsInAir();
    if (!keepsThug) character.UnGrab();
    Report(character, GeKeyAction::kLetGo);
}

bool CanGrab(const GcCharacter& grabber, const GcCharacter& target) {
    return !target.mFlags.HasAny({GeCharacterFlag::kInvulnerable, GeCharacterFlag::kMoveRequested}) &&
           !grabber.mThrower && !grabber.HasFlag(GeCharacterFlag::kThug) &&
           !target.GetCurrentMove().Has(GeMoveFlag::kUngrabbable);
}

GsGrabOutcome Steal(GcCharacter& robber, GcCharacter& victim) {
    const ScAutoRefPtr<GcCharacter> item(victim.mHeldCharacter.Get());
    if (item->mCountdown > 0) return {};
    // Only a greater weight is refused, so an item that just equals the robber's strength can be
    // stolen.
    if (item->GetWeight() > robber.mStrength) {
        Report(robber, GeKeyAction::kTooHeavy);
        return {};
    }

    item->mCountdown = kSecondsBetweenSteals;
    // Pickup takes no argument, so its target is set first, and the victim drops the item before
    // the robber takes it.
    robber.mPickupTarget = item.Get();
    victim.Drop();
    robber.Pickup();

    const bool inAir = robber.mMoveInterpreter->mAirborne && victim.mMoveInterpreter->mAirborne;
    if (const GeItemClass itemClass = item->GetItemClass(); itemClass != GeItemClass::kNone) {
        StartStandardMove(robber, inAir ? GeStandardMove::kFall : GeStandardMove::kSteal, itemClass);
    }
    StartStandardMove(victim, inAir ? GeStandardMove::kFall : GeStandardMove::kIdle);
    return {.startedMove = true};
}

// Returns the victim's reaction.
ScIdentifier Seize(GcCharacter& grabber, GcCharacter& victim, GeReaction type, GeHitDirection direction) {
    GcMoveInterpreter& mover = *victim.mMoveInterpreter;
    const ScIdentifier reaction = mover.GetReactionID(type, direction, GeHitLevel::kMiddle, grabber.mAnimationSetID);
    mover.SetSplitAnimation(reaction, kSwitchAtOnce);
    grabber.Seize(victim);
    victim.mReactionParameters = {};
    return reaction;
}

// Used both ways round, this asks that two bodies overlap well in height. One from 0 to 2 and one
// from 0.5 to 2.5 pass, as 2 > 1.5 and 2.5 > 1. With the second from 1.5 to 3.5, the lower body's
// top, 2, falls short of the other's middle, 2.5.
bool ReachesAboveMiddle(const GcCharacter& character, const GcCharacter& other) {
    const GcCollisionPhysics& volumes = *other.mCollisionPhysics;
    return character.mCollisionPhysics->GetTop() > (volumes.GetTop() + volumes.GetBottom()) / 2;
}

void Hover(GcMoveInterpreter& mover) {
    mover.mAirborne = false;
    mover.mAirPushOn = false;
    mover.SetVelocity(kHoverVelocity);
    mover.mCollisionPush = kHoverVelocity;
}

// The grabber's own move comes from its transition rows.
GsGrabOutcome GrabInAir(GcCharacter& grabber, GcCharacter& victim) {
    // A victim that is not airborne still counts if it is in a launch reaction.
    if (!victim.mMoveInterpreter->mAirborne && !victim.GetCurrentMove().IsReaction(GeReaction::kLaunch)) return {};
    if (!ReachesAboveMiddle(grabber, victim) || !ReachesAboveMiddle(victim, grabber)) return {};

    Report(grabber, GeKeyAction::kGrabOpponent);
    Seize(grabber, victim, GeReaction::kGrabbedInAir, GeHitDirection::kFront);
    Hover(*grabber.mMoveInterpreter);
    Hover(*victim.mMoveInterpreter);
    GrSendEvent(GeEvent::kGrabbed, &grabber, &victim, GeReaction::kGrabbedInAir);
    return {.holdsStill = true};
}

GsGrabOutcome GrabFromBehind(GcCharacter& grabber, GcCharacter& victim) {
    grabber.mMoveInterpreter->TurnToFace(victim.GetPosition());
    grabber.mMoveInterpreter->ClearMotionData();
    victim.mMoveInterpreter->ClearMotionData();
    // This move is started directly, so no key action is set and the outcome keeps the transition
    // rows from being tried.
    StartStandardMove(grabber, GeStandardMove::kBackGrab);

    const ScIdentifier reaction = Seize(grabber, victim, GeReaction::kGrabbedFromBehind, GeHitDirection::kBack);
    const GcMoveListBasicEntry* move = victim.mMoveInterpreter->MoveListLookUp(reaction);
    if (move && move->Has(GeMoveFlag::kHeightFromBones)) victim.StandOnNothing();

    GrSendEvent(GeEvent::kGrabbed, &grabber, &victim, GeReaction::kGrabbedFromBehind);
    return {.holdsStill = true, .startedMove = true};
}

GsGrabOutcome Grab(GcCharacter& grabber, GcCharacter& target) {
    // A target that holds something is robbed instead of grabbed, from any side and in the air as
    // well.
    if (target.mHeldCharacter) return Steal(grabber, target);
    if (grabber.mMoveInterpreter->mAirborne) return GrabInAir(grabber, target);

    // With the target at the origin facing (0, 0, 1), a grabber at (0, 0, -2) gives -2 and is
    // behind. Exactly at its side gives 0, which counts as the front.
    const bool behind = SrDotProduct(target.GetForwardVector(), grabber.GetPosition() - target.GetPosition()) < 0;
    if (behind) return GrabFromBehind(grabber, target);

    // From the front a grab is an attack like any other, and must hit.
    Report(grabber, GeKeyAction::kGrabOpponent);
    return {};
}

void ReportLift(GcCharacter& character, GeItemClass item, bool heavy) {
    using enum GeKeyAction;
    switch (item) {
    case GeItemClass::kThrowie: return Report(character, heavy ? kPickUpHeavyThrowie : kPickUpThrowie);
    case GeItemClass::kSwingie1: return Report(character, heavy ? kPickUpHeavySwingie1 : kPickUpSwingie1);
    case GeItemClass::kSwingie2: return Report(character, heavy ? kPickUpHeavySwingie2 : kPickUpSwingie2);
    case GeItemClass::kThug: return Report(character, kPickUpThug);
    case GeItemClass::kNone: return;
    }
}

// The move that this leads to takes the item in hand, by an animation event. A thug's weight does not matter.
GsGrabOutcome BeginToLift(GcCharacter& character, GcCharacter& item) {
    character.mMoveInterpreter->TurnToFace(item.GetPosition());

    const bool thug = item.HasFlag(GeCharacterFlag::kThug);
    if (!thug && item.GetWeight() > character.mStrength) {
        Report(character, GeKeyAction::kTooHeavy);
    } else {
        // The flag keeps a second press from starting to lift the same item again.
        item.SetFlag(GeCharacterFlag::kBeingLifted);
        character.mMarkedPickup = &item;
        // With a strength of 3, a weight of 2 is a plain lift, 3 a heavy one and 4 too heavy.
        ReportLift(character, item.GetItemClass(), !thug && item.GetWeight() == character.mStrength);
    }
    return {.holdsStill = true};
}

void ReachForHandhold(GcCharacter& character) {
    if (!character.mHangFromTarget && !character.mClimbTarget) return Report(character, GeKeyAction::kGrabNothing);
    // On the ground a handhold within reach sets no key action, not even kGrabNothing.
    if (!character.IsInAir()) return;

    if (character.mHangFromTarget) {
        Report(character, GeKeyAction::kHang);
        character.Hang();
    } else {
        Report(character, GeKeyAction::kClimb);
        character.Climb();
    }
}

}  // namespace

GsGrabOutcome GrPressGrabButton(GcCharacter& character) {
    const GcMoveInterpreter& mover = *character.mMoveInterpreter;
    if (character.mHeldCharacter || mover.mClimbing || mover.mHanging) {
        LetGo(character);
        return {};
    }

    const ScAutoRefPtr<GcCharacter> opponent(character.mThrowTarget.Get());
    if (opponent && CanGrab(character, *opponent)) return Grab(character, *opponent);

    GcCharacter* item = character.mPickupTarget;
    // Reached also when there is an opponent that CanGrab refuses.
    if (item && !mover.mAirborne && !item->HasFlag(GeCharacterFlag::kBeingLifted)) return BeginToLift(character, *item);

    ReachForHandhold(character);
    return {};
}
