#include "platform/graphics/Screen.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <algorithm>

#include "platform/Console.h"
#include "platform/graphics/Renderer.h"
#include "platform/system/Device.h"
#include "platform/system/Video.h"
#include "platform/system/Window.h"

namespace platform {
namespace {

constexpr Size kAspect{4, 3};

// Never deleted: textures and display lists may be let go until the process ends.
Renderer* sRenderer = nullptr;

Size WindowSize() {
    Size size;
    SDL_GL_GetDrawableSize(HostWindow(), &size.width, &size.height);
    return size;
}

Size PictureSizeIn(Size window) {
    const int unit = std::max(std::min(window.width / kAspect.width, window.height / kAspect.height), 1);
    return {unit * kAspect.width, unit * kAspect.height};
}

// Null while the screen is black.
const RenderTarget* ShownFrame() {
    return sRenderer && !ShownVideo().black ? sRenderer->FindFrame(ShownVideo().frameBuffer) : nullptr;
}

// A software rasteriser takes megabytes from the host's heap in every frame and gives them back. If the C library hands
// them on to the system each time, the page faults can cost ten times as much as the drawing.
void KeepFreedMemory() {
    constexpr int kMebibyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 256 * kMebibyte);
    mallopt(M_MMAP_THRESHOLD, 32 * kMebibyte);
}

void StartOpenGL() {
    KeepFreedMemory();
    if (!SDL_GL_CreateContext(HostWindow())) {
        Fail(ExitStatus::kFailure, "Cannot start OpenGL 3.3: %s (--no-video needs none)", SDL_GetError());
    }
    // The console's clock paces the game, not the monitor's.
    SDL_GL_SetSwapInterval(0);
    sRenderer = new Renderer(PictureSizeIn(WindowSize()));
}

void Present(const RenderTarget* frame) {
    const Size window = WindowSize();
    const Size picture = PictureSizeIn(window);
    sRenderer->SetResolution(picture);

    sRenderer->ReleaseRasterState();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (frame) frame->CopyTo((window.width - picture.width) / 2, (window.height - picture.height) / 2, picture);
    SDL_GL_SwapWindow(HostWindow());
}

bool IsFullScreenKey(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_RETURN &&
           (event.key.keysym.mod & KMOD_ALT);
}

void ToggleFullScreen() {
    const bool isFullScreen = SDL_GetWindowFlags(HostWindow()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(HostWindow(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SaveScreenshot(const std::string& path) {
    if (!SavePng(ShownPicture(), path)) Fail(ExitStatus::kFailure, "%s: cannot write the screenshot", path.c_str());
}

class Screen final : public Device {
public:
    // Presenting only what is new lets a slow host catch up on the retraces that it has missed.
    void OnRetrace() override {
        if (GetOptions().IsHeadless()) return;
        const Showing showing{ShownFrame(), sRenderer->CopyCount()};
        if (mPresented != showing) Present(showing.frame);
        mPresented = showing;
    }

    void OnEvent(const Event& event) override {
        if (const auto* screenshot = std::get_if<ScreenshotEvent>(&event)) SaveScreenshot(screenshot->path);
    }

    void OnHostEvent(const SDL_Event& event) override {
        if (event.type == SDL_WINDOWEVENT) mPresented.reset();
        if (IsFullScreenKey(event)) ToggleFullScreen();
    }

    void OnSwitchOff() override {
        if (!GetOptions().screenshot.empty()) SaveScreenshot(GetOptions().screenshot);
    }

private:
    struct Showing {
        const RenderTarget* frame = nullptr;
        std::uint64_t copyCount = 0;

        bool operator==(const Showing&) const = default;
    };

    std::optional<Showing> mPresented{};
};

Screen sScreen;

}  // namespace

void AttachScreen() {
    if (HostWindow()) StartOpenGL();
    Attach(sScreen);
}

Renderer* ActiveRenderer() { return sRenderer; }

Image ShownPicture() {
    const RenderTarget* frame = ShownFrame();
    Image picture = frame ? frame->Read() : Image(kScreenSize.width, kScreenSize.height);
    for (GXColor& pixel : picture.pixels) pixel.alpha = kOpaqueBlack.alpha;
    return picture;
}

}  // namespace platform
