// The stand-in console as a whole: its switches and its power. For main() and for tests; the game knows none of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Display {
    kWindow,     // real clock, sound device and controllers
    kOffscreen,  // --headless
    kNone,       // --no-video
};

// The switches. An empty path means "none". The defaults suit a test: PowerOn({.disc = folder}).
struct Options {
    std::string disc{};  // holds Data/GC/; none is a blank disc
    std::string cards{};
    Display display = Display::kNone;
    std::optional<std::uint32_t> frames{};
    std::string screenshot{};
    std::string audioOut{};
    std::string events{};
    std::vector<std::string> commandLine{};  // what a reset runs again

    bool IsHeadless() const { return display != Display::kWindow; }
};

enum class ExitStatus {
    kSwitchedOff = 0,
    kFailure = 1,   // panic or unusable disc
    kBadUsage = 2,  // bad switch or events file
};

// Ends the program on --help and on a bad switch.
Options ParseOptions(int argc, const char* const* argv);

// Once in a process. Ends the program if the events file, the disc or the display is unusable.
// The arena, the virtual clock and interrupts work without it.
void PowerOn(const Options& options);

const Options& GetOptions();

// Closes the devices and ends the process, without running static destructors.
[[noreturn]] void SwitchOff(ExitStatus status = ExitStatus::kSwitchedOff);

// Reports one line and switches off.
[[noreturn, gnu::format(printf, 2, 3)]] void Fail(ExitStatus status, const char* format, ...);

// Both take a line of an events file without its retrace number, as in "pad 1 press A". A bad one ends the program.
void ApplyEvent(std::string_view action);
void ScheduleEvent(std::uint32_t retrace, std::string_view action);

// Retraces since power-on.
std::uint32_t RetraceCount();

// Waits as the game would: retraces and interrupts come meanwhile. Headless, this is how a test moves the clock.
void WaitTicks(std::uint64_t ticks);

}  // namespace platform
