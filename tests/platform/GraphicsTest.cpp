/*
 * Draws small scenes through the GX calls and checks single pixels or the number of lit ones. A
 * test sets state, draws with DrawRect, Fill or DrawWithNormal, and calls Show(), which copies the
 * frame, hands it to the video interface, waits for the retrace and captures the screen. State
 * carries over from one draw to the next within a test, so the order of calls matters. The fixture
 * switches on an offscreen console with a flat projection in screen units; tests that need another
 * display or end the process call Start() themselves.
 */
#include <gtest/gtest.h>

#include "platform/Console.h"
#include "platform/DEMO.h"
#include "platform/GX.h"
#include "platform/graphics/Statistics.h"
#include "tests/support/Picture.h"
#include "tests/support/TempFolder.h"

namespace {

using enum GXTevInput;

// To a 640 x 480 screen with y down. Depth runs from 0 to 1000.
constexpr Mtx44 kFlatProjection = {{2.f / 640, 0, 0, -1}, {0, -2.f / 480, 0, 1}, {0, 0, 2.f / 1000, -1}, {0, 0, 0, 1}};

// Left may exceed right, or top bottom. The rectangle is then mirrored, which also reverses its
// winding.
struct Rect {
    float left, top, right, bottom;
};
constexpr Rect kWholeScreen{0, 0, 640, 480};

// Red and green above, blue and white below.
GXTexObj Quarters(GXWrapMode wrap = GXWrapMode::kClamp) {
    // High byte first in RGB565. Each colour fills one tile of 4 x 4 texels, and the four tiles
    // make up the 8 x 8 picture.
    constexpr std::uint8_t kColors[4][2] = {{0xF8, 0x00}, {0x07, 0xE0}, {0x00, 0x1F}, {0xFF, 0xFF}};
    std::vector<std::uint8_t> tiles;
    for (const auto& color : kColors) {
        for (int texel = 0; texel < 16; ++texel) tiles.insert(tiles.end(), color, color + 2);
    }
    // The texel bytes die with this function, while callers go on using the object.
    return GXTexObj::Create({std::as_bytes(std::span(tiles)), 8, 8, GXTexFormat::kRGB565, wrap, wrap}).value();
}

// Clockwise on the flat screen.
void DrawRect(Rect rect, float z = 0) {
    // Describes the vertices afresh, because DrawWithNormal and the display list tests leave other
    // descriptions behind.
    GXClearVtxDesc();
    GXSetVtxDesc(GXAttr::kPosition, GXAttrType::kDirect);
    GXSetVtxDesc(GXAttr::kTexCoord0, GXAttrType::kDirect);
    GXBegin(GXPrimitive::kTriangleStrip, 0, 4);
    // Top left, top right, bottom left, bottom right: the strip's order, with texture coordinates
    // from 0 to 1 across the rectangle.
    for (const auto& [s, t] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}}) {
        GXPosition(s == 0 ? rect.left : rect.right, t == 0 ? rect.top : rect.bottom, z);
        GXTexCoord(s, t);
    }
    GXEnd();
}

// A stage computes d + (1 - c) * a + c * b. With a, b and c at zero, only the input in the last
// place is left.
void UseOnly(GXTevInput input) {
    GXSetTevColorIn(GXTevStage::k0, kZero, kZero, kZero, input);
    GXSetTevAlphaIn(GXTevStage::k0, kZero, kZero, kZero, input);
}

// Leaves the first stage showing the register, so a later plain DrawRect keeps this colour.
void Fill(Rect rect, GXColor color, float z = 0) {
    UseOnly(kRegister1);
    GXSetTevColor(color);
    DrawRect(rect, z);
}

// A square of 4 x 4 units around the middle of the screen, whose corners all have this normal.
void DrawWithNormal(Vec normal) {
    const Vec positions[] = {{318, 238, 0}, {322, 238, 0}, {322, 242, 0}, {318, 242, 0}};
    GXClearVtxDesc();
    GXSetVtxDesc(GXAttr::kPosition, GXAttrType::kIndex16);
    GXSetVtxDesc(GXAttr::kNormal, GXAttrType::kIndex16);
    // Both arrays are locals, and the normal differs from call to call, so nothing decoded from
    // them may be kept as constant.
    GXSetArray(GXAttr::kPosition, std::span(positions), GXArrayUse::kChanging);
    GXSetArray(GXAttr::kNormal, std::span(&normal, 1), GXArrayUse::kChanging);
    GXBegin(GXPrimitive::kQuads, 1, 4);
    // Pairs of a position index and a normal index; the latter is 0 for all four corners.
    for (const std::uint16_t index : {0, 0, 1, 0, 2, 0, 3, 0}) GXIndex16(index);
    GXEnd();
}

void Blend(GXBlendFactor source, GXBlendFactor destination) {
    GXSetBlendMode(GXBlendMode::kBlend, source, destination);
}

Picture Show() {
    // One byte each cannot hold a picture: the addresses only tell two frame buffers apart, and
    // the retrace count alternates between them.
    static char sFrameBuffers[2];
    char* frameBuffer = &sFrameBuffers[platform::RetraceCount() % 2];
    // The copy also clears the frame, so each scene starts empty. The flush has to precede the
    // wait, or the retrace would not take up the new buffer.
    GXCopyDisp(frameBuffer, true);
    VISetNextFrameBuffer(frameBuffer);
    VIFlush();
    VIWaitForRetrace();
    return {};
}

void Start(const platform::Options& options) {
    platform::PowerOn(options);
    GXInit();
    GXSetProjection(kFlatProjection, GXProjectionType::kOrthographic);
    // The screen starts out black; this takes effect with the flush in the first Show().
    VISetBlack(false);
}

class Graphics : public testing::Test {
protected:
    Graphics() { Start({.display = platform::Display::kOffscreen}); }
};

TEST_F(Graphics, TextureIsUprightAndOutlivesItsObjectWhileLoaded) {
    // The temporary object is gone at the end of this line, before anything is drawn with it.
    GXLoadTexObj(Quarters(), GXTexMap::k0);
    DrawRect({100, 100, 300, 300});

    const Picture picture = Show();
    EXPECT_TRUE(picture.Shows(100, 100, kRed));
    EXPECT_TRUE(picture.Shows(299, 100, kGreen));
    EXPECT_TRUE(picture.Shows(100, 299, kBlue));
    EXPECT_TRUE(picture.Shows(299, 299, kWhite));
    EXPECT_EQ(picture.CountLit(), 200 * 200);
    EXPECT_EQ(Show().CountLit(), 0) << "the copy clears the frame";
}

TEST_F(Graphics, TextureMatrixScrollsIntoEachWrapMode) {
    // Adds 1 to s. At x = 160 s becomes 1.25, which clamps to the right edge, repeats as 0.25 on
    // the left, and mirrors to 0.75 on the right.
    constexpr float kScroll[2][4] = {{1, 0, 0, 1}, {0, 1, 0, 0}};
    GXLoadTexMtx(kScroll, GXTexMtx::k0);
    GXSetTexCoordGen(GXTexCoordID::k0, GXTexGenSource::kTexCoord0, GXTexMtx::k0);

    const std::tuple<GXWrapMode, Rgb, Rgb> cases[] = {
        {GXWrapMode::kClamp, kGreen, kGreen}, {GXWrapMode::kRepeat, kRed, kGreen}, {GXWrapMode::kMirror, kGreen, kRed}};
    for (const auto& [wrap, left, right] : cases) {
        GXLoadTexObj(Quarters(wrap), GXTexMap::k0);
        DrawRect(kWholeScreen);
        const Picture picture = Show();
        EXPECT_TRUE(picture.Shows(160, 120, left));
        EXPECT_TRUE(picture.Shows(480, 120, right));
    }
}

TEST_F(Graphics, SecondStageLooksUpItsOwnTextureByTheNormal) {
    // Maps a normal to s = 0.5 + x / 2 and t = 0.5 - y / 2. The normal (0.6, 0.6) gives (0.8,
    // 0.2), the green quarter, and its negative gives (0.2, 0.8), the blue one.
    constexpr Mtx kSphereMap = {{0.5f, 0, 0, 0.5f}, {0, -0.5f, 0, 0.5f}, {0, 0, 0, 1}};
    GXLoadTexMtx(kSphereMap, GXTexMtx::k1);
    GXSetTexCoordGen(GXTexCoordID::k1, GXTexGenSource::kNormal, GXTexMtx::k1);
    GXLoadTexObj(Quarters(), GXTexMap::k1);
    GXSetNumTevStages(2);
    GXSetTevOp(GXTevStage::k1, GXTevMode::kModulate);
    UseOnly(kRegister1);
    GXSetTevColor({100, 150, 200, 255});

    DrawWithNormal({0.6f, 0.6f, 0});
    EXPECT_TRUE(Show().Shows(320, 240, {0, 150, 0}));
    DrawWithNormal({-0.6f, -0.6f, 0});
    EXPECT_TRUE(Show().Shows(320, 240, {0, 0, 200}));
}

TEST_F(Graphics, SignedRegisterDarkensTheAbsentVertexColour) {
    GXSetTevSignedColor({-255, -55, 100, 255});
    // Vertices without a colour count as white, and the register is added: 255 - 255 = 0, 255 - 55
    // = 200, and 255 + 100 is held at 255.
    GXSetTevColorIn(GXTevStage::k0, kRasterized, kZero, kZero, kRegister1);
    DrawRect(kWholeScreen);
    EXPECT_TRUE(Show().Shows(320, 240, {0, 200, 255}));
}

// An alpha of 64 is about a quarter. Blending gives 200 / 4 = 50 of red and leaves three quarters
// of the rest, 75 and 150; adding leaves the rest whole.
TEST_F(Graphics, BlendsByAlphaOrAdds) {
    Fill(kWholeScreen, {0, 100, 200, 255});
    Blend(GXBlendFactor::kSourceAlpha, GXBlendFactor::kInverseSourceAlpha);
    Fill({0, 0, 100, 100}, {200, 0, 0, 64});
    Blend(GXBlendFactor::kSourceAlpha, GXBlendFactor::kOne);
    Fill({100, 0, 200, 100}, {200, 0, 0, 64});

    const Picture picture = Show();
    EXPECT_TRUE(picture.Shows(50, 50, {50, 75, 150}));
    EXPECT_TRUE(picture.Shows(150, 50, {50, 100, 200}));
}

TEST_F(Graphics, ShadowsDarkenOnlyTheMarkedFloorAndOnlyOnce) {
    Fill(kWholeScreen, {0, 0, 200, 255});
    GXSetAlphaUpdate(true);
    // From here on the frame stores this alpha as a mark, while the blend itself still uses the
    // colour's own alpha of 255.
    GXSetDstAlpha(true, 0x80);
    Blend(GXBlendFactor::kSourceAlpha, GXBlendFactor::kInverseSourceAlpha);
    Fill({0, 0, 300, 480}, {200, 200, 0, 255});

    GXSetDstAlpha(true, 0);
    GXSetColorUpdate(false);
    // Only alpha is written here: the mark is wiped from the lower strip and the visible colour
    // stays.
    Fill({0, 400, 640, 480}, {255, 255, 255, 255});
    GXSetColorUpdate(true);

    Blend(GXBlendFactor::kDestinationAlpha, GXBlendFactor::kInverseDestinationAlpha);
    // Black is weighted by the stored mark, so marked floor falls from 200 to about 100. The same
    // draw stores alpha 0, and where the second shadow overlaps the first there is no mark left to
    // darken.
    Fill({100, 0, 400, 480}, {0, 0, 0, 255});
    Fill({200, 0, 400, 480}, {0, 0, 0, 255});

    const Picture picture = Show();
    EXPECT_TRUE(picture.Shows(50, 240, {200, 200, 0})) << "blended by its own alpha, not by the one stored";
    EXPECT_TRUE(picture.Shows(150, 240, {100, 100, 0}));
    EXPECT_TRUE(picture.Shows(250, 240, {100, 100, 0}));
    EXPECT_TRUE(picture.Shows(350, 240, {0, 0, 200}));
    EXPECT_TRUE(picture.Shows(150, 440, {200, 200, 0})) << "unmarked again, its colour untouched";
}

TEST_F(Graphics, DepthHidesWhatIsFartherAndFlatDrawingIsNeverClippedByIt) {
    // Tested but not written: the red drawn next leaves no depth, so the farther green covers it.
    GXSetZMode(true, GXCompare::kLess, false);
    Fill({200, 0, 300, 100}, {255, 0, 0, 255}, 0);
    GXSetZMode(true, GXCompare::kLess, true);
    Fill({0, 0, 100, 100}, {255, 0, 0, 255}, 0);
    // Depth -50 lies outside the projection's range of 0 to 1000, but must be drawn all the same
    // and count as nearer than 10.
    Fill({100, 0, 200, 100}, {0, 0, 255, 255}, -50);
    Fill(kWholeScreen, {0, 255, 0, 255}, 10);

    const Picture picture = Show();
    EXPECT_TRUE(picture.Shows(50, 50, kRed));
    EXPECT_TRUE(picture.Shows(150, 50, kBlue));
    EXPECT_TRUE(picture.Shows(250, 50, kGreen));
}

TEST_F(Graphics, FrontFacesAreClockwise) {
    const std::tuple<GXCullMode, Rgb, Rgb> cases[] = {
        {GXCullMode::kNone, kWhite, kWhite}, {GXCullMode::kBack, kWhite, kBlack}, {GXCullMode::kFront, kBlack, kWhite}};
    for (const auto& [mode, clockwise, anticlockwise] : cases) {
        GXSetCullMode(mode);
        DrawRect({0, 0, 100, 100});
        // Left and right are exchanged, so this covers x from 100 to 200 anticlockwise.
        DrawRect({200, 0, 100, 100});
        const Picture picture = Show();
        EXPECT_TRUE(picture.Shows(50, 50, clockwise));
        EXPECT_TRUE(picture.Shows(150, 50, anticlockwise));
    }
}

TEST_F(Graphics, ScissorCountsInTheFramesOwnPixelsAndMovesWithItsOffset) {
    VIRenderMode mode = GXNtsc480IntDf;
    // Takes 16 lines off both top and bottom: 480 - 32 = 448.
    GXAdjustForOverscan(mode, 0, 16);
    ASSERT_EQ(mode.embeddedHeight, 448);
    GXSetDispCopySrc(mode.frameBufferWidth, mode.embeddedHeight);
    GXSetViewport(0, 0, 640, 448, 0, 1);

    GXSetScissor(100, 112, 200, 112);
    DrawRect(kWholeScreen);
    const Picture clipped = Show();
    EXPECT_EQ(clipped.CountLit(), 200 * 120);
    EXPECT_EQ(clipped.CountLit(100, 120, 300, 240), 200 * 120);

    GXSetScissorBoxOffset(-20, 28);
    DrawRect({0, 0, 200, 480});
    const Picture moved = Show();
    EXPECT_EQ(moved.CountLit(), 100 * 120);
    EXPECT_EQ(moved.CountLit(120, 90, 220, 210), 100 * 120);
}

TEST_F(Graphics, LightsShineByAngleAndDistanceThroughTwoChannels) {
    // So far away that its rays are practically parallel over the small square.
    GXLoadLightObj({.position = {320, 240, 100000}, .color = {200, 0, 0, 255}}, 2);
    GXLightObj lamp{.position = {320, 240, 500}, .color = {0, 250, 0, 255}};
    // At the reference distance of 500, which is also the lamp's distance, 0.4 of the light is
    // left: 250 * 0.4 = 100.
    GXInitLightDistAttn(lamp, 500, 0.4f);
    GXLoadLightObj(lamp, 1);
    // White, but in neither channel's mask: any trace of it would brighten the results.
    GXLoadLightObj({.position = {320, 240, 500}, .color = {255, 255, 255, 255}}, 0);

    GXSetChanCtrl(GXChannel::k0, GXColorSource::kRegister, 1 << 2);
    GXSetChanAmbColor(GXChannel::k0, {0, 0, 80, 0});
    GXSetChanMatColor(GXChannel::k0, {255, 255, 128, 0});
    GXSetChanCtrl(GXChannel::k1, GXColorSource::kRegister, 1 << 1, GXAttenuation::kDistance);
    GXSetChanAlphaCtrl(GXChannel::k0, GXColorSource::kRegister);
    GXSetTevOp(GXTevStage::k0, GXTevMode::kModulate);
    GXSetNumTevStages(2);
    GXSetTevOrder(GXTevStage::k1, GXTexCoordID::k0, GXTexMap::kNone, GXChannel::k1);
    // Adds the second channel to the first stage's colour, while the alphas are multiplied. With
    // blending on, an alpha that came out too low would darken the picture.
    GXSetTevColorIn(GXTevStage::k1, kRasterized, kZero, kZero, kPrevious);
    GXSetTevAlphaIn(GXTevStage::k1, kZero, kPrevious, kRasterized, kZero);
    Blend(GXBlendFactor::kSourceAlpha, GXBlendFactor::kInverseSourceAlpha);

    // The length 7 of the first normal must not matter. The second halves both lights, as its
    // cosine is 0.5. The third faces away and keeps only the ambient light, 80 * 128 / 255 = 40.
    const std::pair<Vec, Rgb> cases[] = {
        {{0, 0, 7}, {200, 100, 40}}, {{0.866f, 0, 0.5f}, {100, 50, 40}}, {{0, 0, -1}, {0, 0, 40}}};
    for (const auto& [normal, color] : cases) {
        DrawWithNormal(normal);
        EXPECT_TRUE(Show().Shows(320, 240, color));
    }
}

TEST_F(Graphics, FogThickensWithDistanceButSparesFlatDrawing) {
    GXSetFog(GXFogType::kLinear, 100, 500, {0, 0, 200, 0});
    Fill(kWholeScreen, {200, 0, 0, 255}, -300);
    EXPECT_TRUE(Show().Shows(320, 240, {200, 0, 0}));

    constexpr Mtx44 kPerspective = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -1, -20}, {0, 0, -1, 0}};
    GXSetProjection(kPerspective, GXProjectionType::kPerspective);
    // Distance 5 is in front of the near plane at 10, and 50 is before the fog begins. At 200 the
    // fog is (200 - 100) / (500 - 100) = 0.25, giving 150 red and 50 blue. From 500 on it is
    // complete.
    const std::pair<float, Rgb> cases[] = {{5, kBlack}, {50, {200, 0, 0}}, {200, {150, 0, 50}}, {900, {0, 0, 200}}};
    for (const auto& [distance, color] : cases) {
        // The y axis points up in this projection, so top is 20 and bottom -20.
        Fill({-20, 20, 20, -20}, {200, 0, 0, 255}, -distance);
        EXPECT_TRUE(Show().Shows(320, 240, color)) << distance;
    }
}

TEST_F(Graphics, EachVertexChoosesItsMatrixAndASteadyFrameDecodesNothing) {
    static constexpr Vec kCorners[] = {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {100, 100, 0}};
    // A strip of four vertices, each a matrix row and a position index. The left corners use row
    // 3, the right ones row 27, where matrix 9 starts, as a matrix has three rows.
    constexpr std::uint8_t kRightEdgeOnLastMatrix[] = {0x98, 0, 4, 3, 0, 27, 1, 3, 2, 27, 3};
    const GXDisplayList list(std::as_bytes(std::span(kRightEdgeOnLastMatrix)));
    GXSetVtxDesc(GXAttr::kMatrixIndex, GXAttrType::kDirect);
    GXSetVtxDesc(GXAttr::kPosition, GXAttrType::kIndex8);
    GXSetArray(GXAttr::kPosition, std::span(kCorners), GXArrayUse::kConstant);

    const auto litWithRightEdgeMovedBy = [&](float x) {
        const Mtx moved = {{1, 0, 0, x}, {0, 1, 0, 0}, {0, 0, 1, 0}};
        GXLoadPosNrmMtx(moved, 9);
        GXCallDisplayList(list);
        return Show().CountLit();
    };
    EXPECT_EQ(litWithRightEdgeMovedBy(50), 150 * 100);
    const platform::GraphicsStatistics before = platform::gGraphicsStatistics;
    EXPECT_EQ(litWithRightEdgeMovedBy(200), 300 * 100);
    // Only a matrix has changed since the first call, so neither the list nor its constant array
    // may be decoded again.
    EXPECT_EQ(platform::gGraphicsStatistics, before);

    static constexpr Vec kFlatter[] = {{0, 0, 0}, {100, 0, 0}, {0, 10, 0}, {100, 10, 0}};
    // An array may be constant and still be exchanged for another; the list must then follow the
    // new one.
    GXSetArray(GXAttr::kPosition, std::span(kFlatter), GXArrayUse::kConstant);
    EXPECT_EQ(litWithRightEdgeMovedBy(0), 100 * 10);
}

TEST_F(Graphics, RecordedListFollowsAChangingArrayAndTheCurrentMatrix) {
    // The recording holds only the indices. Description, array and matrix are set after it and are
    // looked up when the list is called.
    GXBeginDisplayList();
    GXBegin(GXPrimitive::kTriangleFan, 1, 4);
    for (const std::uint16_t index : {0, 1, 2, 3}) GXIndex16(index);
    GXEnd();
    const GXDisplayList list = GXEndDisplayList();

    Vec corners[] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    GXSetVtxDesc(GXAttr::kPosition, GXAttrType::kIndex16);
    GXSetArray(GXAttr::kPosition, std::span(corners), GXArrayUse::kChanging);
    GXCallDisplayList(list);
    EXPECT_EQ(Show().CountLit(), 100 * 100);

    // Changed in place without another GXSetArray: the list has to read the array anew.
    corners[1].x = corners[2].x = 30;
    constexpr Mtx kTaller = {{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 1, 0}};
    GXLoadPosNrmMtx(kTaller, 4);
    GXSetCurrentMtx(4);
    GXCallDisplayList(list);
    EXPECT_EQ(Show().CountLit(), 30 * 200);
}

TEST_F(Graphics, ScreenShowsOnlyWhatTheVideoInterfaceHasLatched) {
    GXSetCopyClear({0, 0, 255, 0}, kGXFarthestDepth);
    // This copy still shows the frame as it was cleared before; the new clear colour fills the
    // frame after it and appears with the next Show().
    Show();
    EXPECT_TRUE(Show().Shows(320, 240, kBlue));

    DrawRect(kWholeScreen);
    const char hidden = 0;
    // Copied to a buffer that the video interface is never given, and without clearing, so the
    // screen stays blue and the white is still in the frame for the next Show().
    GXCopyDisp(&hidden, false);
    VIWaitForRetrace();
    EXPECT_TRUE(Picture().Shows(320, 240, kBlue));
    EXPECT_TRUE(Show().Shows(320, 240, kWhite));

    VISetBlack(true);
    EXPECT_EQ(Show().CountLit(), 0);
}

TEST_F(Graphics, RomFontCentresShiftJisOnItsBaselineWhateverTheState) {
    DEMOInitROMFont();
    DEMOSetROMFontSize(24, 1);
    // This scissor and the culling below would hide the text if printing did not set its own
    // state.
    GXSetScissor(0, 0, 1, 1);
    GXSetCullMode(GXCullMode::kFront);

    // Three black squares, of two bytes each: 74 wide in all.
    DEMORFPrintf(320, 240, "%s\r\n", "\x81\xA1\x81\xA1\x81\xA1");
    const Picture picture = Show();
    // Three cells of 24 with gaps of 1 start at 320 - 37 = 283, so their middles lie at 295, 320
    // and 345. The line ending must add neither width nor marks.
    for (const int x : {295, 320, 345}) EXPECT_TRUE(picture.Shows(x, 231, kWhite));
    EXPECT_EQ(picture.CountLit(), picture.CountLit(283, 218, 357, 244));
    // The glyphs do not fill their cells; solid blocks would reach this number.
    EXPECT_LT(picture.CountLit(), 3 * 24 * 24);
}

TEST(Screenshots, EventAndSwitchSaveThePictureShownAtTheirTime) {
    const TempFolder folder;
    const auto path = [&](const char* name) { return (folder.Path() / name).string(); };
    const auto play = [&] {
        Start({.display = platform::Display::kOffscreen, .screenshot = path("last.png")});
        // The first Show() waits for retrace 1, so this event and first.png must capture the same
        // red picture.
        platform::ScheduleEvent(1, "screenshot " + path("event.png"));
        Fill(kWholeScreen, {255, 0, 0, 0});
        Show().Save(path("first.png"));
        Fill(kWholeScreen, {0, 255, 0, 0});
        Show().Save(path("second.png"));
        // Switching off writes last.png from the picture still shown, the green one.
        platform::SwitchOff();
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");

    // Without this, the comparisons below would also hold if every picture were the same.
    EXPECT_NE(folder.Read("first.png"), folder.Read("second.png"));
    EXPECT_EQ(folder.Read("event.png"), folder.Read("first.png"));
    EXPECT_EQ(folder.Read("last.png"), folder.Read("second.png"));
}

TEST(NoVideo, DrawingRunsWithoutOpenGL) {
    Start({.display = platform::Display::kNone});
    DEMOInitROMFont();
    DEMORFPrintf(320, 240, "text");
    GXLoadTexObj(Quarters(), GXTexMap::k0);
    DrawRect(kWholeScreen);
    GXSetDrawSync(0xFEED);

    // The token must come back even though nothing is drawn; a game that waits for it would hang
    // otherwise.
    EXPECT_EQ(GXReadDrawSync(), 0xFEED);
    EXPECT_EQ(Show().CountLit(), 0);
    EXPECT_EQ(platform::gGraphicsStatistics, platform::GraphicsStatistics{});
}

}  // namespace
