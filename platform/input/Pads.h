// The pads as the rest of the console sees them. Ports count from 0 here, and from 1 in an events file.
#pragma once

#include <optional>
#include <string_view>

union SDL_Event;

namespace platform {

enum class PadButton { kA, kB, kX, kY, kZ, kL, kR, kStart, kUp, kDown, kLeft, kRight };

// One thing that a person does to a pad.
struct PadAction {
    enum class Kind { kPlug, kUnplug, kPress, kRelease, kStick, kCStick };

    int port = 0;
    Kind kind = Kind::kPlug;
    PadButton button = PadButton::kA;  // kPress, kRelease
    float x = 0, y = 0;                // kStick, kCStick
};

// Takes what follows the word "pad" on a line of an events file: "1 press A", "2 stick 1 0", "2 plug".
std::optional<PadAction> ParsePadAction(std::string_view text);
void ApplyPadAction(const PadAction& action);

// Lets the host's keyboard and game controllers work the pads. Until then only actions do, and pad 1 is plugged in.
void OpenHostPads();
// Takes every event of the host, and ignores those that do not concern the pads.
void HandlePadEvent(const SDL_Event& event);

struct PadMotor {
    bool running = false;
    int starts = 0;  // also counts a pulse that began and ended within one frame
};

PadMotor GetPadMotor(int port);

}  // namespace platform
