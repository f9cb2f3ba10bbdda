// The engine clock.
#pragma once

#include <cstdint>

extern float gVerticalBlankTotalTime;  // seconds since the start, as of the last reading
extern std::uint32_t gLastCPUCycles;   // the tick counter at that reading
extern std::uint32_t SlowMotion;       // a fixed number of frames to the second; 0 is real time

// The time between two readings of the tick counter, which may have wrapped once between them.
float SrSecondsBetween(std::uint32_t earlierTick, std::uint32_t laterTick);

// Advances gVerticalBlankTotalTime and returns it.
float SrReadClock();
