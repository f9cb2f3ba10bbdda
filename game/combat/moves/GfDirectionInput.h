#pragma once

#include <cstdint>

#include "engine/foundation/math/SfVector.h"

// Makes one direction of the stick and the four direction buttons. A direction lasts two steps after it is let go, so
// that a runner does not stop as the stick passes through its centre.
class GcDirectionInput {
public:
    static constexpr float kDeadZone = 0.3f;

    struct Buttons {
        bool right = false;
        bool left = false;
        bool up = false;
        bool down = false;

        bool operator==(const Buttons&) const = default;
    };

    static bool IsInDeadZone(float axis) { return axis > -kDeadZone && axis < kDeadZone; }

    // Once a step. Axes run from -1 to 1, with y up.
    ScPoint2d Update(ScPoint2d stick, Buttons buttons);

    void EndHoldOver() { mStickHoldOver = mPadHoldOver = 0; }

private:
    ScPoint2d HoldOver(ScPoint2d stick);
    Buttons HoldOver(Buttons buttons);

    ScPoint2d mSavedStick;
    Buttons mSavedPad;
    std::uint8_t mStickHoldOver = 0;  // steps that the saved value has left
    std::uint8_t mPadHoldOver = 0;
};
