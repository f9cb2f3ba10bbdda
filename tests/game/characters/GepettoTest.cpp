/*
 * Plays animations with known positions through a GcFighterGepetto and reads back where bone 1 was
 * put. SetUp places two animations on the disc and a third inside an archive, boots, and creates
 * the player. The tests then activate an animation, set its clock and pose the shared bone array,
 * so the x of bone 1 tells which animation was used and at what time.
 */
#include <array>

#include "engine/render/animation/SfBKDAnimation.h"
#include "game/characters/animation/GfFighterGepetto.h"
#include "game/combat/moves/GfMoveFlags.h"
#include "tests/game/support/GameTest.h"
#include "tools/animation/AnimationWriter.h"
#include "tools/archive/UfsWriter.h"

namespace {

constexpr ScIdentifier kWalk("walk");
constexpr ScIdentifier kJump("jump");

class Gepetto : public GameTest {
protected:
    // Two seconds, in which bone 1 goes along x.
    static tools::Bytes Slide(float from, float to) {
        // Frames are counted at 60 a second, so with ends 20 apart the bone moves 10 a second.
        const auto at = [](int frame, float x) { return tools::AnimationKey{frame, tools::Vector3{x, 0, 0}}; };
        return tools::WriteAnimation({120, {{1, {at(0, from), at(60, (from + to) / 2), at(120, to)}}}});
    }

    void SetUp() override {
        mDisc.Add("walk.bkd", Slide(0, 20)).Add("jump.bkd", Slide(110, 130));
        mDisc.AddLoose("HERO.MOV", tools::UfsWriter().Add("roll.bkd", Slide(5, 25)).Build());
        BootScript("var gPlayer; entry Take(player) { gPlayer = player; }");
        mPlayer = SrNew<GcFighterGepetto>(ScIdentifier("hero"));
    }

    // Returns where bone 1 was put.
    float PlayBack(float deltaTime) {
        // The pose is taken before the clock moves on, so the value returned belongs to the time
        // before deltaTime was added.
        mPlayer->PlayBackAnimation(mBones, deltaTime);
        return mBones[1].GetTranslation().x;
    }

    ScAutoRefPtr<GcFighterGepetto> mPlayer;
    std::array<ScFastMatrix, ScBKDAnimation::kMaxBones + 1> mBones;
};

TEST_F(Gepetto, PosesBeforeItAdvancesAndHoldsTheLastFrame) {
    mPlayer->ActivateAnimation(kWalk, 0);
    EXPECT_TRUE(mPlayer->AnimationDone()) << "until Play";
    mPlayer->Play();
    EXPECT_NEAR(PlayBack(1), 0, 1e-3f);
    EXPECT_NEAR(PlayBack(1), 10, 1e-3f);
    // The clock now stands at 2, the very end, and this still counts as playing.
    EXPECT_TRUE(mPlayer->IsPlaying() && !mPlayer->AnimationDone());

    EXPECT_NEAR(PlayBack(1), 20, 1e-3f);
    // Play does not rewind: the clock stays at 3, past the length of 2, and the last pose is held.
    mPlayer->Play();
    EXPECT_TRUE(!mPlayer->IsPlaying() && mPlayer->AnimationDone());
    EXPECT_NEAR(PlayBack(0), 20, 1e-3f);
    EXPECT_EQ(mPlayer->GetTime(), 3);
}

TEST_F(Gepetto, OneBoneIsPosedAlone) {
    mPlayer->ActivateAnimation(kWalk, 0);
    mPlayer->StartAtTime(1);
    // Every bone is set to -1 first, so one that was left alone can be told from one that was
    // posed. Bone 500 lies outside the animated bones and must be ignored.
    for (ScFastMatrix& bone : mBones) bone.Translate(-1, 0, 0);
    for (std::size_t bone : {1, 110, 500}) mPlayer->PlayBackBone(mBones, bone);

    EXPECT_NEAR(mBones[1].GetTranslation().x, 10, 1e-3f);
    for (std::size_t bone : {0, 2, 110}) EXPECT_EQ(mBones[bone].GetTranslation().x, -1);
    EXPECT_EQ(mPlayer->GetTime(), 1);
}

TEST_F(Gepetto, BlendsFromTheLastPoseToTheFirstFrame) {
    mPlayer->ActivateAnimation(kWalk, 0);
    mPlayer->StartAtTime(1);
    PlayBack(0);

    mPlayer->ActivateAnimation(kJump, 0.5f);
    // While blending, the clock runs from -1 to 0 in the blend time, so 0.2 of 0.5 seconds moves
    // it by 0.4. At -0.6 the pose is 10 + 0.4 * (110 - 10) = 50, and at -0.2 it is 90. The last
    // step needs 0.1 seconds to reach 0, and the 0.1 left over runs at normal speed.
    for (const auto& [x, time] : {std::pair{10.0f, -0.6f}, {50.0f, -0.2f}, {90.0f, 0.1f}}) {
        EXPECT_EQ(mPlayer->GetFrame(), 0u);
        EXPECT_NEAR(PlayBack(0.2f), x, 1e-3f);
        EXPECT_NEAR(mPlayer->GetTime(), time, 1e-5f);
    }
    EXPECT_GT(PlayBack(0), 110);
}

TEST_F(Gepetto, DoesNotBlendFromNothingOrFromItself) {
    const auto blendsInto = [&](ScIdentifier animation) {
        mPlayer->StartAtTime(1);
        mPlayer->ActivateAnimation(animation, 0.5f);
        // Without a blend the clock restarts at 0, and with one it starts below 0, so any other
        // value means a blend.
        return mPlayer->GetTime() != 0;
    };
    EXPECT_FALSE(blendsInto(kWalk));
    EXPECT_FALSE(blendsInto(kWalk));
    EXPECT_TRUE(blendsInto(kNoAnimation));
    EXPECT_FALSE(mPlayer->HasLoadedAnimation());
    EXPECT_FALSE(blendsInto(kJump));
    EXPECT_TRUE(mPlayer->HasLoadedAnimation());
}

TEST_F(Gepetto, APreloadedAnimationShowsItsStubUntilTheNextFrameAndLastsUntilTheFlush) {
    constexpr ScIdentifier kRoll("roll");
    Execute(R"(GcGame::UFSFilePreLoad("HERO.MOV"); GcGame::UFSFileRelease("HERO.MOV");)");
    mPlayer->ActivateAnimation(kRoll, 0);
    mPlayer->StartAtTime(1);
    // The stub shows the first frame, 5, although the clock is at 1. After the frames have run,
    // the same time gives 15.
    EXPECT_NEAR(PlayBack(0), 5, 1e-3f);
    RunFrames(2);  // a new scene may sit out its first frame
    EXPECT_NEAR(PlayBack(0), 15, 1e-3f);

    Execute("GcGame::FlushCache();");
    EXPECT_FALSE(mPlayer->LoadAnimation(kRoll)->IsLoaded());
}

TEST_F(Gepetto, ScriptsDriveItsClockAndListItsAnimations) {
    Call("Take", mPlayer);
    const auto ask = [&](const std::string& function, const std::string& argument = "") {
        return Eval("GcFighterGepetto::" + function + "(gPlayer" + (argument.empty() ? "" : ", ") + argument + ")");
    };
    ask("Play");
    EXPECT_EQ(ask("GetDuration"), 0.0f);

    // Activating walk a second time adds no new entry, so two animations are listed and number 2
    // is out of range.
    for (ScIdentifier animation : {kWalk, kJump, kWalk}) mPlayer->ActivateAnimation(animation, 0);
    EXPECT_EQ(ask("GetAnimIDFromNumber", "1"), kJump);
    EXPECT_EQ(ask("GetAnimIDFromNumber", "2"), kUnsetIdentifier);
    EXPECT_EQ(ask("GetNumAnims"), 2);

    ask("SetRate", "0.5");
    EXPECT_EQ(ask("GetNumFrames"), 60);
    ask("StartAtFrame", "30");
    PlayBack(0.5f);
    ask("Pause");
    EXPECT_FALSE(mPlayer->IsPlaying());
    // Frame 30 at 30 frames a second is time 1, and half a second at rate 0.5 adds 0.25. Frame 37
    // is 1.25 * 30 = 37.5 rounded down.
    EXPECT_EQ(ask("GetTime"), 1.25f);
    EXPECT_EQ(ask("GetFrame"), 37);
    ask("Stop");
    EXPECT_EQ(ask("GetTime"), 0.0f);

    // A frame rate of 0 must not lead to a division by zero: the time stays 0 and any time falls
    // in frame 0.
    ask("SetFPS", "0");
    ask("StartAtFrame", "0");
    EXPECT_EQ(ask("GetTime"), 0.0f);
    ask("StartAtTime", "1.5");
    EXPECT_EQ(ask("GetFrame"), 0);
}

}  // namespace
