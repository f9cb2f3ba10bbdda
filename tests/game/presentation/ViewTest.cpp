/*
 * Checks how the engine's cameras, viewports and draw order turn a scene into a picture. The first
 * test works on a camera alone; the fixtures boot the whole game, hang small objects on its world
 * and HUD nodes, run frames, and read back a log, a projected point or the colour of a pixel.
 * Changes to a node or camera take effect only once frames have run, so the tests run some before
 * they look.
 */
#include <string>

#include "engine/foundation/containers/SfString.h"
#include "engine/render/drawables/SfDrawableTexture.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "engine/render/scene/SfScreen.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/presentation/cameras/GfOrthoCamera.h"
#include "game/presentation/cameras/GfViewPort.h"
#include "game/presentation/hud/GfHudDirector.h"
#include "game/shell/GfGame.h"
#include "tests/game/support/GameTest.h"
#include "tests/support/Near.h"
#include "tests/support/Picture.h"
#include "tools/graphics/TextureWriter.h"

namespace {

TEST(LookatCamera, TheViewAndTheFrustumFollowTheEyeAtTheNextRebuild) {
    GcLookatCamera camera({0, 0, 10}, kZeroPoint3d, kYAxis, 90, 1, 1, 100);
    camera.UpdateProjection();
    camera.BuildViewMatrix();
    camera.SetCameraPosition({10, 0, 0});
    EXPECT_TRUE(Near(Carried({1, 2, 3}, camera.GetViewMatrix()), {1, 2, -7}));

    // The rebuild swaps the answers for the two points below. From (10, 0, 0) the view runs along
    // -x: (-20, 0, 0) lies 30 ahead, while (0, 0, -20) is 10 ahead but 20 aside, and 90 degrees
    // reach only 10 aside at that depth.
    camera.BuildViewMatrix();
    EXPECT_TRUE(Near(Carried({1, 2, 3}, camera.GetViewMatrix()), {-3, 2, -9}));
    EXPECT_TRUE(camera.GetFrustum().ContainsPoint({-20, 0, 0}));
    EXPECT_FALSE(camera.GetFrustum().ContainsPoint({0, 0, -20}));

    // With the target on the eye there is no direction to look in. The view must then only shift,
    // without turning: 11 - 10 = 1, and y and z stay.
    camera.SetTargetPosition(camera.GetCameraPosition());
    camera.BuildViewMatrix();
    EXPECT_TRUE(Near(Carried({11, 2, 3}, camera.GetViewMatrix()), {1, 2, 3}));
}

class Views : public GameTest {
protected:
    // Logs its name in lower case when processed, and in upper case when drawn.
    struct Probe : ScRenderObject {
        Probe(std::string& newLog, char newName) : log(newLog), name(newName) {}
        bool Process(float, float, ScRenderNode*) override { return log += name, true; }
        int Render(ScRenderNode*) override { return log += SrToUpper(name), ScRenderNode::kDonePriority; }
        std::string& log;
        char name = 0;
    };

    Views() { Boot(); }

    std::string Frame() {
        // Drops what earlier frames logged, so that the result tells of this frame alone.
        log.clear();
        RunFrames();
        return log;
    }

    std::string log;
};

TEST_F(Views, TheWorldComesBeforeTheHudAndOnlyTheWorldPauses) {
    // The HUD's probe goes in first, so the expected order cannot come from the order of adding.
    GcHudDirector::sMainHudNode->AddChild(new ScRenderNode(new Probe(log, 'h')));
    GcGame::sMainNode->AddChild(new ScRenderNode(new Probe(log, 'w')));
    RunFrames();
    EXPECT_EQ(Frame(), "whWH");

    GcGame::SetPause(true);
    EXPECT_EQ(Frame(), "hWH");

    // The game is still paused here, so the world's probe is now neither processed nor drawn.
    GcGame::GetMainView()->Cleanup();
    EXPECT_EQ(Frame(), "hH");
}

TEST_F(Views, TheHudCameraCountsPixelsFromTheTopLeft) {
    RunFrames();
    // Points are row vectors, so the view matrix stands on the left and applies first.
    const ScMatrix toClip = GcGame::sHudCamera->GetViewMatrix() * GcGame::sHudCamera->GetProjectionMatrix();
    EXPECT_TRUE(Near(Carried({0, 0, 0}, toClip), {-1, 1, -1}));
    EXPECT_TRUE(Near(Carried({640, 480, 15000}, toClip), {1, -1, 1}));
}

TEST_F(Views, WorldToScreenGivesPixelsAndDoesNotMirrorWhatIsBehindTheCamera) {
    RunFrames();
    const auto project = [](const ScPoint3d& point) {
        GcGame::GetMainView()->WorldToScreen(point);
        return GcGame::GetMainView()->mScreenPoint;
    };
    constexpr float kHalfHeight = 1891.76f;  // of the view, 6000 from the eye
    EXPECT_TRUE(Near(project({0, 0, 50}), {320, 240, 50}));
    EXPECT_TRUE(Near(project({kHalfHeight, kHalfHeight, 0}), {560, 0, 0}, 0.1f));
    // This point is as far behind the eye as the last was before it. Dividing by the signed depth
    // would mirror it to (80, 480).
    EXPECT_TRUE(Near(project({kHalfHeight, kHalfHeight, 12000}), {560, 0, 12000}, 0.1f));

    GcGame::GetMainView()->SetBoundingRect(100, 200, 40, 20);
    // The origin falls on the middle of the rectangle: 100 + 40 / 2 and 200 + 20 / 2.
    EXPECT_TRUE(Near(project(kZeroPoint3d), {120, 210, 0}));
}

TEST_F(Views, AScriptMakesAViewPortWhoseCameraIsListedUntilCleanup) {
    constexpr ScIdentifier kID(7);
    const ScriptValue results = Execute(R"(
        var view: GcViewPort = GcViewPort::Create(10, 0, 100, 50, 7);
        view.WorldToScreen(0, 0, -100);
        view.SetClear(0);
        view.MoveViewToBack();
        return [view.GetScreenX(), view.GetScreenY(), view.GetScreenZ(), view.GetClear(), view.GetVisible()];)");
    EXPECT_EQ(results.Elements(), (ScriptValues{60.0f, 25.0f, -100.0f, 0, 1}));

    // MoveViewToBack() in the script put the view first in the screen's list, which is why front()
    // finds it.
    auto& view = static_cast<GcViewPort&>(*ScScreenManager::sPrimaryScreen->GetViewPorts().front());
    ASSERT_EQ(view.GetID(), kID);
    // This reference keeps the node alive past Cleanup(), so that its count can still be read.
    const ScAutoRefPtr<ScRenderNode> camera = view.mCameraNode;
    EXPECT_EQ(camera->GetReferenceCount(), 4);  // the viewport, the director, the process manager and this test
    view.Cleanup();
    EXPECT_EQ(camera->GetReferenceCount(), 1);

    Execute("GcViewPort::SetVisible(GcGame::GetMainView(), 0);");
    EXPECT_FALSE(GcGame::GetMainView()->mVisible);
}

// A see-through square that faces the camera.
struct Pane : ScRenderObject {
    Pane(const ScPoint3d& center, float newSize, const ScRGBAFloats& newColor) : size(newSize), color(newColor) {
        mBoundingSphere = {center, 0};
    }

    int Render(ScRenderNode*) override {
        // Outside the transparent pass it draws nothing and asks for a later turn by its priority.
        if (!SrIsTransparentPass()) return ScRenderNode::kTransparentPriority;
        ScDrawableContextGCN& context = *ScGraphicsDriver::mDefaultContext;
        // Without depth writes a near pane cannot hide one drawn after it, so the blended colour
        // gives away the order.
        const ScRenderModeScope modes(context, {{SeRenderMode::kBlend, true}, {SeRenderMode::kDepthWrite, false}});
        context.StartSpriteBatch(*ScDrawableTexture::Create("white"));
        context.AddSprite(GetDefaultPosition(), size, 0, color);
        return ScRenderNode::kDonePriority;
    }

    float size = 0;
    ScRGBAFloats color;
};

using ViewPictures = GameTest;

TEST_F(ViewPictures, SeeThroughObjectsAreBlendedFarFirstFromWhereverTheCameraIs) {
    // The display and the texture must be set before Boot(), so this fixture leaves booting to the
    // test.
    mOptions.display = platform::Display::kOffscreen;
    mDisc.Add("white.mtl", tools::WriteTexture({4, 4, tools::kWhite}));
    Boot();
    GcGame::sMainNode->AddChild(new ScRenderNode(new Pane({300, 300, 100}, 1000, {1, 0, 0, 0.5f})));
    GcGame::sMainNode->AddChild(new ScRenderNode(new Pane({-300, -300, -100}, 1000, {0, 1, 0, 0.5f})));
    RunFrames(4);
    const Picture front;
    // Green, the farther, goes first and gives 127; red at half strength then adds 127 and halves
    // the green to 64. At (400, 160) only the red pane reaches.
    EXPECT_TRUE(front.Shows(320, 240, {127, 64, 0}));
    EXPECT_TRUE(front.Shows(400, 160, {127, 0, 0}));

    // From behind, left and right change places and green is the nearer, so the red-only spot
    // moves to x = 240.
    GcGame::sMainCamera->SetCameraPosition({0, 0, -6000});
    RunFrames();
    EXPECT_TRUE(Picture().Shows(320, 240, {64, 127, 0}));
    EXPECT_TRUE(Picture().Shows(240, 160, {127, 0, 0}));
}

}  // namespace
