/*
 * Checks foot prints, lens flares, clouds and dust by their particles' numbers alone, in a stage
 * booted without a display. The fixture's helpers create clouds and dust with common settings and
 * then run the test's own statements, which may override them. The expected values follow from
 * frames of a 60th of a second and from each emitter's way of counting time: from a particle's
 * birth, from its place along its path, or from the emitter's creation.
 */
#include "engine/foundation/math/SfAngle.h"
#include "game/effects/emitters/GfCloudsEmitter.h"
#include "game/effects/emitters/GfDustEmitter.h"
#include "game/effects/emitters/GfFootPrintEmitter.h"
#include "game/effects/emitters/GfLensFlareEmitter.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfGame.h"
#include "tests/game/effects/EmitterTest.h"

namespace {

class UndrawnEmitters : public EmitterTest {
protected:
    UndrawnEmitters() { BootStage("", platform::Display::kNone); }

    // Along x, for 2 s. The band is 10 wide to either side at first, and 30 at the end.
    GcCloudsEmitter& MakeClouds(const std::string& statements) {
        return Make<GcCloudsEmitter>(
            R"(GcCloudsEmitter::Create("white"))",
            "e.SetPosition(0, 5, 0, 10, 200, 5, 0, 30); e.SetSpeed(100, 0); e.SetMaxLife(100); " + statements);
    }
    GcDustEmitter& MakeDust(const std::string& statements) {
        return Make<GcDustEmitter>(R"(GcDustEmitter::Create("white"))", "e.SetMaxLife(100); " + statements);
    }
};

// An angle above 180 loses 360 a single time, so 600 becomes 240 and not -120. The mirroring comes
// after that: 181 folds to -179, which the other foot turns into 179.
TEST_F(UndrawnEmitters, AFootPrintsAngleIsFoldedOnceAndMirroredAndItsColourRuns) {
    const struct {
        std::string angleAndFoot;
        float degrees;
    } cases[] = {{"180, false", 180}, {"181, false", -179}, {"600, false", 240}, {"181, true", 179}};
    for (const auto& [angleAndFoot, degrees] : cases) {
        auto& prints = Make<GcFootPrintEmitter>(R"(GcFootPrintEmitter::Create(""))",
                                                "e.AddFootPrint(1, 2, 3, " + angleAndFoot + ");");
        EXPECT_FLOAT_EQ(ParticleOf(prints).angle, degrees * kDegreesToRadians);
        EXPECT_EQ(ParticleOf(prints).position, ScPoint3d(1, 2, 3));
    }

    // Goes on with the emitter that the loop made last. The print it already has must be gone
    // after the 90 frames, which the count of 1 confirms. The new one has then used 1.5 of its 2
    // s, and a quarter of its alpha is left.
    const auto& prints = *Global("e").As<GcFootPrintEmitter>();
    Tell("e.SetBehavior(2, 0, 0, #FFFFFFFF, #FFFFFF00); e.AddFootPrint(0, 0, 0, 0, false);");
    RunFrames(90);
    ASSERT_EQ(prints.GetNumParticles(), 1);
    EXPECT_NEAR(ParticleOf(prints).color.alpha, 0.25, 1e-4);
}

TEST_F(UndrawnEmitters, AFlareIsLaidOutHalfwayToTheCameraByTheTimeSinceItsCreation) {
    auto& flare = Make<GcLensFlareEmitter>(R"(GcLensFlareEmitter::Create("a", "b", "c", "d", "e", "f", "g", "h"))", R"(
        e.SetPositionAt(100, 5000, 0);
        e.SetBehavior(#FFFFFF80, 10, 20, 50, 80, 0, 80, 1);)");
    // These 40 frames before the flare count as well: with the next 5 the emitter is 0.75 s old,
    // and its alpha is then half of the 0.5 that 80 stands for.
    RunFrames(40);
    Tell("e.Flare();");
    RunFrames(5);
    ASSERT_EQ(flare.GetNumParticles(), 8);
    EXPECT_NEAR(flare.GetColor().alpha, 0.25, 0.01);

    const ScPoint3d center = (GcGame::sMainCamera->GetCameraPosition() + ScPoint3d(100, 5000, 0)) / 2;
    constexpr ScVector kStep{10, 20, 0};  // a quarter of the length, at 60 degrees
    // Indexed by spriteIndex: the sprites lie by turns on either side of the centre, and the last
    // is 4 steps out, at (40, 80, 0) from it.
    constexpr float kSteps[] = {0, 1, -1, 2, -2, 3, -3, 4};
    for (std::int32_t i = 0; i < 8; ++i) {
        const auto& sprite = ParticleOf(flare, i);
        EXPECT_TRUE(Near(flare.GetPosition(sprite), center + kStep * kSteps[sprite.spriteIndex], 0.01f));
        EXPECT_NEAR(sprite.size, sprite.spriteIndex == 0 ? 50 : 10, sprite.spriteIndex == 0 ? 0 : 10);
    }

    // 40 + 5 + 16 = 61 frames are past the flare's one second, and a new call to Flare can no
    // longer start it.
    RunFrames(16);
    EXPECT_EQ(flare.GetNumParticles(), 0);
    Tell("e.Flare();");
    RunFrames();
    EXPECT_EQ(flare.GetNumParticles(), 0);
}

TEST_F(UndrawnEmitters, ACloudOfTheBurstStartsOnItsWayAndEndsInItsPlaceInTheBand) {
    auto& clouds = MakeClouds("e.SetColor(#FF0000, 0, #0000FF, 0); e.SetScale(4, 0, 44, 0); e.MakeClouds(3, 0, 0);");
    // This is a copy, which keeps the values at birth while Process changes the particle below.
    auto cloud = ParticleOf(clouds);
    const float share = cloud.position.x / 200;
    // The band is 10 + 20 * share wide to either side here. At a share of 0.5, a z of 10 is half
    // of 20, and the cloud must end at half of 30, z = 15.
    const float place = cloud.position.z / (10 + 20 * share);
    EXPECT_GT(share, 0);
    EXPECT_LE(std::abs(place), 1);
    EXPECT_NEAR(cloud.color.blue, share, 1e-4);
    EXPECT_NEAR(cloud.velocity.Length(), 100, 1e-3);
    EXPECT_TRUE(Near(cloud.position + cloud.velocity * cloud.mLife, {200, 5, 30 * place}, 0.01f));

    // Half of the life that is left covers half of the way that is left: born at x = 40, a share
    // of 0.2, the cloud is now at 120.
    clouds.Process(0, cloud.mLife / 2, nullptr);
    cloud = ParticleOf(clouds);
    EXPECT_NEAR(cloud.position.x, 100 + 100 * share, 0.01);
    EXPECT_NEAR(cloud.color.red, (1 - share) / 2, 1e-4);
    // The colour goes by the place along the way, but the size by the way covered since birth.
    // With a share of 0.2 that is 0.4 of the whole, so the size is 4 + 40 * 0.4 = 20, while red
    // has gone from 0.8 to 0.4.
    EXPECT_NEAR(cloud.size, 4 + 20 * (1 - share), 0.01);
}

TEST_F(UndrawnEmitters, CloudsAndDustCountTheirBirthsDifferently) {
    // Clouds make half of the burst asked for, 9 giving 4, and dust makes it whole. At 120 a
    // second clouds get exactly 2 a frame, but at 30 each frame has a chance of one, hence the
    // tolerance. 0.11 s reaches into a seventh frame. For dust the second number is no such rate:
    // 600 brings about 10 in 100 frames.
    const struct {
        bool dust;
        std::string start;
        int atOnce, later, tolerance;  // over 100 frames
    } cases[] = {
        {false, "e.MakeClouds(9, 0, -1);", 4, 0, 0},
        {false, "e.MakeClouds(-9, 120, -1);", 0, 200, 0},
        {false, "e.MakeClouds(0, 30, -1);", 0, 50, 20},
        {false, "e.MakeClouds(0, 60, 0.11);", 0, 7, 0},
        {false, "e.MakeClouds(0, 60, -1); e.StopClouds();", 0, 0, 0},
        // With nowhere to go and no speed, a cloud's life is no number, and it lasts.
        {false, "e.SetPosition(0, 0, 0, 0, 0, 0, 0, 0); e.SetSpeed(0, 0); e.MakeClouds(0, 60, -1);", 0, 100, 0},
        {true, "e.MakeDust(9, 0, 5);", 9, 50, 20},
        {true, "e.MakeDust(0, 600, -1);", 0, 10, 1},
        {true, "e.MakeDust(-9, 60, 5); e.StopDust();", 0, 0, 0},
    };
    for (const auto& [dust, start, atOnce, later, tolerance] : cases) {
        // Fixes the draws, so that the counts that depend on chance are the same in each run.
        SrSetRandomSeed(2);
        // At a speed of 0.001 no cloud reaches the end within the 100 frames, so the count shows
        // births alone. The case's statements come after it and can set another speed.
        const GcEmitter& haze =
            dust ? static_cast<GcEmitter&>(MakeDust(start)) : MakeClouds("e.SetSpeed(0.001, 0); " + start);
        EXPECT_EQ(haze.GetNumParticles(), atOnce) << start;
        RunFrames(100);
        EXPECT_NEAR(haze.GetNumParticles(), atOnce + later, tolerance) << start;
        Tell("e.kill();");
    }
}

TEST_F(UndrawnEmitters, DustOvershootsItsBoxClumpsAndChangesAtHalfItsLife) {
    auto& dust = MakeDust(R"(
        e.SetPosition(100, 0, 0, 110, 10, 10); e.SetMaxLife(1); e.SetRotation(360, 0);
        e.SetColor(#FF0000, #00FF00, #0000FF, 0); e.SetScale(0, 30, 90, 0); e.MakeDust(100, 0, 0); e.StopDust();)");
    // The offset from the first corner goes either way, so x runs from 90 to 110 and about half of
    // the sprites lie below 100.
    int beyond = 0;
    for (std::int32_t i = 0; i < 100; ++i) {
        EXPECT_NEAR(ParticleOf(dust, i).position.x, 100, 10);
        beyond += ParticleOf(dust, i).position.x < 100;
    }
    EXPECT_NEAR(beyond, 50, 30);

    const ScPoint3d place = ParticleOf(dust).position;
    // The size climbs from 0 to 30 in the first 30 frames and lags one frame behind, so it is 10.
    // The colour does not blend and is still the first.
    RunFrames(11);
    EXPECT_NEAR(ParticleOf(dust).size, 10, 0.01);
    EXPECT_EQ(ParticleOf(dust).color.red, 1);
    // Frame 45: the size has risen by 2 a frame for 14 frames past the half, 30 + 28 = 58. The
    // angle does not lag: 0.75 of a turn is 270 degrees, folded to -90.
    RunFrames(34);
    EXPECT_NEAR(ParticleOf(dust).size, 58, 0.01);
    EXPECT_EQ(ParticleOf(dust).color.green, 1);
    EXPECT_NEAR(ParticleOf(dust).angle, -kPi / 2, 1e-3);
    EXPECT_EQ(ParticleOf(dust).position, place);
    Tell("e.SetTurbulence(5, 1, 1);");
    RunFrames();
    EXPECT_NE(ParticleOf(dust).position, place);

    // Clumping is switched on between the two births, so the second sprite takes the place of the
    // first instead of drawing its own in the box.
    auto& clump =
        MakeDust("e.SetPosition(0, 0, 0, 9, 9, 9); e.MakeDust(1, 0, 0); e.SetClumping(1, 1); e.MakeDust(1, 0, 0);");
    EXPECT_EQ(ParticleOf(clump, 0).position, ParticleOf(clump, 1).position);
}

}  // namespace
