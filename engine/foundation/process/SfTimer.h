// Timers for profiling by hand. The game itself adds none.
#pragma once

#include <cstdint>

#include "engine/foundation/containers/SfIdentifierMap.h"
#include "engine/foundation/core/SfAutoPtr.h"

// The durations, in seconds, of a piece of work that is done again and again.
class ScTimer : public SxHeapObject {
public:
    void Print(bool toPrinter) const;

    float mLast = 0;
    float mTotal = 0;
    float mPeak = 0;
    std::int32_t mCycles = 0;
    const char* mName = nullptr;
    bool mEnabled = true;
};

class ScTimerConsolePrint {
public:
    void Print(const ScTimer& timer) const { timer.Print(false); }
};

class ScDebugTimer {
public:
    static void PrintAll(bool toPrinter);
};

extern ScIdentifierMap<ScAutoPtr<ScTimer>> gTimerList;
inline constexpr ScTimerConsolePrint gConsolePrinter;

// Stopping prints the timers and deletes them.
void SrInitTimer(bool stop);
