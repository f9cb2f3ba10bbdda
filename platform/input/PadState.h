#pragma once

#include <cstdint>

#include "platform/system/Events.h"

namespace platform {

// How one source (the events file, the keyboard or a game controller) holds a pad.
struct PadState {
    struct Stick {
        float x = 0, y = 0;  // -1 to 1, right and up
    };

    std::uint16_t buttons = 0;  // PADButton bits
    Stick stick, cStick;
    float triggerLeft = 0, triggerRight = 0;  // 0 to 1

    // L and R move their trigger all the way.
    void SetButton(PadEvent::Button button, bool down);

    // Several sources work one pad at once. The sums may pass the ranges above.
    PadState& operator+=(const PadState& other);
};

}  // namespace platform
