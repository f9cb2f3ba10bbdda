/*
 * Boots the game with an offscreen display and checks the pictures it draws, pixel by pixel or by
 * counting lit ones. Most tests hang coloured squares on the main scene node, run a few frames so
 * that they are drawn, and then change something through a script or a console event. After such a
 * change another frame has to run before the next picture is taken. The last two tests look at no
 * picture, but ask the game about its screen settings and its cached models and textures.
 */
#include "engine/foundation/files/SfDiscErrors.h"
#include "engine/render/drawables/SfDrawableModel.h"
#include "engine/render/drawables/SfDrawableTexture.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "engine/render/scene/SfRenderDirectors.h"
#include "engine/render/scene/SfRenderNode.h"
#include "engine/render/scene/SfRenderer.h"
#include "game/shell/GfGame.h"
#include "tests/game/support/GameTest.h"
#include "tests/support/Picture.h"
#include "tools/archive/UfsWriter.h"
#include "tools/graphics/ModelFiles.h"

namespace {

// A coloured square, drawn from the transparent list.
struct Pane : ScRenderObject {
    Pane(const ScPoint3d& newPosition, const ScRGBAFloats& newColor) : position(newPosition), color(newColor) {}

    std::optional<StZOrderKey> GetZOrderKey() const override { return StZOrderKey{.position = position}; }

    int Render(ScRenderNode*) override {
        constexpr int kPriority = ScRenderNode::kTransparentPriority;
        // Returning the transparent priority asks to be called again in that pass. Drawing in an
        // earlier one would escape the far-to-near sorting by GetZOrderKey.
        if (ScRendererDirector::sCurrentRenderer->GetRenderPriority() != kPriority) return kPriority;
        ScDrawableContextGCN& context = *ScGraphicsDriver::mDefaultContext;
        // With depth writes off, a pane can't hide another see-through one that is drawn after it.
        const ScRenderModeScope modes(context, {{SeRenderMode::kBlend, true}, {SeRenderMode::kDepthWrite, false}});
        context.StartSpriteBatch(*ScDrawableTexture::Create("white"));
        context.AddSprite(position, 1000, 0, color);
        return ScRenderNode::kDonePriority;
    }

    ScPoint3d position;
    ScRGBAFloats color;
};

class Video : public GameTest {
protected:
    // The main camera looks at the origin from (0, 0, 6000).
    void BootWithPanes(std::initializer_list<Pane> panes) {
        // This must come before Boot, which hands the options to the console as it powers on.
        mOptions.display = platform::Display::kOffscreen;
        mDisc.Add("white.mtl", tools::WriteTexture({4, 4, tools::kWhite}));
        Boot();
        // The list's own panes are gone once the call ends, so each node gets a copy on the heap.
        for (const Pane& pane : panes) GcGame::sMainNode->AddChild(new ScRenderNode(new Pane(pane)));
        RunFrames(3);
    }
};

TEST_F(Video, OpenLidShowsItsMessageUntilItIsClosed) {
    BootWithPanes({{kZeroPoint3d, kRedRGBAFloats}});
    const Picture game;
    ASSERT_TRUE(game.Shows(320, 240, {255, 0, 0}));

    DVDStatus status = DVDStatus::kCoverOpen;
    GrHandleDiskErrors(status);
    const Picture message;
    // The message has three lines of text, and each must light enough pixels in the 24 rows above
    // its baseline.
    for (const int baseline : {210, 240, 270}) EXPECT_GT(message.CountLit(100, baseline - 24, 540, baseline), 500);
    // Nothing may be lit outside the message's box, so the red square must be gone.
    EXPECT_EQ(message.CountLit(), message.CountLit(100, 180, 540, 280));

    Do("disc open");
    // The closing has to be scheduled before the frame runs, because the frame waits for the lid
    // and would otherwise not return.
    DoAfter(10, "disc close");
    RunFrames();
    EXPECT_TRUE(Picture() == game);
}

TEST_F(Video, SeeThroughThingsAreBlendedFarFirst) {
    // The near red pane is added first, so only sorting gives the right result. Blue over black
    // gives (0, 0, 128), and red over that about (127, 0, 64). The other order would give about
    // (64, 0, 128).
    BootWithPanes({{{0, 0, 1000}, {1, 0, 0, 0.5f}}, {{0, 0, -1000}, {0, 0, 1, 0.5f}}});
    EXPECT_TRUE(Picture().Shows(320, 240, {127, 0, 64}));
}

TEST_F(Video, ScriptSetsFog) {
    BootWithPanes({{kZeroPoint3d, kBlackRGBAFloats}});
    // The pane is 6000 from the camera, so the fog covers (6000 - 3000) / 4000 = 0.75 of it. The
    // blue of 296 wraps round to 40, and 0.75 * 40 gives the 30 below.
    Execute("GcGame::EnableFog(); GcGame::SetFogRange(3000.0, 7000.0); GcGame::SetFogColor(200, 100, 296);");
    RunFrames();
    EXPECT_TRUE(Picture().Shows(320, 240, {150, 75, 30}));
    Execute("GcGame::DisableFog();");
    RunFrames();
    EXPECT_EQ(Picture().CountLit(), 0);
}

TEST_F(Video, ScriptMovesThePictureAndOffersProgressiveScan) {
    Boot();
    Execute("GcGame::SetScreenCenter(330, 0);");
    EXPECT_EQ(Eval("GcGame::GetScreenCenterX()"), 330);
    // The row of 0 is not taken as given: it reads back as 208.
    EXPECT_EQ(Eval("GcGame::GetScreenCenterY()"), 208);

    const auto isOffered = [this](std::string_view event) {
        Do(event);
        RunFrames(2);
        return Eval("GcGame::ProgressiveModeSupport()");
    };
    EXPECT_EQ(isOffered("pad 1 press A"), 0);
    EXPECT_EQ(isOffered("pad 1 press B"), 1);
    // Once the mode is enabled, the answer stays 1 even with B let go. Disabling it brings back 0,
    // but the render mode stays progressive.
    Execute("GcGame::EnableProgressiveMode(1);");
    EXPECT_EQ(isOffered("pad 1 release B"), 1);
    Execute("GcGame::EnableProgressiveMode(0);");
    EXPECT_EQ(isOffered("pad 1 release A"), 0);
    EXPECT_EQ(ScGraphicsDriver::mRenderMode.tvMode, VITvMode::kNtscProgressive);
}

TEST_F(Video, EffectArchivesStayCachedUntilAFlush) {
    const tools::Image image(8, 8, tools::kWhite);
    tools::NamedFiles files = tools::TexturedModel("ring", tools::Quad(1, 1), image);
    tools::Append(files, tools::MaterialFiles("spark", image));
    tools::UfsWriter archive;
    for (const auto& [name, bytes] : files) archive.Add(name, bytes);
    // A.UFS is built before "nodot" is added, since chained calls run from left to right. Only
    // A.FX holds that entry, with no extension and no bytes, and loading must cope with it.
    mDisc.AddLoose("A.UFS", archive.Build()).AddLoose("A.FX", archive.Add("nodot", "").Build());
    Boot();

    Execute(R"(GcGame::UFSFilePreLoad("A.UFS"); GcGame::UFSFileRelease("A.UFS");)");
    // A missing model gives null, while a missing texture gives an object that is not loaded, so
    // the two are checked differently.
    EXPECT_FALSE(ScDrawableModel::Create("ring"));

    Execute(R"(GcGame::UFSFilePreLoad("A.FX"); GcGame::UFSFileRelease("A.FX");)");
    EXPECT_TRUE(ScDrawableModel::Create("ring"));
    EXPECT_TRUE(ScDrawableTexture::Create("spark")->IsLoaded());

    Execute("GcGame::FlushCache();");
    EXPECT_FALSE(ScDrawableModel::Create("ring"));
    EXPECT_FALSE(ScDrawableTexture::Create("ring")->IsLoaded());
    EXPECT_FALSE(ScDrawableTexture::Create("spark")->IsLoaded());
}

}  // namespace
