// The events file: what a person does at the console, by retrace number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

struct PadEvent {
    enum class Action { kPress, kRelease, kStick, kCStick, kPlug, kUnplug };
    enum class Button { kA, kB, kX, kY, kZ, kL, kR, kStart, kUp, kDown, kLeft, kRight };

    int port = 0;  // 0 to 3
    Action action = Action::kPlug;
    Button button = Button::kA;
    float x = 0;  // -1 to 1, right
    float y = 0;  // -1 to 1, up
};

struct CardEvent {
    int slot = 0;  // 0 is A, 1 is B
    bool inserted = false;
};

enum class DiscEvent { kOpen, kClose, kRemove, kUnreadable, kFatal };

struct ResetEvent {
    bool down = false;
};

struct ScreenshotEvent {
    std::string path{};
};

using Event = std::variant<PadEvent, CardEvent, DiscEvent, ResetEvent, ScreenshotEvent>;

struct TimedEvent {
    std::uint32_t retrace = 0;
    Event event{};
};

// Both end the program on a fault, with a line that says where it is.
Event ParseEvent(std::string_view action);
std::vector<TimedEvent> ReadEventsFile(const std::string& path);

}  // namespace platform
