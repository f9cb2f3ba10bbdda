// The console's one clock, and the interrupts that are queued on it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/OS.h"

namespace platform {

using Ticks = std::uint64_t;

inline constexpr Ticks kTicksPerMillisecond = kOSTicksPerSecond / 1000;
inline constexpr Ticks kTicksPerRetrace = Ticks{kOSTicksPerSecond} * 1001 / 60'000;

// Ticks since power-on; unlike OSGetTick it never wraps.
Ticks Now();

// From here on the clock follows the host's. Until then it is virtual, and only waits move it.
void StartRealClock();

// The handler runs once `delay` has passed and the game waits with interrupts enabled; they are disabled while it runs.
// Interrupts come in the order in which they fall due, and those due together in the order in which they were raised.
void RaiseInterrupt(std::function<void()> handler, Ticks delay = 0);

// Serves the retrace and the interrupts that are due, without waiting.
void ServeDue();

// Waits for the next retrace or interrupt and serves it, but waits no longer than until `deadline`.
void WaitOnce(Ticks deadline);

}  // namespace platform
