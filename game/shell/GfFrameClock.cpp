/*
 * Works out the times of a frame from two sources: SrReadClock moves gCurrentTime in normal play,
 * and the tick counter gives the measured steps. Paused and fixed-rate frames share one branch and
 * one lap timer, and free-running frames have their own. The limit on long steps comes last and
 * covers both branches.
 */
#include "game/shell/GfFrameClock.h"

#include <cstdint>
#include <optional>

#include "engine/foundation/process/SfClock.h"
#include "platform/OS.h"

namespace {

constexpr float kNominalFrameTime = 0.016666f;
constexpr float kLongestStep = 0.1f;  // a longer frame is a hitch
constexpr float kStepAfterHitch = 1.0f / 30;

// Measures from one call to the next. The first lap takes no time.
class LapTimer {
public:
    float Lap(std::uint32_t now) {
        const float seconds = SrSecondsBetween(mLastCycleCount.value_or(now), now);
        mLastCycleCount = now;
        return seconds;
    }

private:
    std::optional<std::uint32_t> mLastCycleCount;
};

std::optional<float> sLastRealTime;
LapTimer sFixedFrames;  // paused, or at a fixed frame rate
LapTimer sFreeFrames;

float MeasureRealStep() {
    const float realTime = SrReadClock();
    const float step = realTime - sLastRealTime.value_or(realTime);
    sLastRealTime = realTime;
    return step;
}

}  // namespace

void GrStartFrameClock() { gCurrentTime = SrReadClock() - kNominalFrameTime; }

void GrAdvanceFrameClock(bool paused) {
    // Read in each frame, even where the result goes unused. Otherwise the whole length of a pause
    // would be added to gCurrentTime when play goes on.
    const float realStep = MeasureRealStep();
    const std::uint32_t now = OSGetTick();

    if (paused || SlowMotion != 0) {
        // The pause is tested first, since SlowMotion may be 0 then. A SlowMotion of 30 gives a
        // step of about 0.033.
        const float newTime = paused ? gCurrentTime : gCurrentTime + 1 / static_cast<float>(SlowMotion);
        gDeltaTime = newTime - gCurrentTime;
        gTrueDeltaTime = sFixedFrames.Lap(now);
        gCurrentTime = newTime;
    } else {
        // The first lap after a pause also spans the pause, so it is often cut down by the limit
        // below.
        gDeltaTime = gTrueDeltaTime = sFreeFrames.Lap(now);
        gCurrentTime += realStep;
    }

    // The order counts, as the second line falls back on a gDeltaTime that is already limited. A
    // frame of 0.5 seconds gives 1/30 for both steps, or 0 for both while paused.
    if (gDeltaTime > kLongestStep) gDeltaTime = kStepAfterHitch;
    if (gTrueDeltaTime > kLongestStep) gTrueDeltaTime = gDeltaTime;
}
