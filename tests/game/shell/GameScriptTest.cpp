/*
 * Checks the traffic between the game's shell and its script: entries that the shell calls, native
 * functions that the script calls, and the events, input and timers that reach it. A test boots
 * with or without a script text of its own, acts on the pads or runs a line of script, and lets
 * frames pass. It then reads script globals, taken events or collected errors. Pad actions and
 * timers show their effect only in the frames that follow, so the number of frames run is part of
 * what is checked.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/foundation/files/SfFile.h"
#include "engine/foundation/registry/SfContextManager.h"
#include "engine/script/libraries/SfOSIExtController.h"
#include "game/shell/GfFrameClock.h"
#include "game/shell/GfGame.h"
#include "platform/OS.h"
#include "platform/input/Pads.h"
#include "tests/game/support/GameTest.h"
#include "tools/archive/UfsWriter.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using GameScript = GameTest;

// A Setup that ran again would put gFrames back to 0, and the count would not reach 3. The step
// handed to Process is the true one, which goes on in pause while gDeltaTime falls behind it.
TEST_F(GameScript, SetupRunsOnceAndProcessEveryFrameEvenInPause) {
    BootScript(R"(
        var gFrames, gArguments;
        entry Setup() { gFrames = 0; }
        entry Process(time, step, zero) { gFrames++; gArguments = [time, step, zero]; })");
    Execute("GcGame::SetPause(true);");
    RunFrames(3);
    EXPECT_EQ(Global("gFrames"), 3);
    EXPECT_GT(gTrueDeltaTime, gDeltaTime);
    EXPECT_THAT(Global("gArguments").Elements(), ElementsAre(gCurrentTime, gTrueDeltaTime, 0));
}

TEST_F(GameScript, SetUpLeavesContextsAndAxes) {
    Boot();
    EXPECT_EQ(ScContextManager::GetContextProvider(ScIdentifier("evCP"), false)->GetCurrent(), ScIdentifier("evIn"));
    EXPECT_EQ(ScContextManager::GetContextProvider(ScIdentifier("scrP"), false)->GetCurrent(), ScIdentifier("scrp"));
    EXPECT_EQ(GcGame::sRotateToGame[2][1], 1);
    EXPECT_EQ(GcGame::sRotateToMax[2][1], -1);
    // This is the cosine of a quarter turn in single precision, where half of pi is not exact. The
    // tolerance is small enough to tell it from a plain 0.
    EXPECT_NEAR(GcGame::sRotateToMax[1][1], -4.37e-8, 1e-10);
}

TEST_F(GameScript, ErrorsAreKeptApartFromTheReport) {
    BootScript("entry Echo(value) { return value; }");
    EXPECT_EQ(Call("Echo", "text"), "text");
    // Neither failure stops the test: the unknown native function and the missing entry each leave
    // one error, kept in the order of the calls.
    Execute("GcGame::NoSuchFunction();");
    Call("Missing");
    EXPECT_THAT(TakeScriptErrors(), ElementsAre(HasSubstr("OSI Error"), HasSubstr("Missing")));
}

TEST_F(GameScript, ServicesReachTheConsole) {
    mDisc.AddLoose("A.UFS", tools::UfsWriter().Add("inside", "").Build());
    Boot({"pad 2 plug", "pad 2 press A"});
    RunFrames();
    // Pad 2 has index 1 and A has code 6. 257 reaches the same pad, since its low byte is 1, and
    // so reads 255, fully pressed. Button 7 is not pressed, index 2 has no pad, and -1 is answered
    // with 0.
    EXPECT_THAT(Eval("[GcGame::HasController('cnt2'), GcGame::HasController('cnt3'), GcGame::HasController('none'),"
                     " GcGame::GetControllerButtonValue(257, 6), GcGame::GetControllerButtonValue(1, 7),"
                     " GcGame::GetControllerButtonValue(2, 6), GcGame::IsControllerConnected(-1)]")
                    .Elements(),
                ElementsAre(1, 0, 0, 255, 0, 0, 0));

    // A step is a cycle of the bus, four to a tick.
    for (const std::int32_t steps : {4'000'000, 2'000'000'000}) {
        // The call returns only when the rumble is over: 4,000,000 steps last 1,000,000 ticks,
        // with a fifth of a second to spare. The unsigned difference stays right if the tick
        // counter wraps in between.
        const std::uint32_t before = OSGetTick();
        Execute("GcGame::RumbleController(1, 0, 0, " + std::to_string(steps) + ");");
        const std::uint32_t ticks = OSGetTick() - before;
        EXPECT_GE(ticks, steps / 4u);
        EXPECT_LT(ticks, steps / 4u + kOSTicksPerSecond / 5);
        EXPECT_FALSE(platform::GetPadMotor(1).running);
    }
    // Each of the two calls started the motor once.
    EXPECT_EQ(platform::GetPadMotor(1).starts, 2);

    Execute(R"(GcGame::UFSFilePreLoad("A.UFS");)");
    EXPECT_TRUE(FileExists("inside"));
    Execute(R"(GcGame::UFSFileRelease("A.UFS");)");
    EXPECT_FALSE(FileExists("inside"));

    for (const auto& [locale, language] : {std::pair("de", 4), {"fr", 2}, {"es", 3}, {"it", 5}, {"nl", 1}}) {
        // The language follows the environment at each call; a value kept from boot would be the
        // same for all five.
        setenv("LC_ALL", locale, true);
        EXPECT_EQ(Eval("GcGame::GetLanguage()"), language) << locale;
    }
}

TEST_F(GameScript, FunctionsWithLittleToDoAreStillBound) {
    Boot();
    for (const std::string name : {"GetFPS", "GetCheatFlag", "CountControllers", "GetTotalFreeMemory",
                                   "MemCardOpenChannels", "GetTotalFreeBlocks", "GetLargestBlock", "PAL60HzSupport"}) {
        EXPECT_EQ(Eval("GcGame::" + name + "()"), 0) << name;
    }
    Execute(R"(GcGame::PrintCacheReport(); GcGame::EnableModelCache(1); GcGame::ScanForGameObject("a");
               GcGame::EnablePAL60Hz(1); GcGame::SetAttractMode(256); GcGame::LoadAllAnimationWithCharacterInit(256);)");
    EXPECT_THAT(TakeScriptErrors(), IsEmpty());
    // The low byte of 256 is 0, so both flags are set only if the whole number is looked at.
    EXPECT_TRUE(GcGame::sAttractModeActive);
    EXPECT_TRUE(GcGame::mLoadAllAnimations);
}

// Four frames are enough for a lost pad to be reported otherwise. The event is kept, not dropped:
// it arrives in the first frame after the loading screen, with index 1 for pad 2.
TEST_F(GameScript, LoadingScreenHoldsBackPadEvents) {
    Boot({"pad 2 plug"});
    GcGame::sLoadingScreenActive = true;
    Do("pad 2 unplug");
    RunFrames(4);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    GcGame::sLoadingScreenActive = false;
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre(GameEvent{GeEvent(29), {1}}));
}

TEST_F(GameScript, HearsOfPadsComingAndGoing) {
    Boot({"pad 2 plug"});
    const std::pair<const char*, GameEvent> steps[] = {
        {"pad 2 unplug", {GeEvent(29), {1}}},
        {"pad 2 plug", {GeEvent(30), {1}}},
        {"pad 4 plug", {GeEvent(30), {ScIdentifier("Ncnt")}}},
    };
    for (const auto& [action, event] : steps) {
        Do(action);
        RunFrames();
        // The news takes more than one frame and at most four. Event 29 tells of a lost pad and 30
        // of one that came. Pad 4, which was not there at boot, is named by an identifier in place
        // of an index.
        EXPECT_THAT(TakeEvents(), IsEmpty()) << action;
        RunFrames(3);
        EXPECT_THAT(TakeEvents(), ElementsAre(event)) << action;
    }
    // Pads 1, 2 and 4 are plugged now. Index 2 is connected although pad 3 never was, so the
    // indices follow the pads that are present, not the sockets.
    EXPECT_EQ(Execute("GcGame::ReinitializeControllers(); return GcGame::IsControllerConnected(2);"), 1);
}

class ScriptInput : public GameTest {
protected:
    // The script writes down every call to Input. Sticks pass floats for x and y and are kept with
    // five values, buttons with three.
    void SetUp() override {
        BootScript(R"(
            var gInput;
            entry Setup() { gInput = []; }
            entry Input(pad, code, kind, x, y) {
                append(gInput, x is float ? [pad, code, kind, x, y] : [pad, code, kind]);
            })",
                   {"pad 2 plug"});
    }

    // Each action is followed by one frame, in which the script must hear exactly these calls.
    void Expect(std::string_view action, const std::vector<ScriptValues>& calls) {
        // Setup empties the list after the action and before the frame, so that calls from earlier
        // frames are not counted.
        if (!action.empty()) Do(action);
        Call("Setup");
        RunFrames();
        ScriptValues expected;
        for (const ScriptValues& call : calls) expected.push_back(ScriptValue::Array(call));
        EXPECT_EQ(Global("gInput").Elements(), expected) << action;
    }
};

// Kind 2 is a press, 4 is held and 1 a release. A button reports its press and its first hold in
// the same frame. Where two pads are busy, the calls here go by button code, A's 6 before Z's 11,
// not by pad.
TEST_F(ScriptInput, ButtonIsPressedHeldAndReleased) {
    Expect("pad 2 press A", {{1, 6, 2}, {1, 6, 4}});
    Expect("pad 1 press Z", {{1, 6, 4}, {0, 11, 2}, {0, 11, 4}});
    Expect("pad 2 release A", {{1, 6, 1}, {0, 11, 4}});
    Expect("pad 1 unplug", {{0, 11, 1}});  // it reads as at rest for the frame before it counts as lost
    Expect("", {});
}

// Half way is too little to count as a direction. Unlike a button, a stick reports its first hold
// a frame after the press. On a change the old direction is released, with zeros, before the new
// one is pressed. Pulled down, -1 on the pad comes out as 1, and x rests one step of 128 beside
// the centre.
TEST_F(ScriptInput, StickReportsEachDirection) {
    Expect("pad 1 stick 0.5 0", {});
    Expect("pad 1 stick 1 0", {{0, 20, 2, 1.0f, 0.0f}});
    Expect("", {{0, 20, 4, 1.0f, 0.0f}});
    Expect("pad 1 stick -1 0", {{0, 20, 1, 0.0f, 0.0f}, {0, 21, 2, -1.0f, 0.0f}});
    Expect("pad 1 stick 0 -1", {{0, 21, 1, 0.0f, 0.0f}, {0, 23, 2, -1.0f / 128, 1.0f}});
    Expect("pad 1 stick 0 0", {{0, 23, 1, 0.0f, 0.0f}});
    Expect("", {});
}

// The same two kinds of button press are made in both lines; in this context B stays silent and
// START is still heard.
TEST_F(ScriptInput, ContextFourLeavesOnlyStart) {
    Execute("GcGame::SetScriptControllerContext(4);");
    Expect("pad 1 press B", {});
    Expect("pad 1 press START", {{0, 15, 2}, {0, 15, 4}});
}

TEST_F(ScriptInput, ListHolds300Definitions) {
    ScSLOSIController controller;
    controller.Init(GcGame::sVM.Get(), "Input");
    // One definition more than the list holds: the last is dropped, and the others go on working.
    for (int i = 0; i < 301; ++i) {
        controller.AddInputEvent({.input = 4, .mask = 1, .controller = 1, .kinds = SeInputKind::kHeld});
    }
    Do("pad 1 press B");
    Do("pad 2 press B");
    RunFrames();
    // The game's own controller has reported during the frame. Its calls are cleared away so that
    // only those of the local controller are counted.
    Call("Setup");
    controller.ProcessInput();
    EXPECT_EQ(Eval("len(gInput)"), 300);
}

class ScriptTimers : public GameTest {
protected:
    static ScriptValues ValuesFiredIn(int frames) {
        RunFrames(frames);
        ScriptValues values;
        for (const GameEvent& event : TakeEvents(GeEvent(19))) values.push_back(event.values.at(0));
        return values;
    }
};

// KillTimer(5) takes away both timers that were added under 5. The one left needs 0.12 seconds. It
// has not fired after two frames, and 30 paused frames, far longer than its delay, do not bring it
// nearer. It fires in the first frame after the pause.
TEST_F(ScriptTimers, FireOnceAfterTheirDelayAndStandStillInPause) {
    Boot();
    Execute(R"(GcGame::SetFixedFrameRate(20); GcTimer::AddTimer([1, 2], 0.12);
               GcTimer::AddTimer(1, 0, 5); GcTimer::AddTimer(2, 0.1, 5); GcTimer::KillTimer(5);)");
    EXPECT_THAT(ValuesFiredIn(2), IsEmpty());
    GcGame::SetPause(true);
    EXPECT_THAT(ValuesFiredIn(30), IsEmpty());
    GcGame::SetPause(false);
    RunFrames();
    // Besides its own value, the event carries the game time at which the timer fired.
    EXPECT_THAT(TakeEvents(), ElementsAre(GameEvent{GeEvent(19), {ScriptValue::Array({1, 2}), gCurrentTime}}));
    EXPECT_THAT(ValuesFiredIn(10), IsEmpty());
}

TEST_F(ScriptTimers, HandlerMayAddAndKill) {
    BootScript(R"(
        include "events.ember";
        entry Setup() {
            GcTimer::AddTimer("first", 0);
            GcTimer::AddTimer("kill" + "ed", 0, 7);
            GcTimer::AddTimer("second", -1);
        }
        entry OnEvent(event, value) {
            if (event != kTimerExpired || value != "first") return;
            GcTimer::AddTimer("added", 0);
            GcTimer::AddTimer("added and " + "killed", 0, 7);
            GcTimer::KillTimer(7);
        })");
    // A delay of -1 is over at once, like 0. While "first" is handled, KillTimer(7) removes the
    // waiting timer from Setup as well as the one just added under 7. "added" has no delay either,
    // yet it waits for a later frame.
    EXPECT_THAT(ValuesFiredIn(1), ElementsAre("first", "second"));
    EXPECT_THAT(ValuesFiredIn(5), ElementsAre("added"));
}

}  // namespace
