#pragma once

#include <cstdint>

#include "engine/foundation/memory/SfAllocator.h"
#include "engine/script/SfOSIVariant.h"

// Calls the script back after a delay of game time, with GeEvent::kTimerExpired and a value of the script's choosing.
class GcTimer {
public:
    GcTimer() = delete;

    // A timer that is added from a timer's event starts to count in the next frame.
    static void AddTimer(const ScOSIVariant& value, float delay, std::uint32_t id);

    // Cancels every timer with that id.
    static void KillTimer(std::uint32_t id);

    // Timers that expire together fire in the order in which they were added.
    static void Process(float time, float deltaTime);

private:
    struct GsTimerRecord {
        ScOSIOwnedVariant value;
        float remaining = 0;  // seconds
        std::uint32_t id = 0;
        bool killed = false;
    };

    static void RemoveKilled();

    static ScHeapVector<GsTimerRecord> sTimerEvents;
    static ScHeapVector<GsTimerRecord> sTempTimerEvents;  // added while the others are being walked
    static inline bool sInProcess = false;
};
