/*
 * Keeps the time, and calls the retrace and the queued interrupts when they fall due. Waiting goes
 * through WaitOnce, which sleeps or moves the virtual time to the nearest event and then serves
 * what is due. The retrace is served before the interrupts, and the time is read anew between
 * them, since the retrace itself may take a while.
 */
#include "platform/system/Clock.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <thread>

#include "platform/Console.h"
#include "platform/system/Power.h"

namespace platform {
namespace {

using HostClock = std::chrono::steady_clock;
using TickDuration = std::chrono::duration<Ticks, std::ratio<1, kOSTicksPerSecond>>;

std::optional<HostClock::time_point> sRealStart;
Ticks sVirtualNow = 0;
Ticks sNextRetrace = kTicksPerRetrace;
std::multimap<Ticks, std::function<void()>> sInterrupts;  // by the time at which they fall due

void PassTimeUntil(Ticks time) {
    if (sRealStart) {
        // Rounded up because Now() rounds down: otherwise the clock could read one tick short
        // after waking, and the retrace would not be due yet.
        std::this_thread::sleep_until(*sRealStart + std::chrono::ceil<HostClock::duration>(TickDuration(time)));
    } else {
        sVirtualNow = std::max(sVirtualNow, time);
    }
}

void DeliverInterrupts(Ticks now) {
    while (gInterruptsEnabled && !sInterrupts.empty() && sInterrupts.begin()->first <= now) {
        // Taken out of the queue before it runs, so a handler may raise further interrupts.
        const auto interrupt = sInterrupts.extract(sInterrupts.begin());
        const bool enabled = OSDisableInterrupts();
        interrupt.mapped()();
        OSRestoreInterrupts(enabled);
    }
}

}  // namespace

Ticks Now() {
    return sRealStart ? std::chrono::duration_cast<TickDuration>(HostClock::now() - *sRealStart).count() : sVirtualNow;
}

void StartRealClock() {
    // The start is set back by the virtual time already passed, so Now() goes on from there
    // without a jump.
    sRealStart = HostClock::now() - std::chrono::ceil<HostClock::duration>(TickDuration(sVirtualNow));
}

void RaiseInterrupt(std::function<void()> handler, Ticks delay) {
    sInterrupts.emplace(Now() + delay, std::move(handler));
}

void ServeDue() {
    if (const Ticks now = Now(); now >= sNextRetrace) {
        // A slow host gets its retrace late, and never a burst of those that it missed.
        sNextRetrace = (now / kTicksPerRetrace + 1) * kTicksPerRetrace;
        Retrace();
    }
    DeliverInterrupts(Now());
}

void WaitOnce(Ticks deadline) {
    Ticks wake = std::min(deadline, sNextRetrace);
    if (gInterruptsEnabled && !sInterrupts.empty()) wake = std::min(wake, sInterrupts.begin()->first);
    PassTimeUntil(wake);
    ServeDue();
}

void WaitTicks(std::uint64_t ticks) {
    const Ticks deadline = Now() + ticks;
    // Even a wait of zero ticks serves once what is due.
    do {
        WaitOnce(deadline);
    } while (Now() < deadline);
}

}  // namespace platform
