/*
 * Turns an SDL game controller into a PadState and passes the motor's state back to it. Open takes
 * the handle and Close gives it back, and a failed Open leaves it null. While it is null, Read
 * returns a pad at rest and SetMotor does nothing.
 */
#include "platform/input/GameController.h"

#include <utility>

namespace platform {
namespace {

using enum PadEvent::Button;

// kL and kR are not here because Read takes the triggers from their axes.
constexpr std::pair<SDL_GameControllerButton, PadEvent::Button> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, kA},
    {SDL_CONTROLLER_BUTTON_B, kB},
    {SDL_CONTROLLER_BUTTON_X, kX},
    {SDL_CONTROLLER_BUTTON_Y, kY},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kZ},
    {SDL_CONTROLLER_BUTTON_START, kStart},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kRight},
};

constexpr Uint16 kRumbleStrength = 0xC000;
// The console's motor runs until it is stopped; the host's wants a time limit.
constexpr Uint32 kRumbleMilliseconds = 60'000;

}  // namespace

void GameController::Open(int deviceIndex) { mHandle = SDL_GameControllerOpen(deviceIndex); }

// The handle is cleared as it is closed, so IsOpen turns false and the object can be opened again.
void GameController::Close() { SDL_GameControllerClose(std::exchange(mHandle, nullptr)); }

bool GameController::Is(SDL_JoystickID device) const {
    // SDL returns null for a device that is not open, which would match a closed controller
    // without the IsOpen test.
    return IsOpen() && mHandle == SDL_GameControllerFromInstanceID(device);
}

PadState GameController::Read() const {
    PadState state;
    if (!IsOpen()) return state;

    for (const auto& [source, button] : kButtons) state.SetButton(button, SDL_GameControllerGetButton(mHandle, source));
    // The host's y runs downwards.
    state.stick = {Axis(SDL_CONTROLLER_AXIS_LEFTX), -Axis(SDL_CONTROLLER_AXIS_LEFTY)};
    state.cStick = {Axis(SDL_CONTROLLER_AXIS_RIGHTX), -Axis(SDL_CONTROLLER_AXIS_RIGHTY)};
    state.triggerLeft = Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    state.triggerRight = Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    return state;
}

void GameController::SetMotor(bool running) {
    const Uint16 strength = running ? kRumbleStrength : 0;
    if (IsOpen()) SDL_GameControllerRumble(mHandle, strength, strength, kRumbleMilliseconds);
}

float GameController::Axis(SDL_GameControllerAxis axis) const {
    // A stick's lowest value is -32768, so this can fall just below -1; ToTravel in Pads.cpp
    // clamps it.
    return static_cast<float>(SDL_GameControllerGetAxis(mHandle, axis)) / SDL_JOYSTICK_AXIS_MAX;
}

}  // namespace platform
