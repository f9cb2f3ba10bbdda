/*
 * Runs ribbons, water, snow and rain in a small game world and checks them by their samples,
 * vertices and flakes or by pixels of the offscreen picture. A test that looks at the screen boots
 * through BootScene, drives the effect from script or through a fighter's events, lets frames pass
 * and then probes world points with Shows. Ribbon and weather tests use the scene fixture as it
 * is, while the water tests add Flood, which puts a table and two textures on the disc before the
 * script loads them. Animations and events are set on mFighter before the boot and the making of
 * the fighter.
 */
#include <algorithm>

#include "engine/foundation/math/SfRandom.h"
#include "engine/render/drawables/SfDrawableMaterial.h"
#include "game/characters/water/GfCharacterWater.h"
#include "game/characters/water/GfWaterNoise.h"
#include "game/characters/water/GfWaterSlk.h"
#include "game/effects/trails/GfMotionBlur.h"
#include "game/effects/weather/GfWeather.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/presentation/cameras/GfViewPort.h"
#include "game/shell/GfGame.h"
#include "tests/game/support/WorldTest.h"
#include "tests/support/Picture.h"
#include "tools/graphics/ModelFiles.h"
#include "tools/tables/SlbWriter.h"
#include "tools/tables/WaterTable.h"

namespace {

using tools::Image;

constexpr ScIdentifier kHoldPoint = GrBoneIdentifier(GeBone::kHoldPoint);

class Scenery : public WorldTest {
protected:
    // The display has to be chosen before BootWorld. The script's gKept holds an effect beyond the
    // Execute that made it, so that a later Execute can still reach it.
    void BootScene(const ScPoint3d& eye, const ScPoint3d& target) {
        mOptions.display = platform::Display::kOffscreen;
        BootWorld(
            "var gKept; function Hero(): GcCharacter { return GcCharacterDirector::Get('cnt1'); }"
            "function Arena(): GcCharacter { return GcCharacterDirector::Get('aren'); }");
        Look(eye, target);
    }

    static void Look(const ScPoint3d& eye, const ScPoint3d& target) {
        GcGame::sMainCamera->SetCameraPosition(eye);
        GcGame::sMainCamera->SetTargetPosition(target);
    }

    // Without a picture argument each call takes a new one. A caller that probes many points
    // passes its own, and the camera must not have moved since, because the point is projected
    // with the view as it is now.
    static testing::AssertionResult Shows(const ScPoint3d& point, Rgb color, const Picture& picture = {}) {
        GcViewPort& view = *GcGame::GetMainView();
        view.WorldToScreen(point);
        return picture.Shows(static_cast<int>(view.mScreenPoint.x), static_cast<int>(view.mScreenPoint.y), color);
    }
};

using Ribbons = Scenery;

TEST_F(Ribbons, TrimmingKeepsTheDurationAndLeavesNoLoneSample) {
    Boot();
    // Each sample stands for 0.1 s. Of five, three cover 0.3 s and the fourth passes 0.35 s, so
    // four stay. Of two, one already passes 0.05 s, and as a ribbon needs two, both go. A single
    // first sample stays to be joined by the next, unless the duration is zero.
    const struct {
        int fed;
        float duration;
        std::size_t kept;
    } cases[] = {{5, 0.35f, 4}, {2, 0.05f, 0}, {1, 0.05f, 1}, {1, 0, 0}};
    for (const auto& [fed, duration, kept] : cases) {
        const auto ribbon = SrNew<GcMotionBlur>(nullptr, duration);
        for (int i = 0; i < fed; ++i) ribbon->AddSample(kZeroPoint3d, kYAxis, 0.1f);
        ribbon->Draw();
        EXPECT_EQ(ribbon->GetNumSamples(), kept) << fed << " samples, " << duration << " s";
    }
}

TEST_F(Ribbons, EventsLayATrailBehindABoneAndItShrinksAway) {
    mFighter.animations[kPunchMove] = PelvisMotion({600, 0, 0}, 60);
    // The bone's scale of 2 turns the event's 50 and 80 into edges 100 and 160 above it, and the
    // 300 are milliseconds. Although material 7 does not exist, the ribbon must still show, in
    // red.
    mFighter.events = {{kPunchMove,
                        {{Motion_Blur_Start_Event, 0, {kHoldPoint, /*no such material*/ 7, 50, 300, 80}},
                         {Motion_Blur_End_Event, 0.5f, {kHoldPoint}}}}};
    BootScene({150, 90, 900}, {150, 90, 0});
    GcCharacter& hero = AddFighter(1);
    hero.SetBoneScale(kHoldPoint, {2, 2, 2});
    Settle();
    Tap(1, "A");
    RunFrames(20);

    // From 100 to 160 above the bone, which moves 10 a frame. The two samples of a frame count for 1.5 frames, so the
    // 0.3 s are 12 frames.
    const ScPoint3d bone = hero.GetBonePosition(kHoldPoint);
    EXPECT_TRUE(Shows(bone + ScVector(-10, 105, 0), kRed));
    EXPECT_TRUE(Shows(bone + ScVector(-105, 150, 0), kRed));
    // One point lies just outside each side: ahead of the bone, behind the 120 that twelve frames
    // cover, below 100 and above 160.
    for (const ScVector outside : {ScVector(10, 130, 0), {-130, 130, 0}, {-60, 90, 0}, {-60, 165, 0}}) {
        EXPECT_TRUE(Shows(bone + outside, kBlack));
    }

    // The end event falls at about frame 30 and the remaining twelve frames of ribbon run out by
    // about 42, so after 50 frames the list must have dropped it.
    RunFrames(30);
    EXPECT_TRUE(hero.mMotionBlurs.empty());
}

TEST_F(Ribbons, ScriptsChooseAmongRibbonsAndSubStepsKeepTheAnimationsPace) {
    mFighter.animations[kPunchMove] = PelvisMotion({0, -600, 0}, 60);
    BootScene({0, 90, 900}, {0, 90, 0});
    GcCharacter& hero = AddFighter(1);
    // The twin plays the same motion without a ribbon, and so without sub-steps. It is the measure
    // for the hero's position below.
    GcCharacter& twin = AddFighter(2, {400, 0, 0});
    Settle();
    GcGame::SetFixedFrameRate(30);
    hero.SwitchAnimation(kPunchMove);
    twin.SwitchAnimation(kPunchMove);
    // The two ribbons on the same bone differ in duration, 5 and 9, which tells below which of
    // them the removal left.
    Execute("var bone = " + std::to_string(static_cast<std::int32_t>(kHoldPoint)) + R"(;
        Hero().AddMotionBlur(bone, 0, 5.0, 0, 10);
        Hero().AddMotionBlur(bone, 0, 9.0, 0, 10);
        Hero().ShowMotionBlur(bone);
        Hero().RemoveMotionBlur(bone);
        Hero().AddMotionBlur(12345, 0, 9.0, 0, 10);
        Hero().SetMotionBlurSamplesPerFrame(3);)");
    RunFrames(4);

    ASSERT_EQ(hero.mMotionBlurs.size(), 1) << "one on a bone that it lacks gets no samples, and goes";
    EXPECT_EQ(hero.mMotionBlurs[0]->mDuration, 9);
    // A count of 3 gives six samples here, since a frame at 30 a second lasts two sixtieths. Four
    // frames are far less than 9 s, so nothing has been trimmed and the number is that of the
    // samples taken.
    EXPECT_EQ(hero.mMotionBlurs[0]->GetNumSamples(), 4 * 6);
    // A pose is taken before the clock moves on, so the last of six steps shows five sixths of a frame more.
    EXPECT_NEAR(hero.GetPosition().z - twin.GetPosition().z, 20.0f * 5 / 6, 1);
}

TEST_F(Ribbons, ACountBelowOneStillTakesOneSampleAFrame) {
    BootScene({0, 90, 900}, {0, 90, 0});
    GcCharacter& hero = AddFighter(1);
    Settle();
    const std::string bone = std::to_string(static_cast<std::int32_t>(kHoldPoint));
    for (const int count : {0, -1}) {
        Execute("Hero().AddMotionBlur(" + bone + ", 0, 9.0, 0, 10); Hero().ShowMotionBlur(" + bone +
                "); Hero().SetMotionBlurSamplesPerFrame(" + std::to_string(count) + ");");
        RunFrames(3);
        ASSERT_EQ(hero.mMotionBlurs.size(), 1);
        EXPECT_EQ(hero.mMotionBlurs[0]->GetNumSamples(), 3) << count;
        // The ribbon must be gone before the next count is tried, or the list would hold two and
        // the size check would fail.
        Execute("Hero().RemoveMotionBlur(" + bone + ");");
    }
}

TEST_F(Ribbons, OneWithoutBonesFollowsAPostTransformAndGoesOnceStopped) {
    BootScene({0, 90, 900}, {0, 90, 0});
    GcCharacter& hero = AddFighter(1);
    Settle();
    Execute("Hero().SetPostTranslation(0, 10, 0); Hero().StartMotionBlurNoBones(0, 1, 0, 0, 200, 0, 0, 260);");
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames();
        hero.SetPosition(hero.GetPosition() + ScVector(10, 0, 0));
    }
    // The post-translation lifts the edges from 200 and 260 to 210 and 270. Without it the first
    // point would be above the ribbon and the second inside it, so the pair shows that the shift
    // is applied.
    EXPECT_TRUE(Shows({40, 265, 0}, kRed));
    EXPECT_TRUE(Shows({40, 203, 0}, kBlack));

    Execute("Hero().StopMotionBlurNoBones();");
    RunFrames(10);
    EXPECT_TRUE(hero.mNoBonesBlur.IsNULL());
}

class Water : public Scenery {
protected:
    // May be called again in a test: the files are replaced under the same names, and loading the
    // table puts the new surface in place of the old one. The four frames count towards the time
    // that the waves have run.
    void Flood(const ScWaterEntity& surface, const Image& texture, const Image& slopeTexture) {
        const tools::TextureOptions repeating{.wrapS = tools::WrapMode::kRepeat, .wrapT = tools::WrapMode::kRepeat};
        mDisc.Add("a.mtl", tools::WriteTexture(texture, repeating))
            .Add("b.mtl", tools::WriteTexture(slopeTexture))
            .Add("pool.slb", tools::WriteWaterTable({{surface, "a", "b"}}));
        Execute(R"(Arena().SetWaterSLK("pool.slb");)");
        RunFrames(4);
    }

    // Points are 420 / 21 = 20 apart, and 21 of them make 20 steps, so the surface reaches from
    // -200 to 200 and not to 220.
    static constexpr ScWaterEntity kPool{
        .origin = {-200, 50, -200}, .width = 420, .depth = 420, .repeats = {1, 1}, .columns = 21, .rows = 21};
};

// The expected values are constants, so noise that depended on the random seed or on an earlier
// call would fail here.
TEST_F(Water, NoiseIsZeroOnTheLatticeAndTheSameOnEveryRun) {
    EXPECT_EQ(noise3({3, -7, 250}), 0);
    EXPECT_NEAR(noise3({0.25f, 1.5f, 0.75f}), -0.20460f, 1e-4);
    EXPECT_NEAR(noise3({-0.375f, 255.5f, 17.125f}), 0.19635f, 1e-4);
}

TEST_F(Water, RowsAreReadByTheirOffsetsAndThreeArenasAreAdjusted) {
    tools::SlbWriter table;
    table.Array(std::array{0, 1}, [](tools::SlbWriter& row, int) {
        // Every float holds its own byte offset, so a field read from the wrong place shows where
        // it was read. Row 1 is the one examined, which also checks the row size of 120 + 64 + 2 +
        // 6 = 192 bytes.
        for (int offset = 0; offset < 120; offset += 4) row.F32(static_cast<float>(offset));
        row.FixedText("first", 32).FixedText("second", 32).U8(3).U8(5).Zeros(6);
    });
    mDisc.Add("any.slb", table.Finish());
    Boot();

    const auto plain = ScWaterSlk::GetSLKFile("any.slb");
    const auto& [surface, textureA, textureB] = plain->GetRows()[1];
    EXPECT_EQ(surface.origin, ScVector(0, 4, 8));
    EXPECT_EQ(surface.driftSpeed, ScVector(32, 36, 40));
    EXPECT_EQ((std::array{surface.width, surface.depth, surface.repeats.x, surface.repeats.y, surface.scrollSpeed.x,
                          surface.scrollSpeed.y, surface.frequency, surface.amplitude}),
              (std::array<float, 8>{48, 52, 56, 60, 64, 68, 76, 80}));
    EXPECT_EQ(textureA + textureB, "firstsecond");
    EXPECT_EQ(surface.columns * 10 + surface.rows, 35);

    // From a width of 48, a level of 4 and a depth of 52, the fort scales both rows by 1.1, the
    // ship scales the first by 1.04, and the lake lowers the first by 25.
    const struct {
        const char* path;
        ScVector first, second;  // width, level and depth
    } cases[] = {{"/x/water_fort.slb", {52.8f, 4, 57.2f}, {52.8f, 4, 57.2f}},
                 {"/x/water_ship.slb", {49.92f, 4, 54.08f}, {48, 4, 52}},
                 {"/x/water_lake.slb", {48, -21, 52}, {48, 4, 52}}};
    for (const auto& [path, first, second] : cases) {
        // Read anew for each path, because FitToArena changes the rows in place and one arena's
        // adjustment must not add to another's.
        const auto fitted = ScWaterSlk::GetSLKFile("any.slb");
        fitted->FitToArena(path);
        const auto measure = [&](std::size_t row) {
            const ScWaterEntity& water = fitted->GetRows()[row].surface;
            return ScVector(water.width, water.origin.y, water.depth);
        };
        EXPECT_TRUE(Near(measure(0), first)) << path;
        EXPECT_TRUE(Near(measure(1), second)) << path;
    }
}

// Half transparent over black, so that a triangle which joined two rows would show as a brighter streak. The tint is
// the same for every slope, so that low waves change nothing but that.
TEST_F(Water, ASurfaceOfAnySizeIsDrawnExactlyOnceFromAbove) {
    mArena.color = tools::kBlack;
    BootScene({0, 900, 500}, {0, 50, 0});
    // Texture times tint is (0, 100, 200), and half of that over black is the expected (0, 50,
    // 100). A point covered twice would come to (0, 75, 150).
    const Image blue(8, 8, {0, 200, 200, 128}), tint(8, 8, {255, 128, 255, 0});
    for (const float amplitude : {0.0f, 3.0f}) {
        for (const std::uint8_t size : {21, 255}) {
            ScWaterEntity pool = kPool;
            pool.columns = pool.rows = size;
            pool.frequency = 0.02f;
            pool.amplitude = amplitude;
            pool.driftSpeed = {30, 0, 15};
            Flood(pool, blue, tint);
            const Picture picture;
            // Steps of 7 do not divide the row distance of 20, so the probes fall at changing
            // places between rows, and on the joins as well as beside them.
            for (float z = -195; z < 200; z += 7) {
                for (float x : {-190.0f, -70.0f, 65.0f, 190.0f}) {
                    ASSERT_TRUE(Shows({x, 50, z}, {0, 50, 100}, picture)) << x << ' ' << z << ' ' << amplitude;
                }
            }
        }
        if (amplitude == 0) {
            // A flat surface has its slope straight up, which is the third component, at the fixed
            // length of 5.
            EXPECT_EQ(Arena().mWater.at(0)->GetSlopes()[30], ScVector(0, 0, 5));
        }
    }

    Flood(kPool, blue, tint);
    EXPECT_TRUE(Shows({210, 50, 0}, kBlack)) << "it stops one step short";

    // No columns, no rows or a single row leave no area to draw. Flood has only to get through its
    // frames with them.
    for (const auto& [columns, rows] : {std::pair<std::uint8_t, std::uint8_t>{0, 4}, {4, 0}, {4, 1}}) {
        Flood({.columns = columns, .rows = rows}, blue, tint);
    }
    // A table that cannot be found must also clear the water left by the loop above.
    Execute(R"(Arena().SetWaterSLK("missing.slb");)");
    EXPECT_TRUE(Arena().mWater.empty());
}

TEST_F(Water, WavesMoveTheSecondTextureUntilTheGameIsPaused) {
    BootScene({0, 500, 600}, {0, 50, 0});
    ScWaterEntity pool = kPool;
    pool.frequency = 0.0125f;
    pool.amplitude = 20;
    pool.driftSpeed = {30, 0, 15};
    // The colour changes with both texture coordinates, so a shift in where the second texture is
    // sampled shows in the picture.
    const auto ramp = [](int x, int y) { return tools::Color{std::uint8_t(x * 8), std::uint8_t(y * 8), 255}; };
    Flood(pool, Image(8, 8, {160, 220, 255, 220}), Image::Generate(32, 32, ramp));
    RunFrames(16);
    const Picture before;

    // A third of a second on, the vertex of row 2 and column 1.
    const float height = 50 + 20 * noise3({0.0125f * (20 + 10), 0.0125f * (40 + 5), 0.5f});
    EXPECT_TRUE(Near(Arena().mWater.at(0)->GetPositions()[2 * 21 + 1], {-180, height, -160}, 0.05f));

    RunFrames(10);
    EXPECT_FALSE(Picture() == before);
    GcGame::SetPause(true);
    // The reference picture is taken two frames into the pause, so a last step still on its way to
    // the screen would not count as movement.
    RunFrames(2);
    const Picture paused;
    RunFrames(5);
    EXPECT_TRUE(Picture() == paused);
}

TEST_F(Water, ASlopeComesFromTheEightNeighboursAndAnEdgeStandsInForThoseBeyondIt) {
    BootScene({0, 500, 600}, {0, 50, 0});
    const Image white(8, 8, tools::kWhite);
    Flood({.width = 30, .depth = 60, .frequency = 0.037f, .amplitude = 20, .columns = 3, .rows = 3}, white, white);
    const GcCharacterWater& water = *Arena().mWater.at(0);
    // The heights come from the surface itself, row by row from the corner, so this checks the
    // slopes apart from the noise.
    std::array<float, 9> heights{};
    std::ranges::transform(water.GetPositions(), heights.begin(), &ScPoint3d::y);
    const auto [nw, n, ne, w, middle, e, sw, s, se] = heights;

    // The columns are 10 apart, and the rows 20.
    const ScVector inside(e - w + se - nw - sw + ne, sw - ne + s - n + se - nw, 1.5f * (20 + 40));
    // At the corner nw stands in for its own north, west and north-west neighbours, n for the
    // north-east one and w for the south-west one. The differences then span one step each way, 10
    // and 20, instead of two.
    const ScVector corner(n - nw + middle - nw - w + n, w - n + w - nw + middle - nw, 1.5f * (10 + 20));
    ASSERT_GT(std::abs(inside.x - inside.y), 1) << "the waves must tell the two axes apart";
    EXPECT_TRUE(Near(water.GetSlopes()[4], inside.Normalized() * 5, 0.001f));
    EXPECT_TRUE(Near(water.GetSlopes()[0], corner.Normalized() * 5, 0.001f));
}

using Weather = Scenery;

TEST_F(Weather, SnowWrapsInItsBoxAsTheCameraMovesAndNothingIsDrawn) {
    BootScene({0, 90, 900}, {0, 90, 0});
    RunFrames(4);
    const Picture clear;
    const ScriptValue value = Execute(R"(
        var snow: GcSnow = GcSnow::Create();
        snow.SetParams(5000, 0, -600, 60, #FFFFFF);
        snow.Start();
        snow.Start();
        gKept = snow;
        GcBlurEffect::SetParams(GcBlurEffect::Create(Arena(), 1, 0, 0, 0), 5, 1, 2, 3, 4);
        return snow;)");
    const GcSnow& snow = *value.As<GcSnow>();
    // The 5000 asked for are cut down to 2001.
    ASSERT_EQ(snow.GetFlakes().size(), 2001);
    RunFrames(3);
    EXPECT_TRUE(Picture() == clear);

    // A copy, because the flakes are moved in place.
    std::vector before(snow.GetFlakes().begin(), snow.GetFlakes().end());
    Look({-50, 90, 900}, {-50, 90, 0});
    RunFrames();
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Flakes are kept relative to the camera, so its move by -50 shifts them by +50. A frame
        // of the speeds -600 and 60 adds -10 and 1.
        const ScPoint3d moved = before[i] + ScVector(50, -10, 1);
        // The box is 200 wide each way, and these moves can leave it on one side per axis. A flake
        // at x = 80 goes to 130 and comes back in at -70.
        const ScVector wrap(moved.x > 100 ? -200 : 0, moved.y < -100 ? 200 : 0, moved.z > 50 ? -200 : 0);
        ASSERT_TRUE(Near(snow.GetFlakes()[i], moved + wrap, 0.01f));
    }

    Execute("GcSnow::Stop(gKept);");
    const ScPoint3d stopped = snow.GetFlakes()[0];
    RunFrames(2);
    EXPECT_EQ(snow.GetFlakes()[0], stopped);
    // One Stop takes the snow out of the scene even though Start was called twice.
    EXPECT_EQ(snow.GetParentNode(), nullptr);
}

TEST_F(Weather, RainDrawsTwoRandomNumbersForEachLineInEveryFrameAndScattersThemOverTheScreen) {
    BootScene({0, 90, 900}, {0, 90, 0});
    const ScriptValue value = Execute(
        "var rain: GcRain = GcRain::Create(); rain.SetLineParams(999, 1, 2, 30); rain.Start(); gKept = rain; "
        "return rain;");
    // Seeded after the start, so that numbers drawn while the rain is set up do not count.
    SrSetRandomSeed(7);
    RunFrames(2);
    const std::uint32_t next = SrRandom();

    SrSetRandomSeed(7);
    // Two frames of two numbers for 201 lines, the limit to which 999 is cut, are 804 draws. The
    // next number agrees only if nothing else in those frames drew one.
    for (int draw = 0; draw < 2 * 2 * 201; ++draw) SrRandom();
    EXPECT_EQ(next, SrRandom());

    // No line has a length, so each ends where it starts.
    const GcRain& rain = *value.As<GcRain>();
    ASSERT_EQ(rain.GetLineEnds().size(), 2 * 201);
    for (std::size_t line = 0; line < 201; ++line) {
        const ScPoint3d start = rain.GetLineEnds()[2 * line];
        EXPECT_EQ(rain.GetLineEnds()[2 * line + 1], start);
        ASSERT_TRUE(start.x >= 0 && start.x <= 640 && start.y >= 0 && start.y <= 480) << start.x << ' ' << start.y;
    }
    Execute("GcRain::SetLineParams(gKept, 3, 1, 2, 30);");
    // Three lines have six ends, and the new count holds at once, without a frame in between.
    EXPECT_EQ(rain.GetLineEnds().size(), 6);
}

}  // namespace
