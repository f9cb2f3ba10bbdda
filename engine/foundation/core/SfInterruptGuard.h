/*
 * Remembers whether interrupts were enabled and restores that state, so an inner guard does not
 * enable them too early.
 */
#pragma once

#include "platform/OS.h"

// Keeps interrupts disabled for its lifetime.
class ScInterruptGuard {
public:
    ScInterruptGuard() : mWereEnabled(OSDisableInterrupts()) {}
    ~ScInterruptGuard() { OSRestoreInterrupts(mWereEnabled); }
    ScInterruptGuard(const ScInterruptGuard&) = delete;
    ScInterruptGuard& operator=(const ScInterruptGuard&) = delete;

private:
    bool mWereEnabled;
};
