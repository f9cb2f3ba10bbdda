/*
 * Each axis comes from the stick, or from the buttons when the stick is in its dead zone there.
 * Both inputs go through a hold-over first.
 */
#include "game/combat/moves/GfDirectionInput.h"

namespace {

constexpr std::uint8_t kHoldOverSteps = 2;

}  // namespace

ScPoint2d GcDirectionInput::Update(ScPoint2d stick, Buttons buttons) {
    ScPoint2d direction = HoldOver(stick);
    const Buttons held = HoldOver(buttons);
    if (IsInDeadZone(direction.x)) direction.x = held.right ? 1 : held.left ? -1 : direction.x;
    if (IsInDeadZone(direction.y)) direction.y = held.down ? -1 : held.up ? 1 : direction.y;
    return direction;
}

ScPoint2d GcDirectionInput::HoldOver(ScPoint2d stick) {
    const bool centredX = IsInDeadZone(stick.x);
    const bool centredY = IsInDeadZone(stick.y);
    // Read before the stick is saved below, so an axis that has just centred keeps its old value:
    // {1, 0} and then {0, 1} gives {1, 1} for one step.
    const ScPoint2d fallback = mStickHoldOver > 0 ? mSavedStick : stick;
    if (centredX && centredY && mStickHoldOver > 0) {
        --mStickHoldOver;
    } else {
        mSavedStick = stick;
        mStickHoldOver = kHoldOverSteps;
    }
    return {centredX ? fallback.x : stick.x, centredY ? fallback.y : stick.y};
}

GcDirectionInput::Buttons GcDirectionInput::HoldOver(Buttons buttons) {
    if (buttons == Buttons{} && mPadHoldOver > 0) {
        --mPadHoldOver;
    } else {
        mSavedPad = buttons;
        mPadHoldOver = kHoldOverSteps;
    }
    return mSavedPad;
}
