// The sample's fight, played with the pads.

#include "game/characters/GfCharacter.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/shell/GfInputStates.h"
#include "tests/game/sample/SampleTest.h"

namespace {

class SampleFight : public SampleTest {
protected:
    void SetUp() override {
        GetToTheTitle({"pad 2 plug"});
        GetToTheFight();
        RunFrames(20);
    }

    static GcCharacter& Player(int number) {
        return *GcCharacterDirector::Get(ScIdentifier(kControllerOne + number - 1));
    }

    static std::string MoveOf(int player) { return Player(player).mMoveInterpreter->GetCurrentMove().id.AsString(); }

    ScriptValue HealthOf(int player) { return Eval("gFight.fighters[" + std::to_string(player - 1) + "].health"); }

    static void FaceOff(float distance) {
        for (const int player : {1, 2}) {
            const float side = player == 1 ? -1 : 1;
            Player(player).SetOrientation(-90 * side);
            Player(player).MoveToPosition({side * distance / 2, 0, 0});
        }
        RunFrames(2);
    }

    static constexpr int kFramesToGetUp = 150;
};

TEST_F(SampleFight, EachWayOfAttackingTakesItsToll) {
    Do("pad 1 stick 1 0");
    RunFrames(35);
    Do("pad 1 stick 0 0");
    for (int press = 0; press < 3; ++press) Tap(1, "A", 12);
    RunFrames(kFramesToGetUp);
    EXPECT_EQ(HealthOf(2), 100 - 4 - 5 - 8) << "the combo";

    FaceOff(100);
    Do("pad 2 press R");
    Tap(1, "B", 70);
    EXPECT_EQ(HealthOf(2), 83) << "a blocked cut";

    FaceOff(100);
    Tap(1, "X", kFramesToGetUp);
    EXPECT_EQ(HealthOf(2), 83 - 14) << "a grab through the block";

    FaceOff(100);
    Tap(1, "A", 0);
    Tap(2, "A", kFramesToGetUp);
    EXPECT_EQ(HealthOf(1), 100 - 14) << "a counter";
    Do("pad 2 release R");

    FaceOff(400);
    GcCharacterDirector::Get(GrObjectKey(ScIdentifier("crat")))->MoveToPosition({-120, 0, 0});
    RunFrames(2);
    Tap(1, "X", 50);
    Tap(1, "A", kFramesToGetUp);
    EXPECT_EQ(HealthOf(2), 69 - 15) << "a crate";
    EXPECT_EQ(MoveOf(1), "idle");
    EXPECT_EQ(MoveOf(2), "idle");
}

TEST_F(SampleFight, TheCastThrowsAFireballThatCurvesOntoTheOpponentUnlessItIsBlocked) {
    FaceOff(700);
    Tap(1, "Z", 100);
    EXPECT_EQ(HealthOf(2), 100 - 10);
    FaceOff(700);
    Do("pad 2 press R");
    Tap(1, "Z", 100);
    EXPECT_EQ(HealthOf(2), 90);
    Do("pad 2 release R");
}

TEST_F(SampleFight, AKnockOutEndsItAndLeavesNothingBehindForTheNext) {
    const std::size_t characters = GcCharacterDirector::sAllCharacters.size();
    Execute("gFight.fighters[1].health = 1;");
    FaceOff(150);
    Tap(1, "B", kFramesToGetUp);
    EXPECT_EQ(Eval("gFight.winner.player"), 0);
    EXPECT_EQ(MoveOf(1), "vict");
    EXPECT_EQ(MoveOf(2), "down");

    ASSERT_TRUE(RunUntil("kResultState", 3));
    RunFrames(kFramesPerSecond);
    GetToTheFight();
    EXPECT_EQ(HealthOf(2), 100);
    EXPECT_EQ(GcCharacterDirector::sAllCharacters.size(), characters);
    EXPECT_EQ(GcCharacterDirector::mNumHumans, 2u);
}

}  // namespace
