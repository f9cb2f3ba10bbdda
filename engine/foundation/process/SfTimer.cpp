/*
 * Prints each enabled timer in a global list as a line of figures, and on stopping prints the
 * whole list before the timers in it are deleted.
 */
#include "engine/foundation/process/SfTimer.h"

#include "engine/foundation/core/SfMessage.h"

constinit ScIdentifierMap<ScAutoPtr<ScTimer>> gTimerList;

void ScTimer::Print(bool toPrinter) const {
    if (!mEnabled) return;
    // The console printer calls back with false, so this goes one level deep and ends in the
    // message below.
    if (toPrinter) return gConsolePrinter.Print(*this);
    MESSAGE("%s\t(cycles) %ld\t(last) %f\t(avg) %f\t(peek) %f\n", mName ? mName : "", long{mCycles}, mLast,
            mTotal / static_cast<float>(mCycles), mPeak);
}

void ScDebugTimer::PrintAll(bool toPrinter) {
    for (const auto& entry : gTimerList) entry.value->Print(toPrinter);
}

void SrInitTimer(bool stop) {
    if (!stop) return;
    ScDebugTimer::PrintAll(false);
    gTimerList.clear();
}
