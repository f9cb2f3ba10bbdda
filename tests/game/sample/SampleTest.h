#pragma once

#include <string>

#include "tests/game/support/GameTest.h"

// Plays the sample disc through its screens, with the pads alone.
class SampleTest : public GameTest {
protected:
    static void Tap(int pad, const std::string& button, int framesAfter = 2) {
        Do("pad " + std::to_string(pad) + " press " + button);
        RunFrames(2);
        Do("pad " + std::to_string(pad) + " release " + button);
        RunFrames(framesAfter);
    }

    // `state` is one of game.ember's.
    bool IsIn(const std::string& state) { return Eval("gState == " + state) == 1; }

    // False if it has not come after so many seconds.
    bool RunUntil(const std::string& state, int seconds) {
        const ScriptValue wanted = Eval(state);
        for (int frame = 0; frame < seconds * kFramesPerSecond && Global("gState") != wanted; ++frame) RunFrames();
        return Global("gState") == wanted;
    }

    // Skips the movie.
    void GetToTheTitle(ConsoleEvents events = {}) {
        BootSample(events);
        DoAfter(5, "pad 1 press A");
        RunFrames();
        Do("pad 1 release A");
        RunFrames(2);
        ASSERT_TRUE(IsIn("kTitleState"));
    }

    // From the title or the result, with the line-up that is offered: a person for each pad, or one against the
    // computer. The scene before the fight is skipped.
    void GetToTheFight() {
        Tap(1, "START");
        Tap(1, "START");
        Tap(1, "START");
        ASSERT_TRUE(RunUntil("kFightState", 3));
    }

    static constexpr int kFramesPerSecond = 60;
};
