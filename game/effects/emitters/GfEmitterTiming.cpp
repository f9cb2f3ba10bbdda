/*
 * Turns frame times into numbers of births and into answers on whether a time is up. The birth
 * loops take off one interval at a time and carry the remainder over to the next frame, except at
 * the cap, where it is dropped.
 */
#include "game/effects/emitters/GfEmitterTiming.h"

namespace {

constexpr float kEndlessBelow = -0.9f;

}  // namespace

std::int32_t GcEmissionClock::TakeDue(float elapsed, float interval) {
    std::int32_t count = 0;
    while (interval > 0 && elapsed - mLastEmitTime > interval) {
        // With 1.0 elapsed, a last birth at 0.75 and an interval of 0.1, two are due and the last
        // moves to 0.95.
        mLastEmitTime = ++count < kMaxBirthsPerFrame ? mLastEmitTime + interval : elapsed;
    }
    return count;
}

void GcEmissionAccumulator::Restart(float birthsPerSecond) {
    mEmitInterval = 1 / birthsPerSecond;
    mTimeAccumulator = 0;
}

std::int32_t GcEmissionAccumulator::TakeDue(float deltaTime) {
    mTimeAccumulator += deltaTime;
    std::int32_t count = 0;
    while (mEmitInterval > 0 && mTimeAccumulator >= mEmitInterval) {
        mTimeAccumulator = ++count < kMaxBirthsPerFrame ? mTimeAccumulator - mEmitInterval : 0;
    }
    return count;
}

bool GrCountDownUnlessEndless(float& timeLeft, float deltaTime) {
    // Callers should stop once the answer is true: a time counted down further, to below this
    // bound, would pass for endless.
    if (!(timeLeft > kEndlessBelow)) return false;
    timeLeft -= deltaTime;
    return timeLeft < 0;
}

bool GcCollisionTimer::TakeDue(float elapsed) {
    const float waited = elapsed - mLastCheckTime;
    const bool due = mDue == Due::kAtInterval ? waited >= mCheckInterval : waited > mCheckInterval;
    // An interval of 0 means that no rate was set. A rate of 0 makes the interval infinite, which
    // is never reached.
    if (!due || mCheckInterval == 0) return false;
    mLastCheckTime = elapsed;
    return true;
}
