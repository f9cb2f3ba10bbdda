// When emitters give birth and when they look for characters. An interval that is not positive gives no births, and no
// interval, however short, keeps a frame from ending.
#pragma once

#include <cstdint>

// More than the main arena holds of any kind. What is due beyond this is forgotten.
inline constexpr std::int32_t kMaxBirthsPerFrame = 6000;

// Births by the emitter's clock. It does not stand still between calls: the first after a pause makes up for all of it.
class GcEmissionClock {
public:
    void Restart() { mLastEmitTime = 0; }

    // How many births are overdue; they then count as made.
    std::int32_t TakeDue(float elapsed, float interval);

private:
    float mLastEmitTime = 0;
};

// Births by the time that it is given.
class GcEmissionAccumulator {
public:
    void Restart(float birthsPerSecond);

    // A birth for each whole interval that has gathered; they then count as made.
    std::int32_t TakeDue(float deltaTime);

private:
    float mEmitInterval = 0;
    float mTimeAccumulator = 0;
};

// Counts a spell of emission down. One that starts at -1 lasts for ever. True once the time is up.
bool GrCountDownUnlessEndless(float& timeLeft, float deltaTime);

// Paces an emitter's collision checks. There are none until a rate is set.
class GcCollisionTimer {
public:
    enum class Due { kAfterInterval, kAtInterval };

    constexpr explicit GcCollisionTimer(Due due = Due::kAfterInterval) : mDue(due) {}

    void SetChecksPerSecond(float rate) { mCheckInterval = 1 / rate; }
    void Restart() { mLastCheckTime = 0; }

    // Whether a check is due; it then counts as made.
    bool TakeDue(float elapsed);

private:
    Due mDue = Due::kAfterInterval;
    float mCheckInterval = 0;
    float mLastCheckTime = 0;
};
