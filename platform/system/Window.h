// The host's window, and SDL's lifetime.
#pragma once

#include "platform/Console.h"

struct SDL_Window;

namespace platform {

// Starts SDL's video and makes a window fit for an OpenGL 3.3 core context: a hidden one for Display::kOffscreen, and
// none for Display::kNone. Devices start the other parts of SDL that they need.
void OpenWindow(Display display);
void CloseWindow();

// Null with Display::kNone.
SDL_Window* HostWindow();

// Hands what has happened to the window to the devices.
void PumpHostEvents();

}  // namespace platform
