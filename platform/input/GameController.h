#pragma once

#include <SDL_gamecontroller.h>

#include "platform/input/PadState.h"

namespace platform {

// One of the host's game controllers as a pad. While none is open it reads as a pad at rest.
class GameController {
public:
    void Open(int deviceIndex);
    void Close();
    bool IsOpen() const { return mHandle != nullptr; }
    bool Is(SDL_JoystickID device) const;

    PadState Read() const;
    void SetMotor(bool running);

private:
    float Axis(SDL_GameControllerAxis axis) const;

    SDL_GameController* mHandle = nullptr;
};

}  // namespace platform
