/*
 * Ties SDL's video, its one window and its event queue to the console's life. OpenWindow starts
 * the video driver before it makes the window, and with Display::kNone it does neither.
 * PumpHostEvents then empties the queue into the devices until CloseWindow ends SDL altogether.
 */
#include "platform/system/Window.h"

#include <SDL.h>

#include <utility>

#include "platform/system/Power.h"

namespace platform {
namespace {

constexpr const char* kTitle = "Emberquillon";
constexpr SDL_Point kConsoleSize = {640, 480};
constexpr SDL_Point kFirstWindowSize = {960, 720};

SDL_Window* sWindow = nullptr;

[[noreturn]] void FailToOpen(const char* reason) {
    Fail(ExitStatus::kFailure, "Cannot open the display: %s (--no-video needs none)", reason);
}

void StartVideo(bool offscreen) {
    // The override priority beats a driver named in the environment. It also leaves the hint set,
    // so the test for a fallback below does not mistake the offscreen driver asked for here for
    // one SDL chose.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());

    // Finding no display, SDL falls back on its offscreen driver, and the game would run unseen for ever.
    const bool fellBack =
        !SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
    if (fellBack) FailToOpen("there is no desktop");
}

}  // namespace

void OpenWindow(Display display) {
    if (display == Display::kNone) return;
    const bool offscreen = display == Display::kOffscreen;
    StartVideo(offscreen);

    // SDL reads these attributes when it makes an OpenGL window, so they have to come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);

    const SDL_Point size = offscreen ? kConsoleSize : kFirstWindowSize;
    const Uint32 flags = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    sWindow = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | flags);
    if (!sWindow) FailToOpen(SDL_GetError());

    // The keys are a pad's buttons: no input method is to take them for text.
    SDL_StopTextInput();
}

void CloseWindow() {
    // Emptying the pointer makes HostWindow return null and PumpHostEvents do nothing from here
    // on.
    if (sWindow) SDL_DestroyWindow(std::exchange(sWindow, nullptr));
    SDL_Quit();
}

SDL_Window* HostWindow() { return sWindow; }

void PumpHostEvents() {
    if (!sWindow) return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) RequestSwitchOff();
        DispatchHostEvent(event);
    }
}

}  // namespace platform
