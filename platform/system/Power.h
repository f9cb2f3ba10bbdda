// What the console's own parts ask of the console as a whole.
#pragma once

union SDL_Event;

namespace platform {

// Everything that happens at a vertical retrace. The clock calls it.
void Retrace();

// Hands an event of the window to the devices.
void DispatchHostEvent(const SDL_Event& event);

// Switches off at the first retrace at which no device needs the power.
void RequestSwitchOff();

// Closes the devices and runs the same command line again, in place of this process.
[[noreturn]] void Restart();

}  // namespace platform
