#pragma once

#include "platform/system/Events.h"

union SDL_Event;

namespace platform {

// A part of the console that lives by its clock and its power: the drive, the pads, the picture, the sound, the cards.
// These calls are the hardware's own doing, and come even with interrupts disabled: game code is reached from them only
// through RaiseInterrupt.
class Device {
public:
    // The video settings are latched by now; this retrace's events and its interrupt follow.
    virtual void OnRetrace() {}

    // Every device sees every line of the events file, and everything that happens to the window.
    virtual void OnEvent(const Event&) {}
    virtual void OnHostEvent(const SDL_Event&) {}

    // While true, closing the window and --frames wait: a save is not to be cut short.
    virtual bool NeedsPower() const { return false; }

    // Devices close in the reverse order of their attachment, while the window is still there.
    virtual void OnSwitchOff() {}

protected:
    ~Device() = default;
};

// The device must last until switch-off. Attaching it again does nothing.
void Attach(Device& device);

}  // namespace platform
