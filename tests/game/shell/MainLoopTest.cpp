/*
 * Checks the main loop frame by frame: its clock, pause, disc errors, rumble, pads and the reset
 * button. Most tests boot, change something, run frames and compare the clock's globals.
 * gCurrentTime and gDeltaTime are game time and stand still in pause, while gTrueDeltaTime goes
 * on.
 */
#include "engine/foundation/files/SfDiscErrors.h"
#include "engine/foundation/input/SfControllerGroup.h"
#include "game/shell/GfFrameClock.h"
#include "game/shell/GfGame.h"
#include "platform/OS.h"
#include "platform/input/Pads.h"
#include "tests/game/support/GameTest.h"

namespace {

using MainLoop = GameTest;

constexpr float kRetrace = 1 / 59.94f;
constexpr float kTolerance = 1e-4f;

void ExpectSteps(float step, float trueStep) {
    EXPECT_NEAR(gDeltaTime, step, kTolerance);
    EXPECT_NEAR(gTrueDeltaTime, trueStep, kTolerance);
}

TEST_F(MainLoop, ClockStartsAFrameEarlyAndFollowsTheRetrace) {
    Boot();
    // The start has to be read before the first frame runs. That frame sets the time but counts no
    // step, hence the zeros below.
    const float start = static_cast<float>(OSGetTick()) / kOSTicksPerSecond - 0.016666f;
    RunFrames();
    EXPECT_NEAR(gCurrentTime, start, kTolerance);
    ExpectSteps(0, 0);

    RunFrames(2);
    ExpectSteps(kRetrace, kRetrace);

    // The tick counter wraps after 106 seconds.
    for (int frame = 0; frame < 6500; ++frame) {
        RunFrames();
        ASSERT_NEAR(gDeltaTime, kRetrace, kTolerance) << frame;
    }
    // 6500 frames at 59.94 a second last over 108 seconds, past the wrap. With the two before the
    // loop that makes 6502 steps; the wide tolerance leaves room for rounding.
    EXPECT_NEAR(gCurrentTime, start + 6502 * kRetrace, 0.05f);
}

TEST_F(MainLoop, OpenLidHoldsTheFrameAndCountsAsAHitch) {
    Boot();
    RunFrames(2);
    const float before = gCurrentTime;
    ScControllerGroup::GetConnectedController(0)->Rumble(PADMotor::kRumble);
    Do("disc open");
    // The closing must be planned before the frame runs, since the frame does not return while the
    // lid is open.
    DoAfter(30, "disc close");
    RunFrames();
    EXPECT_GT(gCurrentTime - before, 0.5f);
    // The clock takes in the whole half second, but so long a step is replaced by 1/30.
    ExpectSteps(1.0f / 30, 1.0f / 30);
    EXPECT_FALSE(gDiscProblems || gNoLoadingAnim);
    EXPECT_FALSE(platform::GetPadMotor(0).running) << "an error screen stops the motors";
}

TEST_F(MainLoop, PauseStopsGameTimeFromTheNextFrame) {
    Boot();
    RunFrames(2);
    const float before = gCurrentTime;
    GcGame::SetPause(true);
    // The request takes effect with the next frame, so the game does not count as paused yet.
    EXPECT_FALSE(GcGame::GetPause());
    RunFrames(10);
    EXPECT_EQ(gCurrentTime, before);
    ExpectSteps(0, kRetrace);

    GcGame::SetPause(false);
    RunFrames();
    EXPECT_NEAR(gCurrentTime, before + kRetrace, kTolerance);
    // Game time moves on by one retrace, yet the first step after the pause is 1/30.
    ExpectSteps(1.0f / 30, 1.0f / 30);
}

TEST_F(MainLoop, FixedFrameRateSetsTheStep) {
    Boot();
    GcGame::SetFixedFrameRate(20);
    RunFrames(3);
    ExpectSteps(0.05f, kRetrace);

    // At 20 frames a second the step of 0.05 is passed on as it is. At 5 the time advances by 0.2,
    // but the step becomes 1/30.
    GcGame::SetFixedFrameRate(5);
    const float before = gCurrentTime;
    RunFrames();
    EXPECT_NEAR(gCurrentTime, before + 0.2f, kTolerance);
    ExpectSteps(1.0f / 30, kRetrace);
}

TEST_F(MainLoop, ADiscErrorStopsRumble) {
    Boot();
    ScControllerGroup::GetConnectedController(0)->Rumble(PADMotor::kRumble);
    RunFrames();
    ASSERT_TRUE(platform::GetPadMotor(0).running);

    DVDStatus status = DVDStatus::kCoverOpen;
    GrHandleDiskErrors(status);
    EXPECT_FALSE(platform::GetPadMotor(0).running);
}

TEST_F(MainLoop, PauseStopsRumbleOnceAndKeepsHeldButtons) {
    constexpr std::size_t kScriptButtonA = 6;
    Boot({"pad 1 press A"});
    ScGamePad& pad = *ScControllerGroup::GetConnectedController(0);
    RunFrames(2);
    pad.Rumble(PADMotor::kRumble);
    GcGame::SetPause(true);
    RunFrames();
    EXPECT_FALSE(platform::GetPadMotor(0).running);

    // Rumble is stopped when the pause begins, not throughout it, so a motor started now keeps
    // running. The release of A is held back until the game resumes.
    pad.Rumble(PADMotor::kRumble);
    Do("pad 1 release A");
    RunFrames(3);
    EXPECT_TRUE(platform::GetPadMotor(0).running);
    EXPECT_FALSE(pad.GetButton(kScriptButtonA).released);

    GcGame::SetPause(false);
    RunFrames();
    EXPECT_TRUE(pad.GetButton(kScriptButtonA).released) << "the fighter must not miss the release";
}

TEST_F(MainLoop, UnpluggedPadIsNoticedAFrameLater) {
    Boot({"pad 2 plug"});
    for (const auto& [event, connected] : {std::pair("pad 2 unplug", false), std::pair("pad 2 plug", true)}) {
        Do(event);
        RunFrames();
        // After one frame the old state still stands, both for a pad that goes and for one that
        // comes.
        EXPECT_EQ(ScControllerGroup::GetConnectedController(1) != nullptr, !connected) << event;
        RunFrames();
        EXPECT_EQ(ScControllerGroup::GetConnectedController(1) != nullptr, connected) << event;
    }
}

TEST_F(MainLoop, ResetActsOnRelease) {
    Boot();
    Do("reset press");
    // Ten frames with the button held show that the press alone does not end the run. The exit is
    // then checked in a child process, which must leave with code 0 and print nothing to stderr.
    RunFrames(10);
    Do("reset release");
    EXPECT_EXIT(RunFrames(), testing::ExitedWithCode(0), "^$");
}

}  // namespace
