#include "engine/foundation/process/SfClock.h"

#include <limits>

#include "platform/OS.h"

namespace {

// Seconds. A shorter step would be lost in rounding, so it is left to grow until the next reading.
constexpr float kShortestStep = 0.00001f;

}  // namespace

float gVerticalBlankTotalTime = 0;
std::uint32_t gLastCPUCycles = 0;
std::uint32_t SlowMotion = 0;

float SrSecondsBetween(std::uint32_t earlierTick, std::uint32_t laterTick) {
    const std::uint32_t ticks = laterTick >= earlierTick
                                    ? laterTick - earlierTick
                                    : std::numeric_limits<std::uint32_t>::max() - (earlierTick - laterTick);
    return static_cast<float>(ticks) / static_cast<float>(kOSTicksPerSecond);
}

float SrReadClock() {
    const std::uint32_t now = OSGetTick();
    const float step = SrSecondsBetween(gLastCPUCycles, now);
    if (step > kShortestStep) {
        gLastCPUCycles = now;
        gVerticalBlankTotalTime += step;
    }
    return gVerticalBlankTotalTime;
}
