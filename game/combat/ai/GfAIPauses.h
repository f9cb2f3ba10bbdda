#pragma once

#include <cstdint>

struct GcMoveListBasicEntry;

// One draw, from 0 to count - 1.
std::uint32_t GrDrawBelow(std::uint32_t count);
// From 0 to 100.
inline std::uint32_t GrDrawPercentage() { return GrDrawBelow(101); }

// When a computer fighter hesitates, and for how long. All times are in seconds.
class GcAIPauses {
public:
    // A range whose maximum is 0 turns that kind of pause off.
    void SetAIPauseBeforeAttack(float min, float max) { mPauseBeforeAttack = {min, max}; }
    void SetAIPauseAfterAttack(float min, float max) { mPauseAfterAttack = {min, max}; }
    void SetAIDistancePause(float min, float max) { mDistancePause = {min, max}; }
    // After each spell of walking or running, a pause.
    void SetAIMovementPause(float moveMin, float moveMax, float pauseMin, float pauseMax);
    // How long it must have been busy before it pauses around an attack, or at a distance.
    void SetAIPauseDelay(float seconds) { mPauseDelay = seconds; }

    // Forgets the settings and any pause under way, but not the two clocks.
    void Clear();

    // It decides nothing meanwhile.
    bool IsPausing() const { return mPausing; }
    void Pause(float deltaTime);
    void StartBlunderPause();

    // Once a decision. True if a pause starts in place of what was decided, which may be to go on to `next`.
    bool Interrupt(const GcMoveListBasicEntry& current, const GcMoveListBasicEntry* next, float deltaTime);

    // A pause at a distance leaves it free to decide. Each decision ends it, even the one to pause again, but for one
    // that starts a real pause.
    bool MayPauseAtDistance() const { return mDistancePause.IsOn() && HasBeenBusy(); }
    void DistancePause(float deltaTime);
    void EndDistancePause();

private:
    struct Range {
        bool IsOn() const { return max != 0; }
        float Draw() const;  // in whole tenths

        float min = 0;
        float max = 0;
    };

    bool HasBeenBusy() const { return mTimeSincePause > mPauseDelay; }
    bool IsMovementPauseDue(const GcMoveListBasicEntry& current, float deltaTime);
    void Start(const Range& length);
    void CountDown(bool& running, float deltaTime);
    void End(bool& running);

    Range mPauseBeforeAttack;
    Range mPauseAfterAttack;
    Range mDistancePause;
    Range mMovementPause;
    Range mMoveTimeRange;
    float mPauseDelay = 0;

    float mMoveTime = 0;       // since it began to walk or run
    float mNextMovePause = 0;  // the mMoveTime at which it pauses
    float mPauseTime = 0;
    float mPauseLength = 0;
    float mTimeSincePause = 0;
    bool mPausing = false;
    bool mDistancePausing = false;
};
