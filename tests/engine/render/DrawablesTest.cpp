/*
 * Draws textures, materials, models and strips offscreen and checks pixels of the finished
 * picture. The fixture sets a projection in which one unit is one pixel, a test writes its files
 * and creates a drawable, and Show draws it as one frame and reads the result. Most pictures use a
 * texture with four differently coloured quarters, so that a flip, a shift or a wrong cell shows
 * up as a colour in the wrong place. Render modes and caches carry over between frames, so a test
 * has to set or flush what it depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/drawables/SfDrawableModel.h"
#include "engine/render/drawables/SfDrawableStrip.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "platform/graphics/Statistics.h"
#include "tests/support/Damage.h"
#include "tests/support/Graphics.h"
#include "tests/support/Picture.h"
#include "tests/support/TestDisc.h"
#include "tools/graphics/ModelFiles.h"

namespace {

using tools::Bytes;
using tools::Image;

// Red and green above, blue and white below.
Image Quarters() {
    constexpr tools::Color kColors[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, tools::kWhite};
    // The quarter is row times two plus column: pixel (9, 3) gives 0 * 2 + 1, which is green.
    return Image::Generate(16, 16, [&](int x, int y) { return kColors[y / 8 * 2 + x / 8]; });
}

// Puts the origin at a pixel, with y up.
ScFastMatrix At(float x, float y, float scale = 1) {
    ScFastMatrix matrix;
    matrix[0][0] = scale;
    // Screen y grows downwards, so the sign is turned to keep models upright.
    matrix[1][1] = -scale;
    matrix.SetTranslation({x, y, 0});
    return matrix;
}

// The middles of the four quarters of a square of 200 pixels around the middle of the screen.
void ExpectQuarters(const Picture& picture, const std::array<Rgb, 4>& colors) {
    // The index runs along the rows: 1 is at (370, 190) and 2 is at (270, 290), the same order as
    // in Quarters.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(picture.Shows(270 + i % 2 * 100, 190 + i / 2 * 100, colors[i]));
}

class Drawables : public testing::Test {
protected:
    Drawables() {
        // The graphics driver is started after the power is on, and the projection is set last, on
        // the running driver.
        mDisc.PowerOn({.display = platform::Display::kOffscreen});
        StartGraphicsDriver();
        ScGraphicsDriver::SetScreenProjection();
    }

    static ScDrawableContext& Context() { return *ScGraphicsDriver::mDefaultContext; }

    // Anything drawn earlier in the test without a swap is in the picture too, as FrameStart does
    // not clear it. The time step is what drives scrolling layers.
    static Picture Show(ScDrawable& drawable, std::vector<ScFastMatrix> matrices, float timeStep = 0) {
        Context().FrameStart();
        drawable.Draw(Context(), matrices, timeStep);
        return Finish();
    }

    static Picture Finish() {
        ScGraphicsDriver::SwapBuffers();
        // A new Picture takes the frame that was just swapped, so it must be made after the swap.
        return {};
    }

    // A square of 200 units with the four quarters on it.
    ScAutoRefPtr<ScDrawableModel> SquareOf(tools::MaterialLayer layer) {
        layer.texture = "quarters";
        // Scrolling moves the coordinates past the edge of the texture, so it has to repeat for
        // the quarters to change places.
        mDisc.Add("quarters.mtl", tools::WriteTexture(Quarters(), {.wrapS = tools::WrapMode::kRepeat,
                                                                   .wrapT = tools::WrapMode::kRepeat}));
        mDisc.Add(tools::ModelFiles("square", tools::Quad(200, 200), {{.layers = {layer}}}));
        const auto model = ScDrawableModel::Create("square");
        model->Optimize(Context());
        return model;
    }

    TestDisc mDisc;
};

TEST_F(Drawables, ATextureIsUprightAndAlikeInEveryTexelFormat) {
    using enum tools::TexelFormat;
    // The intensity formats keep no hue. Pure red, green and blue each average 255 / 3 = 85, and
    // white stays 255.
    constexpr Rgb kGrey{85, 85, 85};
    for (const auto format : {kI4, kI8, kIA4, kIA8, kRGB565, kRGB5A3, kRGBA8, kC4, kC8, kC14X2, kCMPR}) {
        SCOPED_TRACE(static_cast<int>(format));
        // Every format is written under the same name, so the texture of the last round has to go
        // first.
        ScDrawableTexture::FlushCache();
        mDisc.Add("t.mtl", tools::WriteTexture(Quarters(), {.format = format}));
        const Picture picture = Show(*ScDrawableTexture::Create("t"), {At(320, 240, 200)});
        // This relies on the order of the enumeration, in which the four intensity formats come
        // before kRGB565.
        ExpectQuarters(picture, format < kRGB565 ? std::array{kGrey, kGrey, kGrey, kWhite}
                                                 : std::array{kRed, kGreen, kBlue, kWhite});
    }
}

TEST_F(Drawables, ATextureWithoutAPictureIsNotDrawnEvenAsASprite) {
    const auto texture = ScDrawableTexture::Create("missing");
    // Neither the sprite nor the plain draw may leave a pixel, and starting a batch with such a
    // texture must do no harm.
    ScGraphicsDriver::mDefaultContext->StartSpriteBatch(*texture);
    ScGraphicsDriver::mDefaultContext->AddSprite({100, 100, 0}, 50, 0, kWhiteRGBAFloats);
    EXPECT_EQ(Show(*texture, {At(320, 240, 200)}).CountLit(), 0);
}

TEST_F(Drawables, ATextureFromLiteralBytes) {
    Bytes file = {
        0x00, 0x20, 0xAF, 0x30, 0, 0, 0, 1, 0, 0, 0, 12, 0, 0, 0, 32, 0, 0, 0, 20,  // header and descriptor
        0,    2,    0,    0,    0, 0, 0, 1, 0, 0, 0, 68,                            // two RGB565 entries
        0,    4,    0,    8,    0, 0, 0, 9, 0, 0, 0, 72,                            // 8 x 4 texels of C8
    };
    // The headers take 44 bytes. Padding to 68 puts the palette where its header says, and its two
    // entries of 2 bytes bring the texels to 72.
    file.resize(68);
    file.insert(file.end(), {0xF8, 0x00, 0x00, 0x1F});
    // The first four texels, the left half of the top row, use entry 1, which is blue, and the
    // others use entry 0, red. On screen a row is 200 / 4 = 50 pixels high, so blue covers x 220
    // to 320 and y 140 to 190.
    for (int texel = 0; texel < 32; ++texel) file.push_back(texel < 4);
    mDisc.Add("t.mtl", file);

    const auto texture = ScDrawableTexture::Create("t");
    EXPECT_EQ(texture->GetWidth(), 8);
    EXPECT_EQ(texture->GetHeight(), 4);
    // A clone is drawn in place of the original, so it must have the picture too.
    const Picture picture = Show(*texture->Clone(), {At(320, 240, 200)});
    EXPECT_TRUE(picture.Shows(270, 150, kBlue));
    EXPECT_TRUE(picture.Shows(370, 150, kRed));
    EXPECT_TRUE(picture.Shows(270, 290, kRed));
}

TEST_F(Drawables, AMaterialDrawsEachLayerAtItsOffsetWholeOrByCell) {
    mDisc.Add("t.mtl", tools::WriteTexture(Quarters()));
    mDisc.Add("m.tng", tools::WriteMaterials({{.layers = {{.texture = "t"}, {.texture = "t", .offset = {1, 0, 0}}}}}));
    const auto material = ScDrawableMaterial::Create("m", 0);

    // The picture is cut into 8 by 8 cells, given as column and row. Cell (7, 0) is the top right
    // one, green, and (0, 7) is the bottom left one, blue.
    material->Draw64th(At(100, 50, 40), 7, 0);
    material->Draw64th(At(300, 50, 40), 0, 7);
    const Picture picture = Show(*material, {At(320, 240, 200)});
    EXPECT_TRUE(picture.Shows(100, 50, kGreen));
    // The offset is scaled by the matrix. The second layer lies one unit of 40 pixels to the
    // right, at 300 + 40. In the whole drawing the unit is 200, so its red quarter is at 520 - 50
    // = 470.
    EXPECT_TRUE(picture.Shows(340, 50, kBlue));
    ExpectQuarters(picture, {kRed, kGreen, kBlue, kWhite});
    EXPECT_TRUE(picture.Shows(470, 190, kRed));
}

// A vertex takes five bytes: three times the slot, then 16-bit indexes of the position and the
// colour. The leading 3 is slot 1, which the group maps to bone 2, and so to the third matrix.
// Colour 1 is green. The second triangle asks for position 3 of three, and must be dropped whole.
TEST_F(Drawables, AModelFromLiteralBytes) {
    // clang-format off
    const Bytes file = {
        0,    0,    0,    2,    0,    0,    1,    0,                          // RGB colours; skinned
        0xDE, 0xAD, 0xBE, 0xEF, 0,    0,    0,    2,    0, 0, 0, 2, 0, 0, 0, 0,  // bones 0 and 2
        0xBA, 0xAD, 0xF0, 0x0D, 0,    0,    0,    7,                          // a material that does not exist
        0x92, 0,    3,    3,    0,    0,    0,    1,    3, 0, 1, 0, 1, 3, 0, 2, 0, 1,  // a triangle on slot 1
        0x92, 0,    3,    0,    0,    0,    0,    0,    0, 0, 1, 0, 0, 0, 0, 3, 0, 0,  // one with a bad index
        0,    0,    0,    0,
        0xBE, 0xEF, 0xFE, 0xED, 0,    0,    0,    2,
        0,    0,    0,    2,    0,    0,    0,    3,    0, 0, 0, 2, 0, 0, 0, 0,  // colours
        255,  0,    0,    0,    255,  0,    0,    0,
        0,    0,    0,    0,    0,    0,    0,    12,   0, 0, 0, 3, 0, 0, 0, 0,  // positions
        0,    0,    0,    0,    0,    0,    0,    0,    0, 0, 0, 0,
        0,    0,    0,    0,    0x42, 0xC8, 0,    0,    0, 0, 0, 0,              // (0, 100, 0)
        0x42, 0xC8, 0,    0,    0,    0,    0,    0,    0, 0, 0, 0,
    };
    // clang-format on
    mDisc.Add("m.mdl", file);
    Context().SetRenderMode(SeRenderMode::kLighting, true);
    Context().SetRenderMode(SeRenderMode::kLighting, false);

    const Picture picture = Show(*ScDrawableModel::Create("m"), {At(100, 200), At(250, 200), At(400, 200)});
    // The triangle has its corners at (400, 200), (400, 100) and (500, 200), so this point is
    // inside and the next one is beyond the slanted edge.
    EXPECT_TRUE(picture.Shows(420, 180, kGreen));
    EXPECT_TRUE(picture.Shows(480, 120, kBlack));
    // Bones 0 and 1 stand left of 390. Light here would mean that the bad triangle was drawn, or
    // that the good one took its slot number for a bone.
    EXPECT_EQ(picture.CountLit(0, 0, 390, 480), 0);
}

// A group has room for ten bones, so bones 10 and 11 go to the second one. If its matrices were
// not loaded anew, bone 11 would follow bone 1.
TEST_F(Drawables, ABoneMovesOnlyItsOwnVerticesInEitherGroup) {
    // Twelve bones make two groups, in which bones 1 and 11 have the same slot.
    tools::Mesh mesh;
    std::vector<ScFastMatrix> bones;
    for (std::uint8_t bone = 0; bone < 12; ++bone) {
        mesh.Append(tools::WithBone(tools::Quad(30, 30), bone));
        bones.push_back(At(40.f + 50 * bone, 100));
    }
    mDisc.Add(tools::TexturedModel("m", mesh, Image(4, 4, tools::kWhite)));
    ASSERT_EQ(SrLoadModelFile("m")->groups.size(), 2);
    const auto model = ScDrawableModel::Create("m");

    for (const int moved : {1, 11}) {
        std::vector<ScFastMatrix> pose = bones;
        // The move is in screen space and is not turned by the matrix's flipped y, so the quad
        // goes down from 100 to 300.
        pose[moved].Translate(0, 200, 0);
        const Picture picture = Show(*model, pose);
        for (int bone = 0; bone < 12; ++bone) {
            EXPECT_TRUE(picture.Shows(40 + 50 * bone, 100, bone == moved ? kBlack : kWhite));
            EXPECT_TRUE(picture.Shows(40 + 50 * bone, 300, bone == moved ? kWhite : kBlack));
        }
    }

    const platform::GraphicsStatistics steady = platform::gGraphicsStatistics;
    // With a single matrix the whole model is rigid, and all twelve quads land on the place of
    // bone 0. The copied statistics must not change from this frame.
    const Picture rigid = Show(*model, {bones[0]});
    EXPECT_TRUE(rigid.Shows(40, 100, kWhite));
    EXPECT_EQ(rigid.CountLit(60, 0, 640, 480), 0);
    EXPECT_EQ(platform::gGraphicsStatistics, steady);
}

TEST_F(Drawables, ListsAreDrawnWithTheirMaterialsWhichCanBeSwapped) {
    const tools::Mesh left = tools::Quad(50, 50);
    const tools::Mesh right = tools::WithMaterial(tools::Transformed(left, tools::Translation({100, 0, 0})), 1);
    mDisc.Add(tools::ModelFiles("m", tools::Merged({left, right}), {tools::Textured("red"), tools::Textured("blue")}));
    mDisc.Add("red.mtl", tools::WriteTexture(Image(4, 4, {255, 0, 0})));
    mDisc.Add("blue.mtl", tools::WriteTexture(Image(4, 4, {0, 0, 255})));
    const auto model = ScDrawableModel::Create("m");

    // There are two materials, so index 2 is refused, and the next picture shows that nothing was
    // swapped.
    EXPECT_FALSE(model->SwapTextures(0, 2));
    EXPECT_TRUE(Show(*model, {At(100, 100)}).Shows(200, 100, kBlue));
    EXPECT_TRUE(model->SwapTextures(0, 1));
    const Picture swapped = Show(*model, {At(100, 100)});
    EXPECT_TRUE(swapped.Shows(100, 100, kBlue));
    EXPECT_TRUE(swapped.Shows(200, 100, kRed));
}

TEST_F(Drawables, ASmoothScrollStartsASecondEarlyAndAdvancesOnceAFrame) {
    const auto model = SquareOf({.scroll = {0.25f, 0}});
    // The clock starts at minus one second, so a first step of 1 brings it to zero and the picture
    // is not shifted.
    ExpectQuarters(Show(*model, {At(320, 240)}, 1), {kRed, kGreen, kBlue, kWhite});

    Context().FrameStart();
    // Six seconds at 0.25 make 1.5 turns, which looks like half a turn. Were the second draw to
    // advance the clock again, it would be 3 whole turns and show no change. The first copy lies
    // off the screen.
    model->Draw(Context(), At(-500, 0), 6);
    model->Draw(Context(), At(320, 240), 6);
    ExpectQuarters(Finish(), {kGreen, kRed, kWhite, kBlue});
}

TEST_F(Drawables, ASteppedScrollMovesByWholeStepsAndCatchesUp) {
    // Eight texels, half the texture, every second.
    const auto model = SquareOf({.scroll = {0, 60.008f}});
    // 0.75 seconds are too short for a step, and 1.5 are enough for one. The rest of 0.5 is not
    // carried over, or the third frame would step again. The fourth frame has 2.25 seconds to make
    // up, two steps and so a full turn, and the last has at least 3.5, three steps.
    ExpectQuarters(Show(*model, {At(320, 240)}, 0.75f), {kRed, kGreen, kBlue, kWhite});
    ExpectQuarters(Show(*model, {At(320, 240)}, 0.75f), {kBlue, kWhite, kRed, kGreen});
    ExpectQuarters(Show(*model, {At(320, 240)}, 0.75f), {kBlue, kWhite, kRed, kGreen});
    ExpectQuarters(Show(*model, {At(320, 240)}, 1.5f), {kBlue, kWhite, kRed, kGreen});
    ExpectQuarters(Show(*model, {At(320, 240)}, 3.5f), {kRed, kGreen, kBlue, kWhite});
}

TEST_F(Drawables, AReflectionIsMappedByNormalsAndBlendedByItsLayer) {
    const auto model = SquareOf({.alpha = 0.5f, .additive = true});
    mDisc.Add("wall.mtl", tools::WriteTexture(Image(4, 4, {0, 0, 200})));
    // The wall and the square both lie at z = 0, so the depth test must not decide between them.
    Context().SetDepthCompare(SeDepthCompare::kAlways);
    ScDrawableTexture::Create("wall")->Draw(Context(), At(320, 240, 400));

    // The normal leans right and up, into the green quarter.
    ScFastMatrix leaning;
    // The third column is where the square's normal points. The other two stay as they are, so the
    // square keeps its place on the screen.
    leaning.SetColumn(2, {0.5f, 0.5f, 0.7f});
    leaning.SetTranslation({320, 240, 0});
    Context().mReflectionPass = true;
    // Half of the green, 127, is added to the wall's blue of 200. The normal is the same
    // everywhere, so the whole square shows a single point of the texture.
    constexpr Rgb kSum{0, 127, 200};
    ExpectQuarters(Show(*model, {leaning}), {kSum, kSum, kSum, kSum});

    // Drawing the layer changes these modes, and they have to be back as they were afterwards.
    EXPECT_FALSE(Context().IsOn(SeRenderMode::kBlend) || Context().IsOn(SeRenderMode::kAdditive));
    EXPECT_TRUE(Context().IsOn(SeRenderMode::kDepthWrite));
}

TEST_F(Drawables, AStripJoinsItsPointsWithItsMaterialsOpacity) {
    mDisc.Add("t.mtl", tools::WriteTexture(Quarters()));
    mDisc.Add("m.tng", tools::WriteMaterials({{.layers = {{.texture = "t"}}, .alpha = 0.4f}}));
    const auto strip = SrNew<ScDrawableStrip>();
    strip->CreateWithMaterial(ScDrawableMaterial::Create("m", 0));
    // The points zigzag: top left, bottom left, top right, bottom right. They are screen positions
    // already, so Show gets no matrices.
    strip->Points() = {{220, 140, 0}, {220, 340, 0}, {420, 140, 0}, {420, 340, 0}};
    strip->TexCoords() = {{0, 0}, {0, 1}};
    Context().SetRenderMode(SeRenderMode::kBlend, true);
    // Two texture coordinates for four points are too few, and the strip then draws nothing.
    EXPECT_EQ(Show(*strip, {}).CountLit(), 0);

    strip->TexCoords().insert(strip->TexCoords().end(), {{1, 0}, {1, 1}});
    // Over black, an opacity of 0.4 leaves 255 * 0.4 = 102.
    ExpectQuarters(Show(*strip, {}), {{{102, 0, 0}, {0, 102, 0}, {0, 0, 102}, {102, 102, 102}}});
}

TEST_F(Drawables, DamagedFilesAreRefusedOrSafeToDraw) {
    const tools::Mesh mesh = tools::Merged({tools::Quad(9, 9), tools::WithBone(tools::Quad(5, 5), 1)});
    // One axis scrolls smoothly and the other by steps, so that both ways run on damaged data.
    const tools::Material material{.layers = {{.texture = "m", .scroll = {0.5f, 2.004f}}}};
    const tools::NamedFiles files = {
        {"m.mdl", tools::WriteModel(mesh, tools::VertexColors::kRGBA)},
        {"m.tng", tools::WriteMaterials({material, material})},
        {"m.mtl", tools::WriteTexture(Quarters(), {.format = tools::TexelFormat::kC4})},
    };
    for (const auto& [name, bytes] : files) {
        // Puts back the sound files, so that only the file of this round is damaged.
        mDisc.Add(files);
        for (const Bytes& copy : DamagedCopies(bytes)) {
            // Another palette version, in the first word, is a panic.
            const auto difference = std::ranges::mismatch(copy, bytes).in1;
            if (name == "m.mtl" && difference != copy.end() && difference - copy.begin() < 4) continue;

            // Models go first, because a texture that a cached model still holds would outlive the
            // flush of the textures.
            ScDrawableModel::FlushCache();
            ScDrawableTexture::FlushCache();
            mDisc.Add(name, copy);
            const auto model = ScDrawableModel::Create("m");
            // Damage to the materials or the texture must not cost the model. Only its own file
            // may do that.
            ASSERT_TRUE(model || name == "m.mdl");
            if (!model) continue;
            model->Optimize(Context());
            // There is nothing to compare here: the test passes if optimizing and drawing get
            // through.
            model->Draw(Context(), At(320, 240), 1);
        }
    }
}

}  // namespace
