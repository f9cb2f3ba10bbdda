#pragma once

#include "engine/foundation/input/SfController.h"
#include "platform/PAD.h"

// The pad in one of the console's ports.
class ScGamePad : public ScController {
public:
    // These are also the button numbers under the default map.
    enum Slot : std::uint8_t {
        kRight,
        kLeft,
        kUp,
        kDown,
        kB,
        kX,
        kY,
        kA,
        kLeftTrigger,   // 0 to 225
        kRightTrigger,  // 0 to 225
        kRightTriggerCopy,
        kZ,
        kZCopy,
        kStart,
        // Poll leaves the axes' presses and releases alone. They rest at 127 in x and 128 in y, and up is small.
        kStickX,
        kStickY,
        kCStickX,
        kCStickY,
        kSlotCount
    };

    // Poll reads the status, which the pad's owner keeps up to date and clamped.
    ScGamePad(int port, const PADStatus& status) : mPort(port), mStatus(status) {}

    bool Poll() override;

    // A button that was down when saved, or is down now, reads as down and newly pressed until the next Poll.
    void RestoreButtonState() override;

    void Rumble(PADMotor command) const { PADControlMotor(mPort, command); }
    bool IsAnalog() const { return true; }

private:
    int mPort = 0;
    const PADStatus& mStatus;
};
