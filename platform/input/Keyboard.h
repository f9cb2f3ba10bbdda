#pragma once

#include <SDL_scancode.h>

#include <bitset>

#include "platform/input/PadState.h"

namespace platform {

// The host's keyboard as a pad. Keys go by their place, whatever the layout prints on them.
class Keyboard {
public:
    void SetKey(SDL_Scancode key, bool down) { mDown[key] = down; }
    PadState Read() const;

private:
    float Axis(SDL_Scancode negative, SDL_Scancode positive) const;

    std::bitset<SDL_NUM_SCANCODES> mDown;
};

}  // namespace platform
