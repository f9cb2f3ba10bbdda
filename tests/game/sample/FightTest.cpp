// The sample's fight, played with the pads.

#include "engine/particles/SlParticleSystem.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfGame.h"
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

    // How far the camera's step changed from one frame to the next, at most, over so many frames.
    static float LargestJerk(int frames) {
        ScVector step;
        ScPoint3d eye = GcGame::sMainCamera->GetCameraPosition();
        float jerk = 0;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            const ScPoint3d next = GcGame::sMainCamera->GetCameraPosition();
            const ScVector nextStep = next - eye;
            if (frame > 0) jerk = std::max(jerk, (nextStep - step).Length());
            step = nextStep;
            eye = next;
        }
        return jerk;
    }

    static std::int32_t CountEffects() { return GcGame::sParticleSystem->GetNumEmitters(); }

    static constexpr int kFramesToGetUp = 150;
    // Four torches, and the camera's shake, which waits for a heavy blow.
    static constexpr std::int32_t kLastingEffects = 4 + 1;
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

// The sparks fade in 0.3 s, the ring in 0.7 s. For 0.35 s the shake puts the camera somewhere new each frame, up to
// 30 x 0.35 units off on each axis: that changes its step far more than its own glide does (two or three units when it
// stops).
TEST_F(SampleFight, BlowsThrowSparksAndAHeavyOneARingAndAJoltAndAllSoonPass) {
    struct Blow {
        const char* name;
        const char* button;
        bool isBlocked = false;
        std::int32_t effects = 0;
        bool jolts = false;
    };
    constexpr float kJolt = 5;
    const Blow blows[] = {
        {"a punch", "A", false, 1, false}, {"a blocked cut", "B", true, 1, false}, {"a cut", "B", false, 2, true}};
    EXPECT_EQ(CountEffects(), kLastingEffects);
    for (const Blow& blow : blows) {
        SCOPED_TRACE(blow.name);
        FaceOff(100);
        if (blow.isBlocked) Do("pad 2 press R");
        Tap(1, blow.button, 0);
        for (int frame = 0; frame < kFramesPerSecond && TakeEvents(GeEvent::kAttackHit).empty(); ++frame) RunFrames();
        EXPECT_EQ(CountEffects(), kLastingEffects + blow.effects);

        EXPECT_EQ(LargestJerk(kFramesPerSecond / 3) > kJolt, blow.jolts);
        EXPECT_LT(LargestJerk(kFramesPerSecond / 3), kJolt) << "settled";
        RunFrames(kFramesToGetUp);
        EXPECT_EQ(CountEffects(), kLastingEffects);
        Do("pad 2 release R");
    }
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
    EXPECT_EQ(CountEffects(), 0);
    RunFrames(kFramesPerSecond);
    GetToTheFight();
    EXPECT_EQ(HealthOf(2), 100);
    EXPECT_EQ(CountEffects(), kLastingEffects);
    EXPECT_EQ(GcCharacterDirector::sAllCharacters.size(), characters);
    EXPECT_EQ(GcCharacterDirector::mNumHumans, 2u);
}

// Player 2 stands between the others.
class SampleThreeWayFight : public SampleFight {
protected:
    void SetUp() override {
        GetToTheTitle({"pad 2 plug", "pad 3 plug"});
        GetToTheFight();
        RunFrames(20);
        for (const auto& [player, x] : {std::pair(1, -50.0f), {2, 50.0f}, {3, 150.0f}}) {
            Player(player).SetOrientation(player == 1 ? 90 : -90);
            Player(player).MoveToPosition({x, 0, 0});
        }
        RunFrames(2);
    }
};

// A fighter that the game takes to be in the air, as it is in its knock-down, tumbles at a blow that would only stun
// it on its feet.
TEST_F(SampleThreeWayFight, OneFlooredAndPunchedAtOnceTumblesToTheGroundAndGetsUp) {
    constexpr int kCutLead = 19;  // frames: the cut takes so much longer than the punch to land
    Tap(1, "B", kCutLead - 2);    // two of them with the button down
    Tap(3, "A", 0);
    // Both land in one frame.
    for (int frame = 0; frame < kFramesPerSecond && TakeEvents(GeEvent::kAttackHit).size() < 2; ++frame) RunFrames();
    ASSERT_EQ(MoveOf(2), "tmbl");
    RunFrames(kFramesToGetUp);
    EXPECT_EQ(MoveOf(2), "idle");
}

}  // namespace
