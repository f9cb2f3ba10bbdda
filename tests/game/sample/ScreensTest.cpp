// The sample's screens, and the ways between them.

#include <gmock/gmock.h>

#include "game/characters/director/GfCharacterDirector.h"
#include "game/presentation/hud/GfHudDirector.h"
#include "game/shell/GfGame.h"
#include "tests/game/sample/SampleTest.h"

namespace {

using testing::ElementsAre;

// SampleTest's helpers bring each test to a known screen by pad presses alone; afterwards the
// tests read the script's globals and the game's static state. Scenery counts are compared within
// one test, never with fixed totals from another.
class SampleScreens : public SampleTest {
protected:
    // What the screen has put on the HUD and into the world, once the curtain has lifted.
    static auto CountScenery() {
        // Counting moves the game on by 30 frames, so it takes its share of any delay that a test
        // measures.
        RunFrames(kFramesPerSecond / 2);
        return std::tuple(GcHudDirector::sMainHudNode->GetChildren().size(), GcCharacterDirector::sAllCharacters.size(),
                          GcCharacterDirector::mNumHumans);
    }
};

TEST_F(SampleScreens, LeadFromTheTitleToTheResultAndBack) {
    GetToTheTitle({"pad 2 plug"});
    const auto atFirst = CountScenery();

    Tap(1, "START");
    // Pad 2 has not pressed A yet, so its START must leave the selection open. After A the same
    // button goes on.
    for (const char* button : {"RIGHT", "UP", "START"}) Tap(2, button);
    EXPECT_TRUE(IsIn("kSelectState")) << "one fighter is too few";
    Tap(2, "A");
    Tap(2, "START");
    // GetToTheFight would skip the scene with its third START. Here nobody presses it, so the
    // scene needs up to 6 seconds, 360 frames.
    ASSERT_TRUE(RunUntil("kFightState", 6)) << "the scene before the fight runs to its end";
    EXPECT_EQ(Eval("len(gFight.fighters)"), 2);

    // With one point of health left, a single hit by pad 2 decides the fight. Its stick is held to
    // the left for 35 frames to close the distance, then let go before the B. The win lands at
    // index 1 of gWins, the place of pad 2.
    Execute("gFight.fighters[0].health = 1;");
    Do("pad 2 stick -1 0");
    RunFrames(35);
    Do("pad 2 stick 0 0");
    Tap(2, "B");
    ASSERT_TRUE(RunUntil("kResultState", 8));
    EXPECT_THAT(Global("gWins").Elements(), ElementsAre(0, 1, 0, 0));

    RunFrames(kFramesPerSecond);
    Tap(1, "B");
    EXPECT_TRUE(IsIn("kTitleState"));
    const auto [hud, characters, humans] = atFirst;
    EXPECT_EQ(CountScenery(), std::tuple(hud + 1, characters, humans)) << "the title now shows the win";
}

TEST_F(SampleScreens, StartCutsTheSceneBeforeTheFightShortAndItEndsOnce) {
    GetToTheTitle();
    Tap(1, "START");
    Tap(1, "START");
    ASSERT_TRUE(IsIn("kOpeningState"));
    RunFrames(kFramesPerSecond);
    EXPECT_EQ(GcHudDirector::sMainHudNode->GetChildren().size(), 6 + 2) << "the letterbox, a face and words alone";

    Tap(1, "START");
    Tap(1, "START");  // changes nothing
    // Each Tap takes 4 frames, so two taps and these 48 frames end 56 frames after the first
    // press, just short of the second that the fade takes. The next 12 make 68, just past it.
    RunFrames(kFramesPerSecond - 12);
    EXPECT_TRUE(IsIn("kOpeningState")) << "everything fades out in a second";
    EXPECT_TRUE(TakeEvents(GeEvent::kCinematicEnded).empty());
    RunFrames(12);
    EXPECT_EQ(TakeEvents(GeEvent::kCinematicEnded).size(), 1);
    EXPECT_TRUE(IsIn("kFightState"));
}

TEST_F(SampleScreens, StartOrALostPadPausesAndGivingUpLeavesNothingBehind) {
    GetToTheTitle({"pad 2 plug"});
    const auto atFirst = CountScenery();
    GetToTheFight();
    // The second START resumes the game, so the pause that is checked after the loop can come from
    // the lost pad alone.
    for (const bool paused : {true, false}) {
        Tap(1, "START");
        EXPECT_EQ(GcGame::GetPause(), paused);
    }
    Do("pad 2 unplug");
    RunFrames(6);
    EXPECT_TRUE(GcGame::GetPause());

    Tap(1, "Z");
    EXPECT_TRUE(IsIn("kTitleState"));
    EXPECT_FALSE(GcGame::GetPause());
    EXPECT_EQ(CountScenery(), atFirst);
}

TEST_F(SampleScreens, LeftAloneTheTitleShowsAFightUntilAButtonIsPressed) {
    GetToTheTitle();
    // RunUntil gives up after 14 seconds, 840 frames, and the next call allows 120 more. The
    // demonstration must therefore begin between 14 and 16 seconds.
    EXPECT_FALSE(RunUntil("kAttractState", 14));
    ASSERT_TRUE(RunUntil("kAttractState", 2));
    EXPECT_EQ(GcCharacterDirector::mNumHumans, 4u);
    Tap(1, "X");
    EXPECT_TRUE(IsIn("kTitleState"));
}

TEST_F(SampleScreens, TheDemonstrationGoesBackToTheTitleByItselfAndComesAgain) {
    GetToTheTitle();
    // Two rounds show that the wait starts anew each time the title returns. The 121 seconds are
    // the two minutes of the longest fight and one to spare.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(RunUntil("kAttractState", 16)) << round;
        ASSERT_TRUE(RunUntil("kTitleState", 121)) << "the fight ends, or two minutes do";
    }
    EXPECT_FALSE(RunUntil("kAttractState", 14));
    EXPECT_TRUE(RunUntil("kAttractState", 2));
}

}  // namespace
