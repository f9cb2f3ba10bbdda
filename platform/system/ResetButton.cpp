#include "platform/system/ResetButton.h"

#include <SDL_events.h>

#include <utility>

#include "platform/Console.h"
#include "platform/system/Clock.h"
#include "platform/system/Device.h"
#include "platform/system/Power.h"

namespace platform {
namespace {

constexpr SDL_Scancode kResetKey = SDL_SCANCODE_F5;

class ResetButton final : public Device {
public:
    // A press that was over before the game looked still reads as down, once.
    bool Read() { return std::exchange(mPressUnseen, false) || mDown; }

    void OnEvent(const Event& event) override {
        if (const auto* reset = std::get_if<ResetEvent>(&event)) Set(reset->down);
    }

    void OnHostEvent(const SDL_Event& event) override {
        const bool isKey = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
        if (isKey && event.key.keysym.scancode == kResetKey) Set(event.type == SDL_KEYDOWN);
    }

private:
    void Set(bool down) {
        mDown = down;
        if (down) mPressUnseen = true;
    }

    bool mDown = false;
    bool mPressUnseen = false;
};

ResetButton sButton;

}  // namespace

void AttachResetButton() { Attach(sButton); }

}  // namespace platform

bool OSGetResetButtonState() {
    platform::ServeDue();
    return platform::sButton.Read();
}

// Both kinds of reset are the same to us: there is no boot program for the hot one to go through.
void OSResetSystem(OSResetKind, bool toMenu) {
    if (toMenu || platform::GetOptions().IsHeadless()) platform::SwitchOff();
    platform::Restart();
}
