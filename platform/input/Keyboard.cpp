/*
 * Remembers which keys are down, as SetKey reports them, and builds a PadState from them on each
 * Read, with buttons from a table and sticks from pairs of keys.
 */
#include "platform/input/Keyboard.h"

#include <utility>

namespace platform {
namespace {

using enum PadEvent::Button;

// README.md lists the keys: keep it in step.
constexpr std::pair<SDL_Scancode, PadEvent::Button> kButtonKeys[] = {
    {SDL_SCANCODE_J, kA},   {SDL_SCANCODE_K, kB},       {SDL_SCANCODE_L, kX},       {SDL_SCANCODE_I, kY},
    {SDL_SCANCODE_U, kZ},   {SDL_SCANCODE_Q, kL},       {SDL_SCANCODE_E, kR},       {SDL_SCANCODE_RETURN, kStart},
    {SDL_SCANCODE_UP, kUp}, {SDL_SCANCODE_DOWN, kDown}, {SDL_SCANCODE_LEFT, kLeft}, {SDL_SCANCODE_RIGHT, kRight},
};

}  // namespace

PadState Keyboard::Read() const {
    PadState state;
    // kL and kR end up as a trigger at 0 or 1, not as button bits.
    for (const auto& [key, button] : kButtonKeys) state.SetButton(button, mDown[key]);
    state.stick = {Axis(SDL_SCANCODE_A, SDL_SCANCODE_D), Axis(SDL_SCANCODE_S, SDL_SCANCODE_W)};
    state.cStick = {Axis(SDL_SCANCODE_F, SDL_SCANCODE_H), Axis(SDL_SCANCODE_G, SDL_SCANCODE_T)};
    return state;
}

float Keyboard::Axis(SDL_Scancode negative, SDL_Scancode positive) const {
    // Opposite keys held together cancel out, 1 - 1 = 0; the negative key alone gives -1.
    return static_cast<float>(mDown[positive] - mDown[negative]);
}

}  // namespace platform
