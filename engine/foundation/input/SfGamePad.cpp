/*
 * Turns a port's raw pad status into button slots, with digital buttons, triggers and sticks all
 * brought to one 0 to 255 scale. Poll refills each slot through ReadSlot and works out presses and
 * releases by comparing with the value left there before. RestoreButtonState merges the saved
 * slots into the current ones, so the next Poll compares against the merged values.
 */
#include "engine/foundation/input/SfGamePad.h"

#include <algorithm>

namespace {

// More than a trigger ever gives, so its value stops short of the maximum.
constexpr int kTriggerRange = 170;

// The division truncates. Input must lie in 0 to range, or the cast to a byte wraps round.
std::uint8_t Scale(int input, int range) { return static_cast<std::uint8_t>(input * StButton::kMaxValue / range); }

// Shifts -limit..limit to 0..2 * limit first, so a centred stick gives 255 / 2, cut to 127.
std::uint8_t ScaleX(int position, int limit) { return Scale(position + limit, 2 * limit); }

std::uint8_t ScaleY(int position, int limit) { return StButton::kMaxValue - ScaleX(position, limit); }

std::uint8_t ReadSlot(const PADStatus& status, int slot) {
    const auto digital = [&](PADButton bit) -> std::uint8_t { return status.buttons & bit ? StButton::kMaxValue : 0; };
    switch (slot) {
    case ScGamePad::kRight: return digital(PAD_BUTTON_RIGHT);
    case ScGamePad::kLeft: return digital(PAD_BUTTON_LEFT);
    case ScGamePad::kUp: return digital(PAD_BUTTON_UP);
    case ScGamePad::kDown: return digital(PAD_BUTTON_DOWN);
    case ScGamePad::kB: return digital(PAD_BUTTON_B);
    case ScGamePad::kX: return digital(PAD_BUTTON_X);
    case ScGamePad::kY: return digital(PAD_BUTTON_Y);
    case ScGamePad::kA: return digital(PAD_BUTTON_A);
    case ScGamePad::kLeftTrigger: return Scale(status.triggerLeft, kTriggerRange);
    case ScGamePad::kRightTrigger:
    case ScGamePad::kRightTriggerCopy: return Scale(status.triggerRight, kTriggerRange);
    case ScGamePad::kZ:
    case ScGamePad::kZCopy: return digital(PAD_BUTTON_Z);
    case ScGamePad::kStart: return digital(PAD_BUTTON_START);
    case ScGamePad::kStickX: return ScaleX(status.stickX, PAD_STICK_MAX);
    case ScGamePad::kStickY: return ScaleY(status.stickY, PAD_STICK_MAX);
    case ScGamePad::kCStickX: return ScaleX(status.cStickX, PAD_CSTICK_MAX);
    case ScGamePad::kCStickY: return ScaleY(status.cStickY, PAD_CSTICK_MAX);
    default: return 0;
    }
}

}  // namespace

// The old state must be read before the value is overwritten, or no change would ever show.
bool ScGamePad::Poll() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        StButton& button = mButtons[slot];
        const bool wasDown = button.IsDown();
        button.value = ReadSlot(mStatus, slot);
        if (slot < kStickX) {
            button.pressed = button.IsDown() && !wasDown;
            button.released = wasDown && !button.IsDown();
        }
    }
    return true;
}

void ScGamePad::RestoreButtonState() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        StButton& button = mButtons[slot];
        const StButton& saved = mSavedButtons[slot];
        button.value = std::max(button.value, saved.value);
        if (button.IsDown()) {
            button.pressed = true;
        } else {
            // Down neither then nor now, so the saved edges come back: a release seen just before
            // the save is not lost.
            button.pressed = saved.pressed;
            button.released = saved.released;
        }
    }
}
