/*
 * Checks glows made of points, and a shake of the camera, against values worked out from frames of
 * 1/60 s. A test boots a stage, starts the effect by script, runs a set number of frames and then
 * compares particles, pixels or the camera. The frame counts build on one another within a test,
 * so a change to one shifts the results after it.
 */
#include "game/characters/director/GfCharacterDirector.h"
#include "game/effects/emitters/GfCGlowEmitter.h"
#include "game/effects/emitters/GfCameraShakeEmitter.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfGame.h"
#include "tests/game/effects/EmitterTest.h"

namespace {

class Glow : public EmitterTest {
protected:
    GcCGlowEmitter& MakeGlow(std::string_view statements) {
        return Make<GcCGlowEmitter>(R"(GcCGlowEmitter::Create("white"))", statements);
    }
};

TEST_F(Glow, PointsAddUpWhereTheyOverlapAndTooMuchAlphaSaturates) {
    BootStage();
    auto& glow = MakeGlow(R"(
        e.SetBehavior(100, 0, 1, -1, #602000);
        e.AddPoint(0, 0, 5000, 0);
        e.AddPoint(0, 60, 5000, 0);
        e.FadeIn();)");
    // Points of size 100 at x = 0 and 60 cover the columns 270 to 370 and 330 to 430. So 290 lies
    // in one and 350 in both, where #602000 counts twice, and the lit area is 160 by 100.
    const Picture picture = Shoot();
    EXPECT_TRUE(picture.Shows(290, 240, {96, 32, 0}));
    EXPECT_TRUE(picture.Shows(350, 240, {192, 64, 0}));
    EXPECT_NEAR(picture.CountLit(), 160 * 100, 400);
    EXPECT_TRUE(RenderStateIsRestored());

    // 1.02 * 255 is 260, which would wrap to 4 if it were merely cut to a byte.
    ParticleOf(glow).color.alpha = 1.02f;
    EXPECT_TRUE(Shoot().Shows(290, 240, {96, 32, 0}));
}

TEST_F(Glow, ATimedGlowRisesHoldsFallsAndRemovesItself) {
    BootStage("", platform::Display::kNone);
    auto& glow = MakeGlow("e.SetBehavior(10, 0.51, 0.51, 2, #FFFFFF); e.AddPoint(0, 0, 0, 0); e.FadeIn();");
    // A fade of 0.51 s takes 30.6 frames, so no whole number of steps gives exactly 1.
    constexpr float kStep = 1 / (0.51f * 60);
    // The glow lasts 2 s and begins to fade 0.51 s before its end, at 1.49 s. The first 89 frames
    // stop just short of that, and the 90th turns it round.
    const struct {
        int frames;
        float steps;
    } stages[] = {{10, 10}, {20, 30}, {59, 30}, {1, 31}, {10, 21}};  // the fade-out begins with one more step up
    for (const auto& [frames, steps] : stages) {
        RunFrames(frames);
        EXPECT_NEAR(ParticleOf(glow).color.alpha, steps * kStep, 1e-3);
    }
    // 122 frames in all, just past the 2 s.
    RunFrames(22);
    EXPECT_EQ(CountEmitters(), 0);
    // e still holds the emitter after its end, so it can be called, and the kill must clear the
    // late point.
    Tell("e.AddPoint(0, 0, 0, 0); e.kill();");
    EXPECT_EQ(glow.GetNumParticles(), 0);
}

TEST_F(Glow, ALastingGlowStaysUntilItIsFadedOutAndRidesOnItsMatrix) {
    BootStage("", platform::Display::kNone);
    auto& glow = MakeGlow("e.SetBehavior(10, 0.1, 0.5, -1, #FFFFFF); e.AddPoint('none', 1, 2, 3); e.FadeIn();");
    glow.SetCurrentMatrix(ScFastMatrix::Scaling({2, 2, 2}));
    RunFrames(100);
    EXPECT_EQ(ParticleOf(glow).mLife, ScParticle::kImmortal);
    EXPECT_TRUE(Near(ParticleOf(glow).position, {2, 4, 6}));

    Tell("e.FadeOut();");
    // The fade takes 0.5 s, which is 30 frames, so the glow is still there after 29.
    RunFrames(29);
    EXPECT_EQ(CountEmitters(), 1);
    RunFrames(3);
    EXPECT_EQ(CountEmitters(), 0);
}

TEST_F(Glow, PointsFollowAHandOrTheBodyAndStayWhenTheOwnerIsRemoved) {
    mFighter.animations[kIdleMove] = PelvisMotion({0, 0, 40});
    BootStage("", platform::Display::kNone);
    GcCharacter& hero = Cast(AddFighter(1, {200, 0, 0}));
    LookAt(kZeroPoint3d);
    Settle();
    auto& glow = Make<GcCGlowEmitter>(R"(GcCGlowEmitter::Create("white", c))",
                                      "e.SetBehavior(10, 0, 1, -1, #FFFFFF); e.FadeIn();");
    constexpr ScIdentifier kHand = GrBoneIdentifier(GeBone::kRightHand);
    glow.AddPoint(kHand, {});
    // With the id 0 the point follows the character's own position and not a bone.
    glow.AddPoint(ScIdentifier(0u), {0, 7, 0});
    RunFrames(3);
    const ScPoint3d earlier = ParticleOf(glow).position;
    RunFrames(5);
    const ScPoint3d hand = hero.GetBonePosition(kHand);
    const ScPoint3d body = hero.GetPosition() + ScVector(0, 7, 0);
    EXPECT_FALSE(Near(hand, earlier, 1));

    // The second pass comes after the hero's removal and compares with the places measured while
    // he was there.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(Near(ParticleOf(glow, 0).position, hand));
        EXPECT_TRUE(Near(ParticleOf(glow, 1).position, body));
        Execute("c = nothing;");
        GcCharacterDirector::Remove(kControllerOne);
        RunFrames(2);
    }
}

using CameraShake = EmitterTest;

TEST_F(CameraShake, EyeAndTargetMoveTogetherByAFadingJoltThatIsNotTakenBack) {
    BootStage("", platform::Display::kNone);
    const GcLookatCamera& camera = *GcGame::sMainCamera;
    const ScVector view = camera.GetTargetPosition() - camera.GetCameraPosition();
    Make<GcCameraShakeEmitter>("GcCameraShakeEmitter::Create()", "e.MakeCameraShake(10, 3, 0.5);");

    SrSetRandomSeed(2);
    ScVector jolt;
    // The axes draw their numbers in the order z, y, x. The strength is 10 * 3 = 30, times what is
    // left of the 0.5 s after one frame.
    for (float* axis : {&jolt.z, &jolt.y, &jolt.x}) *axis = SrRandomSigned() * 30 * (0.5f - 1 / 60.0f);
    SrSetRandomSeed(2);
    RunFrames();
    EXPECT_TRUE(Near(camera.GetTargetPosition(), kStage + jolt, 0.01f));
    EXPECT_TRUE(Near(camera.GetTargetPosition() - camera.GetCameraPosition(), view, 0.01f));

    // The endings run in this order on one emitter. The second lifts the pause and stops the shake
    // in the same call, so no frame passes between the two. None may jolt the camera again or move
    // it back.
    for (const char* ending :
         {"GcGame::SetPause(true);", "GcGame::SetPause(false); e.StopCameraShake();", "e.MakeCameraShake(10, 3, 0);",
          "e.MakeCameraShake(10, 3, 5); GcGame::KillParticleSystem();"}) {
        Tell(ending);
        RunFrames(2);
        EXPECT_TRUE(Near(camera.GetTargetPosition(), kStage + jolt, 0.01f)) << ending;
    }
}

}  // namespace
