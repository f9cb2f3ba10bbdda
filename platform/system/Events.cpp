/*
 * Turns text into events, either a single action or a file with one timed action to a line. Line
 * hands out the words, and each parser takes those that belong to its kind of event, so the order
 * of the calls is the order of the words. ParseAction picks the parser by the first word and then
 * insists that nothing is left over. "120 pad 1 press A" becomes a press of button A on port 0 at
 * retrace 120.
 */
#include "platform/system/Events.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <utility>

#include "platform/Console.h"

namespace platform {
namespace {

// The words of one line, taken from left to right. A word that does not fit ends the program.
class Line {
public:
    // Without a '#', find gives npos and the whole text is kept. Line only views the text, which
    // must therefore outlive it.
    Line(std::string_view text, std::string place) : mRest(text.substr(0, text.find('#'))), mPlace(std::move(place)) {}

    bool AtEnd() const { return mRest.find_first_not_of(kBlanks) == std::string_view::npos; }

    void ExpectEnd() {
        if (!AtEnd()) Refuse("the end of the line", Word());
    }

    template <class Value>
    Value OneOf(std::initializer_list<std::pair<std::string_view, Value>> choices) {
        const std::string_view word = Word();
        std::string names;
        // The list of names grows while the search goes on, so that a word which matches none can
        // be answered with all the choices, as in "one of insert, remove".
        for (const auto& [name, value] : choices) {
            if (name == word) return value;
            names.append(names.empty() ? "one of " : ", ").append(name);
        }
        Refuse(names, word);
    }

    template <class Value>
    Value Number(const char* what, Value least, Value most) {
        const std::string_view word = Word();
        Value value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The number must fill the word: "12x" stops at the x and is refused.
        const bool whole = error == std::errc() && end == word.data() + word.size();
        // Written as "not within the range" so that "nan", which from_chars accepts for a float,
        // is refused too: each comparison with it is false.
        if (!(whole && value >= least && value <= most)) Refuse(what, word);
        return value;
    }

    // The rest of the line, which may have blanks in it.
    std::string FileName() {
        if (AtEnd()) Refuse("a file name", {});
        SkipBlanks();
        // Blanks at the end are dropped and those inside are kept: "my shot.png  # title" gives
        // "my shot.png". The name cannot contain a '#', as the line was cut there.
        return std::string(Take(mRest.find_last_not_of(kBlanks) + 1));
    }

private:
    // With '\r' among the blanks, lines that end in "\r\n" can be read as well.
    static constexpr std::string_view kBlanks = " \t\r";

    // Accepts npos as a length, which substr cuts down to what is left; SkipBlanks and Word rely
    // on this at the end of the line.
    std::string_view Take(std::size_t length) {
        const std::string_view taken = mRest.substr(0, length);
        mRest.remove_prefix(taken.size());
        return taken;
    }

    void SkipBlanks() { Take(mRest.find_first_not_of(kBlanks)); }

    // Empty at the end of the line, which Refuse reports as "nothing".
    std::string_view Word() {
        SkipBlanks();
        return Take(mRest.find_first_of(kBlanks));
    }

    [[noreturn]] void Refuse(const std::string& expected, std::string_view word) const {
        const std::string found = word.empty() ? "nothing" : '"' + std::string(word) + '"';
        Fail(ExitStatus::kBadUsage, "%s: expected %s; found %s", mPlace.c_str(), expected.c_str(), found.c_str());
    }

    std::string_view mRest;
    std::string mPlace;
};

PadEvent::Button ParseButton(Line& line) {
    using enum PadEvent::Button;
    // clang-format off
    return line.OneOf<PadEvent::Button>({{"A", kA}, {"B", kB}, {"X", kX}, {"Y", kY}, {"Z", kZ}, {"L", kL}, {"R", kR},
        {"START", kStart}, {"UP", kUp}, {"DOWN", kDown}, {"LEFT", kLeft}, {"RIGHT", kRight}});
    // clang-format on
}

float ParseAxis(Line& line) { return line.Number("a number from -1 to 1", -1.0f, 1.0f); }

Event ParsePad(Line& line) {
    using enum PadEvent::Action;
    PadEvent pad;
    pad.port = line.OneOf<int>({{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}});
    pad.action = line.OneOf<PadEvent::Action>({{"press", kPress},
                                               {"release", kRelease},
                                               {"stick", kStick},
                                               {"cstick", kCStick},
                                               {"plug", kPlug},
                                               {"unplug", kUnplug}});
    // Plugging and unplugging take no further word, and leave the button and the axes at their
    // defaults.
    if (pad.action == kPress || pad.action == kRelease) {
        pad.button = ParseButton(line);
    } else if (pad.action == kStick || pad.action == kCStick) {
        pad.x = ParseAxis(line);
        pad.y = ParseAxis(line);
    }
    return pad;
}

Event ParseCard(Line& line) {
    // Initialisers in braces are evaluated from left to right, so the slot's word is taken before
    // the other.
    return CardEvent{.slot = line.OneOf<int>({{"A", 0}, {"B", 1}}),
                     .inserted = line.OneOf<bool>({{"insert", true}, {"remove", false}})};
}

Event ParseDisc(Line& line) {
    using enum DiscEvent;
    return line.OneOf<DiscEvent>(
        {{"open", kOpen}, {"close", kClose}, {"remove", kRemove}, {"unreadable", kUnreadable}, {"fatal", kFatal}});
}

Event ParseReset(Line& line) { return ResetEvent{.down = line.OneOf<bool>({{"press", true}, {"release", false}})}; }

Event ParseScreenshot(Line& line) { return ScreenshotEvent{.path = line.FileName()}; }

Event ParseAction(Line& line) {
    const auto parse = line.OneOf<Event (*)(Line&)>({{"pad", ParsePad},
                                                     {"card", ParseCard},
                                                     {"disc", ParseDisc},
                                                     {"reset", ParseReset},
                                                     {"screenshot", ParseScreenshot}});
    Event event = parse(line);
    line.ExpectEnd();
    return event;
}

}  // namespace

Event ParseEvent(std::string_view action) {
    // There is no file to name here, so an error message quotes the action itself as the place.
    Line line(action, std::string(action));
    return ParseAction(line);
}

std::vector<TimedEvent> ReadEventsFile(const std::string& path) {
    std::ifstream file(path);
    std::vector<TimedEvent> events;
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        Line line(text, path + ':' + std::to_string(number));
        // Blank lines and those with a comment alone are skipped, but still count in the line
        // numbers of messages.
        if (line.AtEnd()) continue;
        events.push_back({.retrace = line.Number("a retrace number", 0u, UINT32_MAX), .event = ParseAction(line)});
    }
    // Reading to the end sets eof; a file that could not be opened, or failed midway, does not,
    // and ends up here.
    if (!file.eof()) Fail(ExitStatus::kBadUsage, "%s: %s", path.c_str(), std::strerror(errno));
    return events;
}

}  // namespace platform
