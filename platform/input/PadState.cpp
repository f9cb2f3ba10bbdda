/*
 * Changes one button of a pad's state, or merges the states of two sources into one.
 */
#include "platform/input/PadState.h"

#include "platform/PAD.h"

namespace platform {

void PadState::SetButton(PadEvent::Button button, bool down) {
    // Touches the one bit and keeps the others, so repeating a press or a release changes nothing.
    const auto set = [&](PADButton bit) { buttons = down ? buttons | bit : buttons & ~bit; };
    switch (button) {
        using enum PadEvent::Button;
    case kA: return set(PAD_BUTTON_A);
    case kB: return set(PAD_BUTTON_B);
    case kX: return set(PAD_BUTTON_X);
    case kY: return set(PAD_BUTTON_Y);
    case kZ: return set(PAD_BUTTON_Z);
    case kStart: return set(PAD_BUTTON_START);
    case kUp: return set(PAD_BUTTON_UP);
    case kDown: return set(PAD_BUTTON_DOWN);
    case kLeft: return set(PAD_BUTTON_LEFT);
    case kRight: return set(PAD_BUTTON_RIGHT);
    case kL: triggerLeft = down ? 1 : 0; return;
    case kR: triggerRight = down ? 1 : 0; return;
    }
}

// A button counts as down while either source holds it. Sticks and triggers add up, so 1 and 1
// give 2, and opposite pushes cancel; ToTravel in Pads.cpp brings the sum back into range.
PadState& PadState::operator+=(const PadState& other) {
    buttons |= other.buttons;
    stick = {stick.x + other.stick.x, stick.y + other.stick.y};
    cStick = {cStick.x + other.cStick.x, cStick.y + other.cStick.y};
    triggerLeft += other.triggerLeft;
    triggerRight += other.triggerRight;
    return *this;
}

}  // namespace platform
