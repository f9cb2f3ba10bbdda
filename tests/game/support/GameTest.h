#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/shell/GfEvents.h"
#include "platform/Console.h"
#include "tests/game/support/ReportLog.h"
#include "tests/game/support/ScriptValue.h"
#include "tests/support/TestDisc.h"

// One call of "OnEvent".
struct GameEvent {
    GeEvent number{};
    ScriptValues values{};

    bool operator==(const GameEvent&) const = default;
};

using GameEvents = std::vector<GameEvent>;

std::ostream& operator<<(std::ostream& stream, const GameEvent& event);

// Boots the game inside the test's process, and runs the real main loop a frame at a time on the virtual clock:
//
//     mDisc.Add("hero.mdl", model);
//     BootScript(R"(var gFrames; entry Setup() { gFrames = 0; } entry Process() { gFrames++; })");
//     Execute("GcTimer::AddTimer(7, 0.1);");
//     RunFrames(10);
//     EXPECT_EQ(Global("gFrames"), 10);
//     EXPECT_EQ(Eval("GcGame::GetLanguage()"), 1);
//     EXPECT_EQ(TakeEvents(GeEvent::kTimerExpired).at(0).values[0], 7);
//
// A process can boot only once. A reset or a panic fails the test, unless it happens inside EXPECT_EXIT, and so does
// any script error that the test has not taken.
class GameTest : public testing::Test {
protected:
    using ConsoleEvents = std::initializer_list<std::string_view>;

    ~GameTest() override;

    // Powers the console on with mDisc and mOptions, applies the events, and sets the game up: "Setup" runs, but no
    // frame yet. The script may include the sample's files, and may leave out any entry point.
    void BootScript(std::string_view script, ConsoleEvents events = {});
    void Boot(ConsoleEvents events = {}) { BootScript("", events); }
    // With the sample disc in place of mDisc, or with another disc that runs the sample's scripts.
    void BootSample(ConsoleEvents events = {}, std::string disc = SampleDisc());
    static std::string SampleDisc();

    // Takes a line of an events file without its retrace number, as in "pad 1 press A".
    static void Do(std::string_view event) { platform::ApplyEvent(event); }
    // The same, once that many more retraces have passed: for what must happen while the game waits.
    static void DoAfter(std::uint32_t retraces, std::string_view event);

    static void RunFrames(int count = 1);

    // Calls an entry point of the main script, and gives its result.
    template <class... Arguments>
    static ScriptValue Call(const char* entry, const Arguments&... arguments) {
        return CallWith(entry, {ScriptValue(arguments)...});
    }

    static ScriptValue Global(std::string_view name);

    // Both run a piece of script that sees the main script's globals, constants and functions. It has an image of its
    // own, so it cannot call the methods of script objects that the main script made: use Call for that.
    ScriptValue Execute(std::string_view statements);
    ScriptValue Eval(std::string_view expression) { return Execute("return " + std::string(expression) + ";"); }

    // Each gives what has come since it was last taken, in order.
    static GameEvents TakeEvents();
    static GameEvents TakeEvents(GeEvent number);  // drops the others
    std::vector<std::string> TakeReport() { return mReport.TakeLines(); }
    std::vector<std::string> TakeScriptErrors() { return mReport.TakeScriptErrors(); }

    TestDisc mDisc;
    platform::Options mOptions;

private:
    static ScriptValue CallWith(const char* entry, const ScriptValues& arguments);
    void Start(std::string disc, ConsoleEvents events);

    ReportLog mReport;
    std::string mScript;
};
