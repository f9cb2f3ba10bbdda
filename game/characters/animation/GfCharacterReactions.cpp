// How a character answers a hit.
#include "engine/foundation/core/SfNumeric.h"
#include "game/characters/GfCharacter.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/shell/GfEvents.h"

namespace {

constexpr float kPushbackSeconds = 0.125f;

// While the script handles a contact report, the character takes no hits.
constexpr GcCharacterFlagSet kReportingFlags(GeCharacterFlag::kReportingSide, GeCharacterFlag::kReportingLanding,
                                             GeCharacterFlag::kReportingHead);

// The two knocked-off types are left out because TakeHit has already detached the character from
// its pole or ceiling.
bool KnocksLoose(GeReaction type) {
    using enum GeReaction;
    return type != kStun && type != kBlocked && type != kNone && type != kKnockedOffPole && type != kKnockedOffCeiling;
}

bool IsGrab(GeReaction type) { return type == GeReaction::kGrabbedFromFront || type == GeReaction::kGrabbedFromBehind; }
bool IsLift(GeReaction type) { return type == GeReaction::kLiftedFromFront || type == GeReaction::kLiftedFromBehind; }

void FaceAttacker(GcCharacter& character, const GcCharacter* attacker) {
    if (attacker) character.mMoveInterpreter->TurnToFace(attacker->GetLocalPosition());
}

void KnockLoose(GcCharacter& victim, const GcCharacter* attacker) {
    // The handler may take the held character away, so mHeldCharacter is tested again below.
    if (victim.mHeldCharacter) GrSendEvent(GeEvent::kHoldEnded, &victim, victim.mHeldCharacter);
    if (victim.mHeldCharacter && victim.mHeldCharacter->HasFlag(GeCharacterFlag::kThug)) {
        FaceAttacker(*victim.mHeldCharacter, attacker);
        // Has to come before UnGrab, which empties the hands that this animation is meant for.
        victim.SwitchHeldAnimation(kKnockAwaySuffix[0], kKnockAwaySuffix[1]);
    }
    victim.UnGrab();
}

// Sets up the grabber's half; the victim's half is the reaction that DoReaction plays afterwards.
// A lift leaves the motion of both alone and just takes the ground from under the victim.
void StartGrab(GcCharacter& grabber, GcCharacter& victim, GeReaction type) {
    GcMoveInterpreter& mover = *grabber.mMoveInterpreter;
    if (IsLift(type)) {
        victim.StandOnNothing();
    } else {
        mover.TurnToFace(victim.GetPosition());
        mover.ClearMotionData();
        victim.mMoveInterpreter->ClearMotionData();
        victim.mReactionParameters = {};
    }
    // Comes after the grabber has turned, because Seize copies its orientation to the victim.
    grabber.Seize(victim);

    const bool fromFront = type == GeReaction::kGrabbedFromFront || type == GeReaction::kLiftedFromFront;
    mover.SetSplitAnimation(mover.GetStandardMove(fromFront ? GeStandardMove::kFrontGrab : GeStandardMove::kBackGrab),
                            kSwitchAtOnce);
    GrSendEvent(GeEvent::kGrabbed, &grabber, &victim, type);
}

void PlayReaction(GcCharacter& victim, GeReaction type, ScIdentifier animation, const GcCharacter* attacker) {
    // Any of these three values means that there is no animation to play, and the victim keeps its
    // current one.
    if (animation == 0 || animation == kNoAnimation || animation == kUnsetIdentifier) return;

    // An animation without an entry in the move list is still played, but without the adjustments
    // that the flags ask for.
    if (const GcMoveListBasicEntry* move = victim.mMoveInterpreter->MoveListLookUp(animation)) {
        if (type == GeReaction::kGrabbedFromFront && move->Has(GeMoveFlag::kHeightFromBones)) victim.StandOnNothing();
        if (move->Has(GeMoveFlag::kFacesAttacker)) FaceAttacker(victim, attacker);
    }
    victim.SwitchAnimation(animation);
}

}  // namespace

GeReaction GcCharacter::React(GcCharacter* attacker) {
    Hit hit;
    TakeHit(hit, attacker, false);
    return DoReaction(hit, attacker);
}

// Scripts also pass the point that the hit comes from, but no reaction depends on it.
GeReaction GcCharacter::ForceReaction(GeReaction type, GeHitDirection direction, GeHitLevel level, const ScPoint3d&,
                                      GcCharacter* attacker) {
    // A thrown object hits on behalf of its thrower.
    const bool thrownObject = attacker && attacker->mThrower && !attacker->mMoveInterpreter->HasMoveList();
    Hit hit{type, direction, level};
    TakeHit(hit, thrownObject ? attacker->mThrower.Get() : attacker, true);
    // The object itself is passed here, not its thrower, so the victim turns to face the object,
    // and the object's animation set helps to choose the reaction.
    return DoReaction(hit, attacker);
}

// The victim's state can overrule the type asked for, and the first state that matches decides.
// Reaction parameters are computed only on the ground. In the air a forced kGrabbedFromFront
// becomes kAirHit, for example, so no grab starts.
void GcCharacter::TakeHit(Hit& hit, const GcCharacter* attacker, bool forced) {
    GcMoveInterpreter& mover = *mMoveInterpreter;
    if (mFlags.HasAny(kReportingFlags)) {
        hit.type = GeReaction::kNone;
    } else if (mover.mClimbing) {
        hit.type = GeReaction::kKnockedOffPole;
        if (forced) mover.mClimbing = false;  // so that it does not turn solid again
        DetachFromParent();
    } else if (mover.mHanging) {
        hit.type = GeReaction::kKnockedOffCeiling;
        DropFromHang();
    } else if (!mover.mAirborne && !HasFlag(GeCharacterFlag::kInAir)) {
        mCollisionPhysics->ComputeReactionParameters(attacker, hit.type, hit.direction, hit.level, forced);
    } else if (hit.type != GeReaction::kSpecialAirHit) {
        hit.type = GeReaction::kAirHit;
    }
}

GeReaction GcCharacter::DoReaction(const Hit& hit, GcCharacter* attacker) {
    // The events sent below can run scripts that let go of the attacker, which is still needed
    // after them.
    const ScAutoRefPtr<GcCharacter> keepAlive(attacker);
    StartRumble();
    if (hit.type == GeReaction::kNone) return hit.type;

    // Must come before a grab or a new animation, so that the victim enters it with empty hands.
    if (KnocksLoose(hit.type)) KnockLoose(*this, attacker);
    if (GrIsAirReaction(hit.type)) {
        // A victim knocked into the air no longer counts as thrown, so the boundary pass stops
        // sparing it and its former thrower on that account.
        mThrower = nullptr;
        mReactionParameters = {};
        StandOnNothing();
    }
    if (hit.type == GeReaction::kLaunch && attacker) {
        attacker->mMoveInterpreter->mRowGate = true;
        attacker->mFaceTarget = nullptr;
    }
    if (IsGrab(hit.type) || IsLift(hit.type)) {
        // A grab takes two. Without an attacker it is reported as no reaction, although the victim
        // has let go of what it held by then.
        if (!attacker) return GeReaction::kNone;
        StartGrab(*attacker, *this, hit.type);
    }

    const ScIdentifier partner = attacker ? attacker->mAnimationSetID : kUnsetIdentifier;
    PlayReaction(*this, hit.type, mMoveInterpreter->GetReactionID(hit.type, hit.direction, hit.level, partner),
                 attacker);
    return hit.type;
}

// Links the two in both directions. As the victim's mThrower, the grabber also passes through it
// in the boundary pass, so the pair can stand close without being pushed apart.
void GcCharacter::Seize(GcCharacter& victim) {
    victim.SetOrientation(GetOrientation());
    victim.mSnapToCharacter = this;
    victim.mThrower = this;
    mSnapCharacterToMe = &victim;
}

void GcCharacter::Pushback(GcCharacter* from, float amount) {
    if (!from || !HasFlag(GeCharacterFlag::kSolid)) return;

    const ScVector away = (GetPosition() - from->GetPosition()).Horizontal();
    // One straight above the other gives no direction to push in, and a zero vector cannot be
    // normalized.
    if (away.Length() == 0) return;

    GcMoveInterpreter& mover = *mMoveInterpreter;
    mover.mPushStep = away.Normalized();
    // The whole amount is spread over an eighth of a second: an amount of 40 gives a rate of 320.
    mover.mPushRate = amount / kPushbackSeconds;
    // Saturated before the cast, so an amount of 40000 counts as 32767 and does not wrap.
    mover.mPushCount = static_cast<std::uint16_t>(SrSaturate<std::int16_t>(amount));
}
