// The sample in the hands of someone who presses anything, plugs pads in and out, and takes the card out.

#include <random>
#include <string>

#include "tests/game/sample/SampleTest.h"
#include "tests/support/Build.h"

namespace {

constexpr int kMinutes = kSanitized ? 1 : 4;

class RandomPlay : public SampleTest {
protected:
    // One thing that a person might do at the console, now and then.
    std::string Pick() {
        static const char* const kButtons[] = {"A", "B",     "X",  "Y",    "Z",    "L",
                                               "R", "START", "UP", "DOWN", "LEFT", "RIGHT"};
        const std::string pad = "pad " + std::to_string(1 + mRandom() % 4);
        switch (mRandom() % 16) {
        case 0: return pad + (mRandom() % 2 ? " plug" : " unplug");
        case 1: return mRandom() % 2 ? "card A remove" : "card A insert";
        case 2: {
            // The game waits inside the frame until the lid is closed again.
            DoAfter(1 + mRandom() % (3 * kFramesPerSecond), "disc close");
            return "disc open";
        }
        case 3: {
            const float x = static_cast<float>(mRandom() % 21) / 10 - 1;
            const float y = static_cast<float>(mRandom() % 21) / 10 - 1;
            return pad + (mRandom() % 2 ? " stick " : " cstick ") + std::to_string(x) + ' ' + std::to_string(y);
        }
        default: break;
        }
        return pad + (mRandom() % 2 ? " press " : " release ") + kButtons[mRandom() % std::size(kButtons)];
    }

    std::mt19937 mRandom{7};
};

TEST_F(RandomPlay, AnythingAtAnyMomentLeavesTheGameRunning) {
    GetToTheTitle({"pad 2 plug"});
    const ScriptValue fight = Eval("kFightState");
    int secondsFought = 0;
    for (int frame = 0; frame < kMinutes * 60 * kFramesPerSecond; ++frame) {
        if (mRandom() % 16 == 0) Do(Pick());  // a few things a second
        RunFrames();
        if (frame % kFramesPerSecond == 0 && Global("gState") == fight) ++secondsFought;
        TakeEvents();
    }
    Do("card A insert");
    RunFrames(kFramesPerSecond);
    EXPECT_GT(secondsFought, 0) << "the presses never led to a fight";
}

}  // namespace
