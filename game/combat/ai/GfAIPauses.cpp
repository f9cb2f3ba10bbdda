/*
 * Times the spells in which a computer fighter holds back. Interrupt weighs a decision and may
 * start a pause, which Pause counts down, while DistancePause both starts and counts its own kind.
 * The two kinds share mPauseTime and mPauseLength, and the end of either zeroes mTimeSincePause,
 * from which the wait for the next is measured.
 */
#include "game/combat/ai/GfAIPauses.h"

#include "engine/foundation/core/SfNumeric.h"
#include "engine/foundation/math/SfRandom.h"
#include "game/combat/moves/GfMoveList.h"

namespace {

using enum GeMoveType;

constexpr float kTenthsPerSecond = 10;

bool IsWorthAPause(const GcMoveListBasicEntry& move) {
    return move.aiFlags2.HasAny(kStrikeFlags | GeMoveAIFlag2::kOtherAttack | GeMoveAIFlag2::kThrowsItem);
}

}  // namespace

// The count must not be 0, as it is a divisor.
std::uint32_t GrDrawBelow(std::uint32_t count) { return SrRandom() % count; }

float GcAIPauses::Range::Draw() const {
    const std::int64_t least = SrToInt32(min * kTenthsPerSecond);
    const std::int64_t most = SrToInt32(max * kTenthsPerSecond);
    const std::int64_t draw = SrRandom();
    // From 0.3 to 1.5 there are 3 to 15 tenths, so the remainder is by 13 and both ends can be
    // drawn. A range the wrong way round gives its minimum.
    return static_cast<float>(most < least ? least : least + draw % (most - least + 1)) / kTenthsPerSecond;
}

void GcAIPauses::SetAIMovementPause(float moveMin, float moveMax, float pauseMin, float pauseMax) {
    mMoveTimeRange = {moveMin, moveMax};
    mMovementPause = {pauseMin, pauseMax};
    mNextMovePause = mMoveTimeRange.Draw();
}

void GcAIPauses::Clear() {
    GcAIPauses cleared;
    cleared.mPauseTime = mPauseTime;
    cleared.mTimeSincePause = mTimeSincePause;
    *this = cleared;
}

void GcAIPauses::Pause(float deltaTime) { CountDown(mPausing, deltaTime); }

void GcAIPauses::StartBlunderPause() {
    constexpr Range kBlunderPause{0.3f, 1.5f};
    Start(kBlunderPause);
}

bool GcAIPauses::Interrupt(const GcMoveListBasicEntry& current, const GcMoveListBasicEntry* next, float deltaTime) {
    mTimeSincePause += deltaTime;

    const bool opensAttack = next && IsWorthAPause(*next) && current.type.HasAny({kIdle, kWalk, kRun, kDash});
    const bool pausesBefore = mPauseBeforeAttack.IsOn() && opensAttack && HasBeenBusy();
    if (pausesBefore) Start(mPauseBeforeAttack);

    const bool pausesAfter = mPauseAfterAttack.IsOn() && IsWorthAPause(current) && HasBeenBusy();
    if (pausesAfter) Start(mPauseAfterAttack);

    const bool pausesOnTheWay = mMovementPause.IsOn() && IsMovementPauseDue(current, deltaTime);
    // Tested last, so its length replaces one drawn above when several pauses fall due at once.
    if (pausesOnTheWay) {
        Start(mMovementPause);
        mNextMovePause = mMoveTimeRange.Draw();
    }
    return pausesBefore || pausesAfter || pausesOnTheWay;
}

void GcAIPauses::DistancePause(float deltaTime) {
    // A clock at 0 means that no pause is being counted, so the length is drawn once and later
    // calls only count.
    if (mPauseTime == 0) {
        mPauseLength = mDistancePause.Draw();
        mDistancePausing = true;
    }
    CountDown(mDistancePausing, deltaTime);
}

void GcAIPauses::EndDistancePause() {
    if (mDistancePausing) End(mDistancePausing);
}

bool GcAIPauses::IsMovementPauseDue(const GcMoveListBasicEntry& current, float deltaTime) {
    if (!current.type.HasAny({kWalk, kRun})) {
        mMoveTime = 0;
        return false;
    }
    mMoveTime += deltaTime;
    // Starting a pause does not reset mMoveTime. If the fighter walks on, the second test still
    // keeps it going for longer than the last pause was.
    return mMoveTime > mNextMovePause && mTimeSincePause > mPauseLength;
}

void GcAIPauses::Start(const Range& length) {
    mPausing = true;
    mPauseLength = length.Draw();
}

void GcAIPauses::CountDown(bool& running, float deltaTime) {
    mPauseTime += deltaTime;
    if (mPauseTime > mPauseLength) End(running);
}

void GcAIPauses::End(bool& running) {
    running = false;
    mPauseTime = mTimeSincePause = 0;
}
