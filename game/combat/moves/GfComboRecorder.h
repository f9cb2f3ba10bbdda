#pragma once

#include <array>
#include <optional>

#include "game/combat/moves/GfKeyActions.h"

// Attacks that are pressed while the record button is held, kept to be played back as a combo, one for each strike.
class GcComboRecorder {
public:
    // Once a step. `attack` is the one that was pressed in it, if any.
    void Record(bool recordHeld, std::optional<GeKeyAction> attack);

    // While it is active, the attack buttons act only through it.
    bool IsActive() const { return mActive; }
    std::optional<GeKeyAction> GetReplayedPress() const;

    void Advance();
    void Stop() { mActive = false; }

private:
    static constexpr std::size_t kMaxPresses = 3;

    std::array<GeKeyAction, kMaxPresses> mPresses{};
    std::size_t mCount = 0;
    std::size_t mReplayIndex = 0;
    bool mActive = false;
};
