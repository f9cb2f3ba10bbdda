/*
 * Builds the Options from the command line. The defaults are filled in first and the parser writes
 * over those whose switch is given. Asking for help or giving a bad switch ends the program here,
 * so a caller that gets Options back can rely on a complete parse.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/Console.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path SampleDisc() {
    std::error_code ignored;
    // If the link cannot be read the path is empty, and the result is "disc" in the working
    // directory.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "disc";
}

// The XDG base directory rules: a variable that is not an absolute path does not count.
fs::path UserDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) return data;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

}  // namespace

Options ParseOptions(int argc, const char* const* argv) {
    // The whole command line is kept, program name included, because Restart runs it again.
    Options options{.disc = SampleDisc(), .cards = UserDataFolder() / "emberquillon", .commandLine{argv, argv + argc}};
    bool headless = false;
    bool noVideo = false;
    std::uint32_t frames = 0;

    CLI::App app("Emberquillon, on its stand-in console.", "emberquillon");
    const auto addPath = [&app](const char* name, const char* kind, std::string& path, const char* help) {
        // A validator reports an error by returning text, and an empty string means that the value
        // is fine. Empty paths are refused since elsewhere they have a meaning of their own: no
        // events file, or a blank disc.
        const auto notEmpty = [](const std::string& text) { return text.empty() ? "the path is empty" : ""; };
        app.add_option(name, path, help)->option_text(kind)->check(notEmpty);
    };
    addPath("--disc", "DIR", options.disc, "The folder that holds Data/GC/ (default: the sample disc)");
    addPath("--cards", "DIR", options.cards, "The memory cards, DIR/A/ and DIR/B/ (default: in your data folder)");
    app.add_flag("--headless", headless, "No window, no sound device, a virtual clock, pad 1 plugged in");
    app.add_flag("--no-video", noVideo, "As --headless, and nothing is drawn");
    app.add_option("--frames", frames, "Switch off after N retraces")
        ->option_text("N")
        ->check(CLI::Range(1u, std::numeric_limits<std::uint32_t>::max()));
    addPath("--screenshot", "FILE", options.screenshot, "Save the last picture shown, as PNG");
    addPath("--audio-out", "FILE", options.audioOut, "Save all that was heard, as 16-bit stereo WAV");
    addPath("--events", "FILE", options.events, "What a person does at the console, a line each, by retrace number");

    try {
        // CallForHelp derives from ParseError, so its handler has to stand first, or help would be
        // reported as bad usage.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        SwitchOff();
    } catch (const CLI::ParseError& error) {
        Fail(ExitStatus::kBadUsage, "%s (--help lists the switches)", error.what());
    }

    // --no-video wins if both switches are given.
    options.display = noVideo ? Display::kNone : headless ? Display::kOffscreen : Display::kWindow;
    // Zero can only mean that --frames was not given, as its range starts at 1.
    if (frames != 0) options.frames = frames;
    return options;
}

}  // namespace platform
