// The move interpreter: from one move to the next, and which reaction answers a hit.
#include "game/characters/GfCharacter.h"
#include "game/combat/moves/GfMoveInterpreter.h"

namespace {

constexpr float kSecondsUntilFidget = 6;

// Leaving out the alternative idle keeps ProcessAnimationFlags from asking for it again while it
// plays.
bool IsPlainIdle(const GcMoveListBasicEntry& move) {
    return move.Is(GeMoveType::kIdle) && !move.Is(GeMoveType::kHolding) && !move.Has(GeMoveFlag::kIdleAlternative);
}

}  // namespace

// Queues a move for GetAnim to start and replaces a request that still waits. An alias is followed
// one step: the move it gives is not looked up again.
void GcMoveInterpreter::SetSplitAnimation(ScIdentifier move, float switchTime) {
    const auto alias = mAnimAliases.find(move);
    mPendingAnimation = alias != mAnimAliases.end() ? alias->second : move;
    mPendingSwitchTime = switchTime;
    mCharacter.SetFlag(GeCharacterFlag::kMoveRequested);
}

// The two named switch times are markers, so they are tested before the value is compared as a
// time.
bool GcMoveInterpreter::IsPendingMoveDue(float animationTime, bool animationDone) const {
    if (mPendingSwitchTime == kSwitchAtOnce) return true;
    return mPendingSwitchTime == kSwitchAtEnd ? animationDone : animationTime >= mPendingSwitchTime;
}

// A waiting request comes first: until it is due, the follow-up is not taken, even if the current
// animation has ended.
ScIdentifier GcMoveInterpreter::GetAnim(float animationTime, bool animationDone) {
    ScIdentifier next = kNoAnimation;
    if (HasPendingMove()) {
        if (IsPendingMoveDue(animationTime, animationDone)) next = mPendingAnimation;
    } else if (animationDone) {
        next = GetCurrentMove().followUp;
        const GcMoveListBasicEntry* followUp = MoveListLookUp(next);
        if (followUp && followUp->Is(GeMoveType::kFall) && !mAirborne) mCharacter.Fall();
    }
    if (next == kNoAnimation) return kNoAnimation;

    // Cleared before the switch, so a request for a move that is not in the list is dropped and
    // not tried again.
    mPendingAnimation = kNoAnimation;
    return SetCurrentAnimationID(next) ? next : kNoAnimation;
}

// True means that the move is now the current one, even if it already was. mMoveChanged tells a
// real start or restart from such a repeat.
bool GcMoveInterpreter::SetCurrentAnimationID(ScIdentifier move) {
    const ScIdentifier current = GetCurrentMove().id;
    // Each hit of a juggle starts its reaction afresh.
    const bool restarts =
        move == GetSpecialReaction(GeReaction::kAirHit) || move == GetSpecialReaction(GeReaction::kSpecialAirHit);
    if (move == current && !restarts) {
        mMoveChanged = false;
        return true;
    }

    const GcMoveListBasicEntry* entry = MoveListLookUp(move);
    mMoveChanged = entry != nullptr;
    // An unknown id leaves mCurrentMove as it was, but clears mPreviousMove.
    if (!entry) {
        mPreviousMove = nullptr;
        return false;
    }
    mPreviousMove = mCurrentMove;
    mPreviousAnimation = current;
    mCurrentMove = entry;
    ++mMoveChanges;
    return true;
}

void GcMoveInterpreter::ProcessAnimationFlags() {
    // The pending test keeps the fidget from displacing a move that was already asked for.
    if (mCharacter.mAnimationTime > kSecondsUntilFidget && !HasPendingMove() && IsPlainIdle(GetCurrentMove())) {
        SetSplitAnimation(GetStandardMove(GeStandardMove::kIdleAlternative), kSwitchAtEnd);
    }
    mBaseVelocity = mVelocity;
}

ScIdentifier GcMoveInterpreter::GetStandardMove(GeStandardMove role, GeItemClass item) const {
    return mRoles.GetStandardMove(role, item);
}

ScIdentifier GcMoveInterpreter::GetSpecialReaction(GeReaction type) const { return mRoles.GetSpecialReaction(type); }

// The order of the tests matters. A partner match comes first, so an answered grab adds nothing to
// the juggle count. The air rule then overrides the type, so kUnanimated and kUnregistered have
// their own effect only on the ground.
ScIdentifier GcMoveInterpreter::GetReactionID(GeReaction type, GeHitDirection direction, GeHitLevel level,
                                              ScIdentifier partner) {
    if (const GcMoveListBasicEntry* answer = mRoles.FindPartnerReaction(type, partner)) return answer->id;

    const GcMoveListBasicEntry& move = GetCurrentMove();
    const ScIdentifier airHit = GetSpecialReaction(GeReaction::kAirHit);
    const bool special = type == GeReaction::kSpecialAirHit;
    // A victim still in the air-hit move counts as juggled even if IsInAir is false. A kStun then
    // gives the kAirHit move and raises mJuggleCount by one.
    if (special || type == GeReaction::kAirHit || mCharacter.IsInAir() || move.id == airHit) {
        ++mJuggleCount;
        return special ? GetSpecialReaction(type) : airHit;
    }
    if (type == GeReaction::kUnanimated || type == GeReaction::kUnregistered) return kUnsetIdentifier;

    const GcCharacter* held = mCharacter.mHeldCharacter;
    if (type == GeReaction::kBlocked && held && move.Is(GeMoveType::kHolding)) {
        return move.ShieldsWithThug() ? mRoles.GetHeldBlockReaction(direction) : kUnsetIdentifier;
    }
    return mRoles.GetReaction(type, direction, level, held ? held->GetItemClass() : GeItemClass::kNone);
}
