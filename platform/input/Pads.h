// The pads as the rest of the console and the tests see them. Ports count from 0 here, and from 1 in an events file.
#pragma once

namespace platform {

// Pad 1 is plugged in from the start. Headless, only the events file works the pads.
void AttachPads();

// Lets the host's game controllers take ports, now and as they are plugged in.
void OpenGameControllers();

struct PadMotor {
    bool running = false;
    int starts = 0;  // also counts a pulse that began and ended within one frame
};

PadMotor GetPadMotor(int port);

}  // namespace platform
