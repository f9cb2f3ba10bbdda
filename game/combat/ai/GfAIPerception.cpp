/*
 * Turns what a computer fighter can notice into the numbers that its fuzzy rules take as inputs.
 * ComputeVars blanks them, then senses the fighter itself, its surroundings, its past moves and
 * last its target, because the target's steps read inputs that the earlier ones have set. Clocks,
 * the chance to taunt and links to objects outlive a decision; Survey and Bearing serve only the
 * one in which they are made.
 */
#include "game/combat/ai/GfAIPerception.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/script/SfOSIArray.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/animation/GfFighterGepetto.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/ai/GfAIPauses.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfEvents.h"

namespace {

using enum GeAIInput;
using Flag = GeCharacterFlag;

constexpr float kUnitDistance = 1000;  // what an input of 1 stands for
constexpr float kEvenBalance = 0.5f;
constexpr float kHighAbove = 300;

float NumberIn(const GcCharacter& character, std::size_t var) { return character.mVars[var]->AsNumber(); }

// Gives 0 if there is no array or it is empty, so a script need not return anything.
float FirstElement(const ScOSIVariant& value) {
    const ScOSIArray* array = value.As<ScOSIArray>();
    return array && !array->empty() ? array->front().AsNumber() : 0;
}

// A character that the script has given no health at all is not defeated.
bool IsDefeated(const GcCharacter& character) {
    return character.mVars[kHealthVar]->IsNumber() && NumberIn(character, kHealthVar) <= 0;
}

// 0 unless the condition holds, for which the character must have a move.
float ArcIf(bool condition, const GcCharacter& character) {
    if (!condition) return 0;
    const std::int32_t numFrames = character.mGepetto->GetNumFrames();
    // Progress runs from 0 to 2 over the move and is folded at 1, so the result climbs to 1 at the
    // middle and sinks again. Of 40 frames, frame 10 gives 0.5, and frame 30 gives 1.5 and so 0.5
    // too. A move of no frames is taken as one frame long, to avoid dividing by 0.
    const float halfway = 0.5f * static_cast<float>(numFrames != 0 ? numFrames : 1);
    const float progress = static_cast<float>(character.mGepetto->GetFrame()) / halfway;
    return progress <= 1 ? progress : std::abs(progress - 2);
}

// The item's own first flag word is changed while it is held.
bool Holds(const GcCharacter& holder, Flag itemClass) {
    return holder.mHeldCharacter && holder.mHeldSavedFlags.Has(itemClass);
}

bool CouldPickUp(const GcCharacter& lifter, const GcCharacter& item) {
    const std::int32_t weight = item.GetWeight();
    // Weight equal to strength is the limit for an ordinary lifter, but already too much for a
    // thug.
    const bool canLift = weight < lifter.mStrength || (weight == lifter.mStrength && !lifter.HasFlag(Flag::kThug));
    // A negative weight would pass the comparison with strength, so it has to be ruled out here.
    return item.HasFlag(Flag::kPickup) && weight >= 0 && canLift &&
           GcFighterCamera::WithinPossibleFrustrumLimits(item.GetPosition());
}

bool ReactsWithBitOf(const GcMoveListBasicEntry& move, GeReaction reaction) {
    return move.Is(GeMoveType::kReaction) && ScFlags<GeReaction>(move.reaction).Has(reaction);
}

bool IsStrikeActive(const GcCharacter& attacker) {
    constexpr std::uint32_t kWindUp = 4, kSlowWindUp = 24, kLength = 12;  // frames

    ScFlags<GeMoveAIFlag2> watched = kStrikeFlags;
    // A move with no other strike flag than this one is never reported as active.
    watched.Clear(GeMoveAIFlag2::kStrike6);
    const ScFlags<GeMoveAIFlag2> flags = attacker.GetCurrentMove().aiFlags2;
    if (!flags.HasAny(watched)) return false;

    const std::uint32_t windUp = flags.Has(GeMoveAIFlag2::kSlowWindUp) ? kSlowWindUp : kWindUp;
    const std::uint32_t frame = attacker.mGepetto->GetFrame();
    // Both ends are left out: the strike is active in frames 5 to 15, or 25 to 35 after a slow
    // wind-up.
    return frame > windUp && frame < windUp + kLength;
}

}  // namespace

// What one look around has found so far.
struct GcAIPerception::Survey {
    // The distances start at the limit of what is noticed. NoticePickup takes only something
    // nearer, so an item 1000 or more away is passed over, and the closeness of one that is taken
    // is above 0.
    float throwieDistance = kUnitDistance;
    float swingieDistance = kUnitDistance;
    float thugieDistance = kUnitDistance;
    int opponents = 0;
    int nearOpponents = 0;
    int thugs = 0;
};

// Where the target's feet are, as seen from the owner.
struct GcAIPerception::Bearing {
    Bearing(const GcCharacter& owner, const GcCharacter& target) {
        constexpr float kStorey = 150, kStoreyPenalty = 300;

        ScVector offset = target.GetReferencePosition() - owner.GetPosition();
        height = offset.y;
        groundDistance = offset.Horizontal().Length();
        onOtherFloor = owner.GetFloorPolygon() != target.GetFloorPolygon();
        // The penalty takes the sign of the height, so it adds to the distance both upwards and
        // downwards. A target straight above by 200 on another floor counts as 500 away. The
        // height and groundDistance were taken before this and stay true.
        if (onOtherFloor && std::abs(height) > kStorey) offset.y += std::copysign(kStoreyPenalty, height);
        distance = offset.Length();
    }

    bool IsDiveLinedUp() const {
        constexpr float kTolerance = 100;
        // Holds when the target is about as far below as it is away along the ground, a slope near
        // 45 degrees. At 400 below and 350 away the difference is 50, which will do. A target
        // close by and nearly level passes as well.
        return std::abs(-height - groundDistance) < kTolerance;
    }
    bool IsOverhead() const {
        constexpr float kHeadroom = 180;
        return height > kHeadroom && !IsDiveLinedUp();
    }

    float height = 0;
    float groundDistance = 0;
    float distance = 0;  // another storey counts as further than it is
    bool onOtherFloor = false;
};

void GcAIPerception::ResetClocks() {
    // Starting at the limit means that no attack counts as recent until one is seen.
    mTargetAttackTime = kAttackMemory;
    mBlockTime = mAttackCountTime = 0;
    mLastAttackCount = kNoAttackCount;
}

void GcAIPerception::AdvanceClocks(float deltaTime) {
    mAttackCountTime += deltaTime;
    // A negative value is a rest from blocking that is still to be served, and it runs out here.
    // From 0 up this function leaves it alone.
    if (mBlockTime < 0) mBlockTime += deltaTime;
}

bool GcAIPerception::MayUseSpecialMove() const {
    constexpr float kRest = 3, kLeastPower = 0.3f;
    // Power is the value from the last ComputeVars. The clock restarts in SenseHistory after a run
    // of special moves, and in ResetClocks, so the rest applies after either.
    return mAttackCountTime > kRest && Get(kPower) > kLeastPower;
}

void GcAIPerception::PossibleTaunt() {
    constexpr std::uint32_t kChance = 50;
    // A chance once won is kept and not drawn for again, until OnTaunt or SenseTaunt takes it
    // away. The draw is from 0 to 100, so 50 of 101 results win.
    if (!mCanTaunt) mCanTaunt = GrDrawPercentage() < kChance;
}

void GcAIPerception::OnTaunt() {
    mTimeSinceSplit = 0;
    mCanTaunt = false;
}

void GcAIPerception::ComputeVars(const ScOSIVariant& scriptResult, bool mayPauseAtDistance, float deltaTime) {
    // Steps below may be skipped, and an input they would have set must not keep its value from
    // the last decision.
    mVars = {};
    Set(kScriptValue, FirstElement(scriptResult));
    // Stands unless SenseTargetState finds a reason to compare the two healths.
    Set(kHealthBalance, kEvenBalance);
    SenseSelf();
    SenseSurroundings();
    SenseHistory();
    // Kept from an earlier decision, it may have gone since, and is then no threat.
    if (mIncomingProjectile && !mIncomingProjectile->IsInFlight()) mIncomingProjectile = nullptr;

    if (const GcCharacter* target = mOwner.GetAIOpponent()) {
        // Returns before anything is sensed of a defeated target, so those inputs stay blank,
        // while what was sensed of the owner and its surroundings remains.
        if (IsDefeated(*target)) return GrSendEvent(GeEvent::kAITargetDefeated, &mOwner);
        SenseTarget(*target, mayPauseAtDistance, deltaTime);
    }
    // Reads what SenseSelf and SenseSurroundings have set, so it must come after both.
    Raise(kShouldLetGo, Get(kHoldsThug) != 0 && Get(kOneOpponentLeft) != 0);
}

void GcAIPerception::SenseSelf() {
    Set(kHealth, NumberIn(mOwner, kHealthVar));
    Set(kPower, NumberIn(mOwner, kPowerVar));

    constexpr GeAIInput kSpecialMoves[] = {kSpecialMove1, kSpecialMove2, kSpecialMove3, kSpecialMove4};
    for (std::size_t i = 0; i < std::size(kSpecialMoves); ++i) {
        // The variable counts from 1: a value of 3 raises kSpecialMove3, and 0 raises none.
        Raise(kSpecialMoves[i], NumberIn(mOwner, kSpecialMoveVar) == static_cast<float>(i + 1));
    }
    constexpr GeAIInput kStatusBits[] = {kStatus1, kStatus2, kStatus3, kStatus4};
    for (std::size_t i = 0; i < std::size(kStatusBits); ++i) {
        // The shift binds tighter than the mask, so bit i is tested. A word of 5 raises kStatus1
        // and kStatus3.
        Raise(kStatusBits[i], (mOwner.mVars[kStatusVar]->Word() >> i & 1) != 0);
    }

    Raise(kHoldsThrowie, Holds(mOwner, Flag::kThrowie));
    Raise(kHoldsSwingie1, Holds(mOwner, Flag::kSwingie1));
    // Asked of the item itself, and not of the flags saved by its holder as for the other three.
    Raise(kHoldsSwingie2, mOwner.mHeldCharacter && mOwner.mHeldCharacter->HasFlag(Flag::kSwingie2));
    Raise(kHoldsThug, Holds(mOwner, Flag::kThug));

    const GcMoveListBasicEntry& move = mOwner.GetCurrentMove();
    Set(kJumpArc, ArcIf(move.Is(GeMoveType::kJump), mOwner));
    Raise(kCharging, move.aiFlags1.HasAny(kChargeFlags));
    Raise(kClimbing, mOwner.mMoveInterpreter->mClimbing);
    Raise(kHanging, mOwner.mMoveInterpreter->mHanging);
}

void GcAIPerception::SenseSurroundings() {
    constexpr float kNear = 300;

    // The links hold only what this look around finds; otherwise an item that has gone out of
    // reach would still be offered.
    mNearestThrowie = mNearestSwingie = mNearestThugie = nullptr;
    Survey survey;
    for (GcCharacter* other : GcCharacterDirector::sCharacters) {
        if (!other->mCharacterInfo) continue;
        // This test comes first, so an opponent that could be picked up is noticed as an item and
        // is not counted among the opponents.
        if (CouldPickUp(mOwner, *other)) {
            NoticePickup(*other, survey);
        } else if (mOwner.IsOpponent(*other)) {
            ++survey.opponents;
            if (SrDistanceBetweenPoints(mOwner.GetPosition(), other->GetPosition()) < kNear) ++survey.nearOpponents;
            if (other->HasFlag(Flag::kThug)) ++survey.thugs;
        }
    }
    Raise(kSurrounded, survey.nearOpponents > 1);
    Raise(kOneOpponentLeft, survey.opponents == 1);
    Raise(kSeveralThugsLeft, survey.thugs > 1);
}

void GcAIPerception::NoticePickup(GcCharacter& item, Survey& survey) {
    constexpr float kHighestReach = 200;
    // Only height above the owner is limited. An item far below still counts, by its full
    // distance.
    if (item.GetPosition().y - mOwner.GetPosition().y > kHighestReach) return;

    const float distance = SrDistanceBetweenPoints(mOwner.GetPosition(), item.GetPosition());
    const auto keepIfNearest = [&](GcCharacterLink& nearest, float& nearestDistance, GeAIInput closeness) {
        // Of two items equally far away, the first one met is kept. A nearer one overwrites both
        // the link and the closeness, so the two always describe the same item.
        if (distance >= nearestDistance) return;
        nearest = &item;
        nearestDistance = distance;
        Set(closeness, 1 - distance / kUnitDistance);
    };
    // What the owner stands on is no candidate for throwing, but it still goes on to the tests
    // below.
    if (item.HasFlag(Flag::kThrowie) && mOwner.mStandingOn != &item) {
        keepIfNearest(mNearestThrowie, survey.throwieDistance, kThrowieCloseness);
    } else if (item.mFlags.HasAny({Flag::kSwingie1, Flag::kSwingie2})) {
        keepIfNearest(mNearestSwingie, survey.swingieDistance, kSwingieCloseness);
    } else if (item.HasFlag(Flag::kThug) && NumberIn(item, kHealthVar) == 0) {
        keepIfNearest(mNearestThugie, survey.thugieDistance, kThugCloseness);
    }
}

void GcAIPerception::SenseHistory() {
    using Usage = GeMoveUsage;
    struct Share {
        GeAIInput input;
        Usage usage;
    };
    const auto countOf = [this](Usage usage) { return mOwner.mMoveUsage[static_cast<std::size_t>(usage)]; };
    const auto shareOut = [&](std::initializer_list<Share> shares) {
        std::int32_t total = 0;
        for (const Share& share : shares) total += countOf(share.usage);
        // With nothing counted in the group there is nothing to divide by, and its inputs keep
        // their blank value. Otherwise they add up to 1: three swings and one throw give 0.75 and
        // 0.25.
        if (total == 0) return false;
        for (const auto& [input, usage] : shares) {
            Set(input, static_cast<float>(countOf(usage)) / static_cast<float>(total));
        }
        return true;
    };

    shareOut({{kThugSwingShare, Usage::kThugSwing}, {kThugThrowShare, Usage::kThugThrow}});
    shareOut({{kCategory50Share, Usage::kCategory50},
              {kCategory52Share, Usage::kCategory52},
              {kCategory51Share, Usage::kCategory51}});
    const bool hasFought = shareOut({{kItemSwingShare, Usage::kItemSwing},
                                     {kStrikeShare, Usage::kStrike},
                                     {kItemThrowShare, Usage::kItemThrow},
                                     {kCategories42And65Share, Usage::kCategories42And65},
                                     {kSpecialShare, Usage::kSpecial},
                                     {kCategory62Share, Usage::kCategory62},
                                     {kCategory61Share, Usage::kCategory61},
                                     {kBlockedHitShare, Usage::kBlockedHit},
                                     {kThugUseShare, Usage::kThugUse}});

    constexpr std::int32_t kSpecialsBetweenRests = 4;
    const std::int32_t specials = countOf(Usage::kSpecial);
    // Every fourth special move restarts the clock that MayUseSpecialMove waits on. The count
    // stays the same over many decisions, so it is remembered, or the clock would be held at 0
    // until the next special. A count of 0 passes the remainder test too.
    if (hasFought && specials != mLastAttackCount && specials % kSpecialsBetweenRests == 0) {
        mLastAttackCount = specials;
        mAttackCountTime = 0;
    }
}

void GcAIPerception::SenseTarget(const GcCharacter& target, bool mayPauseAtDistance, float deltaTime) {
    constexpr float kPauseDistance = 600;
    constexpr float kLongestBlock = 4, kRestFromBlocking = 5;

    const Bearing bearing(mOwner, target);
    Set(kTargetDistance, bearing.distance / kUnitDistance);
    Raise(kMayPauseAtDistance, mayPauseAtDistance && bearing.distance > kPauseDistance);
    Raise(kShouldNotBlock, mBlockTime < 0);
    // Over 4 seconds of blocking turn into a debt of 5, which AdvanceClocks pays off. The line
    // above has already read the old value, so the rest shows from the next decision on.
    if (mBlockTime > kLongestBlock) mBlockTime = -kRestFromBlocking;
    // For a target that is no fighter, only the distance, the pause and the blocking are sensed.
    // The taunt clocks stand still as well.
    if (!target.HasFlag(Flag::kFighter)) return;

    SenseTargetState(target);
    SenseTargetMove(target);
    SenseThreats(target, deltaTime);
    SenseTargetPlace(target, bearing);
    SenseTaunt(bearing, deltaTime);
}

void GcAIPerception::SenseTargetState(const GcCharacter& target) {
    // The owner's own status is read from the low four bits; of a target, any of the next four
    // will do.
    constexpr std::uint32_t kStatusBitsForOthers = 0xF0;

    Set(kTargetHealth, NumberIn(target, kHealthVar));
    if (HasSomethingToTurnTo() && !mOwner.HasFlag(Flag::kThug)) {
        // Half the difference is added, so healths from 0 to 1 keep the balance from 0 to 1. With
        // 0.8 against 0.4 it is 0.7.
        Set(kHealthBalance, kEvenBalance + (Get(kHealth) - Get(kTargetHealth)) / 2);
    }
    Set(kTargetScriptValue, NumberIn(target, kThreatVar));
    Raise(kTargetStatus, (target.mVars[kStatusVar]->Word() & kStatusBitsForOthers) != 0);
    Raise(kTargetInvulnerable, target.HasFlag(Flag::kInvulnerable));
    Raise(kTargetHoldsThrowie, Holds(target, Flag::kThrowie));
    Raise(kTargetHoldsSwingie1, Holds(target, Flag::kSwingie1));
    Raise(kTargetHoldsThug, Holds(target, Flag::kThug));
}

// An item or a special move that is at hand, and that it has used little.
bool GcAIPerception::HasSomethingToTurnTo() const {
    // A share is also 0 when nothing has been counted yet, so something never tried passes as
    // neglected. The shares and closenesses must have been sensed before this is asked.
    constexpr float kRareItemUse = 0.1f, kRareSpecialUse = 0.2f, kAmplePower = 0.5f;
    const auto isNeglected = [this](GeAIInput share, GeAIInput closeness) {
        return Get(share) < kRareItemUse && Get(closeness) > 0;
    };
    return isNeglected(kItemSwingShare, kSwingieCloseness) || isNeglected(kItemThrowShare, kThrowieCloseness) ||
           isNeglected(kThugUseShare, kThugCloseness) ||
           (Get(kSpecialShare) < kRareSpecialUse && Get(kPower) >= kAmplePower);
}

void GcAIPerception::SenseTargetMove(const GcCharacter& target) {
    constexpr float kSpentPower = 0.1f;

    const GcMoveListBasicEntry& move = target.GetCurrentMove();
    Raise(kTargetAttacks, move.Is(GeMoveType::kAttack));
    Raise(kTargetStrikeActive, IsStrikeActive(target));
    Raise(kShouldNotBlock, move.aiFlags1.Has(GeMoveAIFlag1::kSpecial) && NumberIn(target, kPowerVar) <= kSpentPower);
    Raise(kTargetJumpsOrFalls, move.type.HasAny({GeMoveType::kJump, GeMoveType::kFall}));
    Set(kTargetJumpArc, ArcIf(move.Is(GeMoveType::kJump), target));
    Set(kTargetLaunchArc, ArcIf(ReactsWithBitOf(move, GeReaction::kLaunch), target));
    Raise(kTargetStaggers, ReactsWithBitOf(move, GeReaction::kStagger));
    Raise(kTargetBlocks, move.Is(GeMoveType::kBlock));
}

void GcAIPerception::SenseThreats(const GcCharacter& target, float deltaTime) {
    const GcMoveListBasicEntry& move = target.GetCurrentMove();
    const GcMoveListBasicEntry* previous = target.mMoveInterpreter->mPreviousMove;
    constexpr GeMoveAIFlag1 kRemembered = GeMoveAIFlag1::kCategory51;

    mTargetAttackTime += deltaTime;
    // The clock is held at 0 while a move with the flag follows one without it, or follows none.
    // When a second such move comes straight after, the clock runs on, so a chain is timed from
    // its first move.
    if (move.aiFlags1.Has(kRemembered) && !(previous && previous->aiFlags1.Has(kRemembered))) {
        mTargetAttackTime = 0;
    } else if (mOwner.GetCurrentMove().IsReaction(GeReaction::kBlocked)) {
        // Having blocked, the owner forgets the attack at once instead of waiting for the memory
        // to run out.
        mTargetAttackTime = kAttackMemory;
    }
    Raise(kTargetAttackedLately, mTargetAttackTime < kAttackMemory);

    const bool throws = move.aiFlags2.Has(GeMoveAIFlag2::kThrowsItem);
    Set(kTargetThrowArc, ArcIf(throws, target));
    if (!throws) {
        mThrownObject = nullptr;
    } else if (!mThrownObject) {
        // Taken once and kept until the throwing move ends, so the object is still known after it
        // has left the target's hand. If nothing is held yet, the next decision tries again.
        mThrownObject = target.mHeldCharacter;
    }
    SenseProjectile(target);
}

// Only one that is near and has not yet passed counts. One that was counted before is kept while it is near and flies.
void GcAIPerception::SenseProjectile(const GcCharacter& target) {
    constexpr float kThreatRange = 700;

    const ScPoint3d here = mOwner.GetPosition();
    GcProjectile* nearest = GcProjectile::LookForClosest(&target, here);
    if (!nearest || SrDistanceBetweenPoints(nearest->GetWorldPosition(), here) >= kThreatRange) {
        mIncomingProjectile = nullptr;
        return;
    }
    const ScPoint3d there = target.GetPosition();
    // A projectile nearer to the target than the owner is has not passed yet. With the owner 500
    // from the target, one at 300 is a threat and one at 520 is not.
    if (SrDistanceBetweenPoints(nearest->GetWorldPosition(), there) < SrDistanceBetweenPoints(here, there)) {
        Set(kProjectileThreat, 1);
        mIncomingProjectile = nearest;
    }
}

void GcAIPerception::SenseTargetPlace(const GcCharacter& target, const Bearing& bearing) {
    constexpr float kAbove = 160, kOverheadRadius = 150, kShortestJump = 240, kLongestJump = 360;

    const GcMoveInterpreter &mine = *mOwner.mMoveInterpreter, &theirs = *target.mMoveInterpreter;
    const auto senseHeight = [&](GeAIInput above, GeAIInput higher) {
        // Just one of the two inputs is chosen: a height of 200 goes to the first and 350 to the
        // second. At 160 or less neither condition holds.
        Raise(bearing.height > kHighAbove ? higher : above, bearing.height > kAbove);
    };
    if (theirs.mHanging && !mine.mHanging) senseHeight(kTargetHangsAbove, kTargetHangsHigher);
    if (theirs.mClimbing && !mine.mClimbing) senseHeight(kTargetClimbsAbove, kTargetClimbsHigher);
    // Overrides the share from SenseHistory, which must therefore have run already.
    if (theirs.mHanging) Set(kCategory52Share, 0);
    Raise(kShouldLetGo, (mine.mHanging && !theirs.mHanging) || (mine.mClimbing && !theirs.mClimbing));

    const bool isJumpAway = bearing.groundDistance > kShortestJump && bearing.groundDistance < kLongestJump;
    // The height is limited only upwards, so a target on a lower floor qualifies at any depth if
    // the gap along the ground is between 240 and 360.
    Raise(kTargetAJumpAway, bearing.onOtherFloor && bearing.height < kHighAbove && isJumpAway);
    Raise(kSameGround, mOwner.IsLevelWith(target));
    Raise(kDiveLinedUp, bearing.IsDiveLinedUp());
    // Straight overhead gives 1, and 75 to the side gives 0.5. The limit keeps the result from
    // going below 0 beyond 150.
    if (bearing.IsOverhead()) Set(kTargetOverhead, 1 - std::min(bearing.groundDistance / kOverheadRadius, 1.0f));
}

void GcAIPerception::SenseTaunt(const Bearing& bearing, float deltaTime) {
    constexpr float kSafeDistance = 500, kRollInterval = 1, kLeastInterval = 1;

    mTimeSinceSplit += deltaTime;
    mTauntRollTime += deltaTime;
    // The roll clock also runs while the target is too near, so a roll may come as soon as it is
    // far enough away. After that there is at most one a second.
    if (bearing.distance > kSafeDistance && !bearing.IsOverhead() && mTauntRollTime > kRollInterval) {
        PossibleTaunt();
        mTauntRollTime = 0;
    }
    // A chance won within a second of the last taunt is lost, not put off, and has to be won
    // again.
    mCanTaunt = mCanTaunt && mTimeSinceSplit > kLeastInterval;
    Raise(kMayTaunt, mCanTaunt);
}
