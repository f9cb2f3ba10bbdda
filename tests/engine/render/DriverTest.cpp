/*
 * Checks the graphics driver and its context: camera matrices, render modes, depth, lights, fog,
 * sprites and model batches. A test sets the state, queues or draws a few squares at depths where
 * units turn into known pixels, and then swaps buffers and reads the picture. With the camera at
 * rest, a point (x, y) at kDepth appears at pixel (320 + x, 240 - y). Modes stay set between
 * draws, so their order matters, and scopes are used where the old values have to come back.
 */
#include <gtest/gtest.h>

#include "engine/foundation/math/SfAngle.h"
#include "engine/render/drawables/SfDrawableModel.h"
#include "engine/render/drawables/SfDrawableTexture.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "engine/render/driver/SfMultiColor.h"
#include "tests/support/Graphics.h"
#include "tests/support/Picture.h"
#include "tests/support/TestDisc.h"
#include "tools/graphics/ModelFiles.h"

namespace {

using enum SeRenderMode;

// At this depth the driver's perspective makes a unit one pixel: 240 / tan(17.5°).
constexpr float kDepth = 761.18f;

// At twice kDepth the same offset and size come out half as large on the screen, which the tests
// use for things in the background.
ScFastMatrix At(float x, float y, float depth = kDepth) {
    ScFastMatrix matrix;
    matrix.Translate(x, y, -depth);
    return matrix;
}

// The camera is at the origin, and looks down -z.
class Driver : public testing::Test {
protected:
    // The files are on the disc before the power comes on and the driver starts.
    Driver() {
        const tools::Image white(4, 4, tools::kWhite);
        const tools::Image halves = tools::Image::Generate(16, 16, [](int, int y) {
            return y < 8 ? tools::Color{255, 0, 0} : tools::Color{0, 255, 0};
        });
        const tools::Mesh quad = tools::Quad(100, 100);
        mDisc.Add("white.mtl", tools::WriteTexture(white)).Add("halves.mtl", tools::WriteTexture(halves));
        mDisc.Add(tools::TexturedModel("plain", quad, white));
        mDisc.Add(tools::ModelFiles("painted", tools::WithColor(quad, {200, 100, 50, 100}), {tools::Textured("white")},
                                    tools::VertexColors::kRGBA));
        mDisc.PowerOn({.display = platform::Display::kOffscreen});

        StartGraphicsDriver();
        // The kind of projection picks the driver's own perspective. The identity given here does
        // not shape the picture.
        ScGraphicsDriver::SetProjectionMatrix(kIdentityMatrix, GXProjectionType::kPerspective);
    }

    static ScDrawableContextGCN& Context() { return *ScGraphicsDriver::mDefaultContext; }

    static void Draw(std::string_view model, const ScFastMatrix& matrix) {
        ScDrawableModel::Create(model)->Draw(Context(), matrix);
    }

    // Sprites lie on the line y = 0, so the middle of a square is at pixel row 240. Its colour
    // tints a white texture and is therefore seen unchanged.
    static void Square(float x, float size, const ScRGBAFloats& color, float depth = kDepth) {
        Context().StartSpriteBatch(*ScDrawableTexture::Create("white"));
        Context().AddSprite({x, 0, -depth}, size, 0, color);
    }

    // With an empty model name the batch draws a flat square of one unit that carries the texture.
    static void StartBatch(std::string_view model, std::string_view texture = {}) {
        Context().StartModelBatch(Context().InitModelBatch(model, texture));
    }

    // From the origin down -x, with -z to the right.
    static void LookLeft() { ScGraphicsDriver::SetViewMatrix(ScFastMatrix::RotationY(-kPi / 2).ToMatrix()); }

    static Picture Show() {
        ScGraphicsDriver::SwapBuffers();
        return {};
    }

    TestDisc mDisc;
};

TEST_F(Driver, CamerasPerspectiveOnlyFeedsTheScreenMatrix) {
    ScMatrix view, projection;
    view.Translate(100, 0, 0);
    projection.Scale({2, 3, 1});
    ScGraphicsDriver::SetViewMatrix(view);
    ScGraphicsDriver::SetProjectionMatrix(projection, GXProjectionType::kPerspective);

    ScPoint3d point{1, 1, 1};
    // The view comes first and the projection second: x is (1 + 100) * 2 = 202 and y is 1 * 3.
    PSMTX44MultVec(ScGraphicsDriver::mScreenMatrix, &point, &point);
    EXPECT_EQ(point, ScPoint3d(202, 3, 1));

    Draw("plain", At(0, 100));
    const Picture picture = Show();
    // The view moves the square 100 pixels to the right, but the scale of 2 and 3 leaves its size
    // at 100. The box has a margin of three pixels on each side, and the next check finds nothing
    // lit outside it.
    EXPECT_NEAR(picture.CountLit(367, 87, 473, 193), 100 * 100, 300);
    EXPECT_EQ(picture.CountLit(), picture.CountLit(367, 87, 473, 193));
}

TEST_F(Driver, ScreenCenterIsClampedAndMovesThePicture) {
    // The centre may move 16 either way from (320, 224), which gives 304 to 336 and 208 to 240.
    // The first case is inside and kept, and the others stop at a limit.
    const struct {
        ScPoint2d asked, got;
    } cases[] = {{{330, 224}, {330, 224}}, {{0, 0}, {304, 208}}, {{1e12f, 448}, {336, 240}}};
    for (const auto& [asked, got] : cases) {
        ScGraphicsDriver::SetScreenCenter(asked.x, asked.y);
        EXPECT_EQ(ScGraphicsDriver::GetScreenCenterX(), got.x);
        EXPECT_EQ(ScGraphicsDriver::GetScreenCenterY(), got.y);
    }
    // An offset of (-32, 32) goes right and up; 32 of the frame's 448 lines are 34 of the picture's.
    Square(0, 10, kWhiteRGBAFloats);
    EXPECT_TRUE(Show().Shows(320 + 32, 240 - 34, kWhite));
}

TEST_F(Driver, GarbageFramesAreHiddenAtStartUpAndFromHumanPlayers) {
    const auto isShown = [] {
        Square(0, 100, kWhiteRGBAFloats);
        return Show().CountLit() > 0;
    };
    EXPECT_TRUE(isShown());
    // The counter alone hides nothing. The screen goes dark only once the callback says that
    // people are playing.
    gDontShowGarbageHackCounter = 2;
    EXPECT_TRUE(isShown());

    gDontShowGarbageHackCounter = 2;
    ScGraphicsDriver::mHasHumanPlayers = [] { return true; };
    EXPECT_FALSE(isShown());
    ScGraphicsDriver::mHasHumanPlayers = [] { return false; };
    EXPECT_TRUE(isShown()) << "the screen comes back though the last player has gone";
}

TEST_F(Driver, BlendModesAndTheirScope) {
    constexpr ScRGBAFloats kFaintRed{1, 0, 0, 0.25f};
    // The background is 600 / 2 = 300 pixels wide on the screen, enough to lie behind all five
    // small squares.
    Square(0, 600, kGreenRGBAFloats, 2 * kDepth);
    // Gives the screen an alpha of 192, about three quarters, which only the destination alpha
    // mode below makes use of.
    ScGraphicsDriver::ZapScreenAlpha(192);
    {
        ScRenderModeScope modes(Context(), {{kAdditive, true}, {kDepthWrite, false}});
        Square(-100, 40, kFaintRed);
        // Set changes the mode within the scope, so the scope's end has to undo it as well.
        modes.Set(kBlend, true);
        Square(-50, 40, kFaintRed);
        {
            const ScRenderModeScope inner(Context(), {{kDestinationAlpha, true}});
            Square(0, 40, kFaintRed);
        }
        // The inner scope has ended, so destination alpha is off again and this leaves plain
        // blending: red 255 * 0.25 = 63 over three quarters of the green.
        modes.Set(kAdditive, false);
        Square(50, 40, kFaintRed);
    }
    Square(100, 40, kFaintRed);
    // This larger white square is 10 units further back. It stays hidden at the checked pixel only
    // if the red one wrote its depth, which was switched off inside the scope.
    Square(100, 80, kWhiteRGBAFloats, kDepth + 10);

    const Picture picture = Show();
    EXPECT_TRUE(picture.Shows(220, 240, kRed)) << "additive alone does nothing";
    EXPECT_TRUE(picture.Shows(270, 240, {63, 255, 0}));
    // Red is weighted by the screen's alpha and gives 192, and the green behind keeps the rest,
    // 63. The square's own alpha of 0.25 plays no part.
    EXPECT_TRUE(picture.Shows(320, 240, {192, 63, 0})) << "destination alpha wins";
    EXPECT_TRUE(picture.Shows(370, 240, {63, 192, 0}));
    EXPECT_TRUE(picture.Shows(420, 240, kRed)) << "opaque, and writing depth again";
}

TEST_F(Driver, DepthCompareAndScissor) {
    Square(0, 400, kRedRGBAFloats);
    const auto drawBehind = [](float x, SeDepthCompare compare) {
        Context().SetDepthCompare(compare);
        // Doubling x makes up for the double depth, so the square lands at x pixels from the
        // middle and is 40 pixels wide.
        Square(2 * x, 80, kGreenRGBAFloats, 2 * kDepth);
    };
    drawBehind(-100, SeDepthCompare::kLess);
    drawBehind(-50, SeDepthCompare::kGreater);
    // There is no comparison 8, so kGreater stays in force and the square behind the red one still
    // passes.
    drawBehind(0, SeDepthCompare{8});  // keeps the function
    drawBehind(50, SeDepthCompare::kAlways);
    Picture picture = Show();
    EXPECT_TRUE(picture.Shows(220, 240, kRed));
    for (const int x : {270, 320, 370}) EXPECT_TRUE(picture.Shows(x, 240, kGreen));

    const ScRenderModeScope modes(
        Context(),
        {{kScissor, true}, {kScissorLeft, 100}, {kScissorRight, 300}, {kScissorTop, 60}, {kScissorBottom, 120}});
    // The square is larger than the screen, so the scissor alone sets the edges. They must fill
    // the box exactly and may reach at most one pixel beyond it.
    Square(0, 1000, kWhiteRGBAFloats);
    picture = Show();
    EXPECT_EQ(picture.CountLit(100, 60, 300, 120), 200 * 60);
    EXPECT_EQ(picture.CountLit(), picture.CountLit(99, 59, 301, 121));
}

TEST_F(Driver, DirectionalLightsShadeByAngleAndPointLightsAdd) {
    Context().SetRenderMode(kLighting, true);
    // For a directional light the position holds the direction of its rays, here away from the
    // camera and straight at the squares.
    Context().AddLight({.type = SeLightType::kDirectional, .position = {0, 0, -1}, .color = {200, 100, 0}});
    Draw("plain", At(-200, 150));
    // At 60 degrees the cosine is 0.5, so (200, 100, 0) becomes (100, 50, 0). The next square is
    // turned away and gets no light.
    Draw("plain", At(0, 150) * ScFastMatrix::RotationY(kPi / 3));
    Draw("plain", At(200, 150) * ScFastMatrix::RotationY(kPi));
    Draw("painted", At(-200, 0));
    // The light is 5000 units from the square, just its stated distance. A tenth of its blue
    // arrives there, 25 of 250, and is added to the directional light.
    Context().AddLight({.position = {0, 0, 5000 - kDepth}, .color = {0, 0, 250}, .distance = 5000});
    Draw("plain", At(0, 0));
    // Lighting stays on, but with no lights left the square shows its full white.
    Context().ClearAllLights();
    Draw("plain", At(200, 0));

    const Picture picture = Show();
    EXPECT_TRUE(picture.Shows(120, 90, {200, 100, 0}));
    EXPECT_TRUE(picture.Shows(320, 90, {100, 50, 0}));
    EXPECT_TRUE(picture.Shows(520, 90, kBlack));
    EXPECT_TRUE(picture.Shows(120, 240, {200, 100, 50})) << "vertex colours are lit already";
    EXPECT_TRUE(picture.Shows(320, 240, {200, 100, 25}));
    EXPECT_TRUE(picture.Shows(520, 240, kWhite));
}

TEST_F(Driver, LightsStayInTheWorldWhenTheCameraTurns) {
    LookLeft();
    Context().SetRenderMode(kLighting, true);
    Context().AddLight({.type = SeLightType::kDirectional, .position = {-1, 0, 0}, .color = {255, 0, 0}});
    // Turns the square's place from -z to -x, ahead of the turned camera, with its face to the
    // origin. A light direction that turned along with the camera would miss it.
    Draw("plain", ScFastMatrix::RotationY(kPi / 2) * At(0, 0));
    EXPECT_TRUE(Show().Shows(320, 240, kRed));
}

TEST_F(Driver, GlobalAlphaNeedsItsSwitch) {
    Context().SetRenderMode(kLighting, true);
    // Only the low byte counts: 0x140 gives 0x40, which is 64. Setting the value does not switch
    // the effect on, as the first round shows.
    Context().SetRenderMode(kGlobalAlpha, 0x140);
    for (const bool enable : {false, true}) {
        const ScRenderModeScope modes(Context(), {{kBlend, true}, {kGlobalAlphaEnable, enable}});
        Draw("plain", At(0, 0));
        EXPECT_TRUE(Show().Shows(320, 240, enable ? Rgb{64, 64, 64} : kWhite));
    }
}

TEST_F(Driver, FogThickensWithDistanceAndSurvivesAReset) {
    Context().SetFogRange(1000, 2000);
    Context().SetFogColor(0, 0, 200);
    Context().SetRenderMode(kFog, true);
    // The range, the colour and the mode are set before the reset, and they must still hold after
    // it.
    ScGraphicsDriver::Reset();
    Context().Init();
    Square(-100, 50, kRedRGBAFloats);
    Square(0, 100, kRedRGBAFloats, 1500);
    // 1500 is halfway between 1000 and 2000, so red and fog are mixed evenly to (128, 0, 100). The
    // square before it is nearer than the range, and the one after it lies beyond.
    Square(400, 200, kRedRGBAFloats, 4 * kDepth);

    const Picture picture = Show();
    EXPECT_TRUE(picture.Shows(220, 240, kRed));
    EXPECT_TRUE(picture.Shows(320, 240, {128, 0, 100}));
    EXPECT_TRUE(picture.Shows(420, 240, {0, 0, 200}));
}

TEST_F(Driver, SpritesAndBillboardsFaceTheCamera) {
    LookLeft();
    Context().StartSpriteBatch(*ScDrawableTexture::Create("halves"));
    // A z of 200 is on the left in this view, so the middle is at pixel 120. The red of the tint
    // is 0.5, which halves the red half to 127.
    Context().AddSprite({-kDepth, 0, 200}, 100, 0, {0.5f, 1, 1, 1});
    Context().AddSprite({-kDepth, 0, 0}, 100, kPi / 2, kWhiteRGBAFloats);
    StartBatch({}, "halves");
    Context().mBillboardModels = true;
    // With billboards on, the rotation is ignored and the square stands upright, facing the
    // camera.
    Context().AddModel({.scale = {100, 100, 1}, .rotation = {1, 2, 3}, .position = {-kDepth, 0, -200}}, {});

    const Picture picture = Show();
    EXPECT_TRUE(picture.Shows(75, 195, {127, 0, 0}));
    EXPECT_TRUE(picture.Shows(165, 285, kGreen));
    EXPECT_TRUE(picture.Shows(275, 285, kRed)) << "the top has turned to the left";
    EXPECT_TRUE(picture.Shows(365, 195, kGreen));
    EXPECT_TRUE(picture.Shows(475, 195, kRed));
    EXPECT_TRUE(picture.Shows(565, 285, kGreen));
}

// The offset (100, 0) turns into (0, 100), so the middle ends at (-200, 100), pixel (120, 140).
// Two quarter turns make the shape 100 by 20 again, from 70 to 170 and from 130 to 150, with red
// in the lower half.
TEST_F(Driver, PlacementScalesTurnsOffsetsTurnsAndMoves) {
    // 100 wide and 20 high, red on top. The local turn puts red on the left (with x before z, on the right);
    // the second one puts red below, and swings the offset upwards.
    StartBatch({}, "halves");
    Context().AddModel({.scale = {100, 20, 1},
                        .localRotation = {kPi, 0, kPi / 2},
                        .localOffset = {100, 0, 0},
                        .rotation = {0, 0, kPi / 2},
                        .position = {-200, 0, -kDepth}},
                       {});
    const Picture picture = Show();
    EXPECT_TRUE(picture.Shows(75, 145, kRed));
    EXPECT_TRUE(picture.Shows(165, 135, kGreen));
}

TEST_F(Driver, InstancesAreTintedAndAllBlend) {
    Context().SetRenderMode(kLighting, true);
    StartBatch("Effects/plain.mdl");
    Context().AddModel(At(-200, 150), {200, 100, 50, 128});
    // The mode changes while the batch is open, and the instances added before and after it must
    // both come out right.
    Context().SetRenderMode(kBlend, true);
    // An alpha of 64 shows white at 128 over black, which is about half and not a quarter.
    Context().AddModel(At(0, 150), {.alpha = 64});
    Context().AddModel(At(200, 150), {.alpha = 64});
    StartBatch("painted");
    // The parts of a tint may be negative, so they have to be signed.
    Context().AddModel(At(0, 0), {-50, 0, 50, 14});

    const Picture picture = Show();
    EXPECT_TRUE(picture.Shows(120, 90, {255, 127, 27}, 1));
    EXPECT_TRUE(picture.Shows(320, 90, {128, 128, 128}));
    EXPECT_TRUE(picture.Shows(520, 90, {128, 128, 128}));
    EXPECT_TRUE(picture.Shows(320, 240, {50, 50, 75})) << "(100, 100, 150) at an alpha of 128";
}

TEST_F(Driver, BatchesAreSharedByBaseNameAndStaleHandlesDrawNothing) {
    const SeModelBatchHandle old = Context().InitModelBatch("a/plain.mdl", "white");
    EXPECT_NE(old, SeModelBatchHandle::kNone);
    // Folder, kind of slash and ending do not matter, and neither does the missing texture name:
    // the base name finds the batch that is there.
    EXPECT_EQ(Context().InitModelBatch("b\\plain", {}), old);
    EXPECT_EQ(Context().InitModelBatch({}, {}), SeModelBatchHandle::kNone);

    Context().FreeAllModelBatchModels();
    // The name gets a new handle, so an old one kept by a caller cannot reach the new batch by
    // accident.
    EXPECT_NE(Context().InitModelBatch("plain", {}), old);
    for (const auto batch :
         {old, SeModelBatchHandle::kNone, SeModelBatchHandle{99}, Context().InitModelBatch("lost", {})}) {
        Context().StartModelBatch(batch);
        // Adding to a handle that is stale, empty, out of range or without a model file must be
        // harmless.
        Context().AddModel(At(0, 0), {});
    }
    EXPECT_EQ(Show().CountLit(), 0);
}

TEST(MultiColor, ConvertsBetweenSpaces) {
    const struct {
        // Bytes wrap where floats are clamped. From 1 to 0, 200 doubles to 400 and wraps to 144,
        // while from 7 to 6 it stops at 255. From 6 to 1, 300 first becomes the byte 44 and then
        // half of it, 22. From 6 to 0, -10.6 loses its fraction and wraps to 246.
        std::uint8_t from;
        float value;
        std::uint8_t to;
        float expected;
    } cases[] = {
        {0, 255, 8, 1},   {8, 1, 0, 255},      {1, 127, 8, 1},      {1, 254, 8, 1},      {0, 201, 7, 100},
        {1, 200, 0, 144}, {9, 0.8f, 8, 1},     {9, 0.8f, 10, 1.6f}, {7, 127.6f, 0, 0},   {7, 200, 6, 255},
        {6, 300, 1, 22},  {6, -10.6f, 0, 246}, {8, 0.5f, 1, 64},    {10, 1.5f, 8, 1.5f}, {8, 0.25f, 3, 0.25f},
    };
    for (const auto& [from, value, to, expected] : cases) {
        ScMultiColor color{.space = SeColorSpace{from}};
        // Spaces 0 and 1 keep their channels as bytes and the others as floats, so the value has
        // to go into the member that belongs to the space.
        if (from <= 1) {
            color.bytes.green = static_cast<std::uint8_t>(value);
        } else {
            color.floats.green = value;
        }
        color.ConvertTo(SeColorSpace{to});
        // The plus signs turn the bytes into integers, which would otherwise be printed as
        // characters.
        EXPECT_EQ(to <= 1 ? color.bytes.green : color.floats.green, expected) << +from << " to " << +to;
        EXPECT_EQ(color.space, SeColorSpace{to});
    }
}

}  // namespace
