/*
 * Presses made while recording fill a short array, and playback reads them through an index that
 * the caller moves on.
 */
#include "game/combat/moves/GfComboRecorder.h"

void GcComboRecorder::Record(bool recordHeld, std::optional<GeKeyAction> attack) {
    if (!recordHeld) {
        // A recording with presses in it stays active for playback.
        if (mCount == 0) Stop();
        return;
    }
    if (!mActive) {
        mActive = true;
        mCount = mReplayIndex = 0;
    }
    if (attack && mCount < kMaxPresses) mPresses[mCount++] = *attack;
}

std::optional<GeKeyAction> GcComboRecorder::GetReplayedPress() const {
    if (!mActive || mReplayIndex >= mCount) return std::nullopt;
    return mPresses[mReplayIndex];
}

void GcComboRecorder::Advance() {
    if (mCount > 0 && mReplayIndex + 1 < kMaxPresses) ++mReplayIndex;
}
