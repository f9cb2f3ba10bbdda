#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/collision/GfCollisionFrustum.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/presentation/cameras/GfViewPort.h"
#include "game/shell/GfGame.h"
#include "tests/game/support/GameTest.h"
#include "tests/support/Near.h"
#include "tools/tables/CameraTables.h"
#include "tools/tables/SplineTable.h"

namespace {

using Mode = GcFighterCamera::CameraAIModes;

constexpr char kScript[] = R"(
    var gCamera: GcFighterCamera;
    entry Setup() { gCamera = GcViewPort::GetCamera(GcGame::GetMainView()); GcGame::SetFixedFrameRate(50); }
    function Spline(name) { return ScSLOSISLKCubicSpline::Create(name); }
)";

GcFighterCamera& Camera() { return *GcGame::sMainCamera; }
ScPoint3d Eye() { return Camera().GetCameraPosition(); }
ScPoint3d Target() { return Camera().GetTargetPosition(); }

class FighterCamera : public GameTest {
protected:
    FighterCamera() {
        mDisc.Add("flight.slb", tools::WriteCameraSpline({{0, {0, 100, 1000}, {0, 0, 0}, 1},  //
                                                          {0.99f, {990, 100, 1000}, {0, 99, 0}, 2}}));
    }
};

TEST_F(FighterCamera, PlaysASplineFromItsStartAndReportsItsEndOnce) {
    BootScript(kScript);
    RunFrames();
    Execute(R"(gCamera.SetCameraAISpline(Spline("flight.slb"), 0); gCamera.SetCameraAIMode(1);)");
    RunFrames(25);
    EXPECT_TRUE(Near(Eye(), {500, 100, 1000}, 0.01f));
    EXPECT_TRUE(Near(Target(), {0, 50, 0}, 0.01f));
    RunFrames(24);
    EXPECT_TRUE(TakeEvents(GeEvent::kCameraSplineEnded).empty());

    RunFrames(10);
    const GameEvents events = TakeEvents(GeEvent::kCameraSplineEnded);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].values[0], &Camera());
    EXPECT_NEAR(events[0].values[1].Number(), 1, 1e-4f);
    EXPECT_EQ(Eval("[gCamera.GetCamX(), gCamera.GetTargY(), gCamera.GetZoomFactor(), gCamera.GetCameraAIMode()]"),
              ScriptValue::Array({990.0f, 99.0f, 2.0f, 0}));

    Execute("gCamera.PositionCameraAlongSpline(0);");
    EXPECT_EQ(Eye().x, 990) << "the spline is dropped at its end";
}

TEST_F(FighterCamera, ASplineIsTurnedThenMovedAndItsChannelsWrapRound) {
    std::vector<tools::SplineKnots> channels;
    for (float number = 0; number < 256; ++number) channels.push_back({{0, number}});
    mDisc.Add("numbers.slb", tools::WriteSplineTable(channels));
    BootScript(kScript);
    Execute(R"(gCamera.SetCameraAISpline(Spline("numbers.slb"), 510, 1000, 2000, 3000, 90);
               gCamera.PositionCameraAlongSpline(0);)");
    EXPECT_TRUE(Near(Eye(), {1000, 2255, 3000 - 254}, 0.05f));
    EXPECT_TRUE(Near(Target(), {1004, 2003, 2998}, 0.05f));
    EXPECT_EQ(Camera().GetZoomFactor(), 1);
}

TEST_F(FighterCamera, StaysPutWithoutTheChannelsThatItsModeNeeds) {
    BootScript(kScript);
    for (const char* setUp : {R"(Spline("missing.slb"), 0); gCamera.SetCameraAIMode(2)",
                              R"(Spline("flight.slb"), 5); gCamera.SetCameraAIMode(2)",
                              R"(Spline("flight.slb"), 1); gCamera.SetCameraAIMode(1)"}) {
        Execute(std::string("gCamera.SetCameraAISpline(") + setUp + ");");
        RunFrames(3);
        EXPECT_TRUE(Near(Eye(), {0, 0, 6000})) << setUp;
    }
}

TEST_F(FighterCamera, PitchAndYawTurnTheViewUntilTheCameraIsNextPlaced) {
    BootScript(kScript);
    const auto lookAfter = [this](std::string_view statement) {
        Execute(statement);
        RunFrames();
        return -Camera().GetInverseViewMatrix().GetRow(2);
    };
    EXPECT_TRUE(Near(lookAfter("gCamera.AddPitch(30);"), {0, 0.5f, -0.866f}, 0.001f));
    EXPECT_TRUE(Near(lookAfter("gCamera.AddYaw(90);"), {-0.866f, 0.5f, 0}, 0.001f));
    EXPECT_TRUE(Near(lookAfter("gCamera.SetCamPos(0, 0, 10);"), {0, 0, -1}));
}

TEST_F(FighterCamera, TheSecondPadFliesTheDebugCameraAndTheWallsStayBehind) {
    BootScript(kScript, {"pad 2 plug"});
    RunFrames();
    const auto nearWall = [] { return Camera().GetCollisionFrustum().GetCorners()[0]; };
    const ScPoint3d wall = nearWall();

    Camera().SetCameraAIMode(Mode::kDebugCameraMode);
    for (const char* event : {"pad 2 press UP", "pad 2 press LEFT", "pad 2 press X", "pad 2 press B"}) Do(event);
    RunFrames();
    EXPECT_TRUE(Near(Eye(), {-10, 0, 5990}));
    EXPECT_TRUE(Near(Target(), {-20, 10, -10}));
    EXPECT_EQ(nearWall(), wall);

    Camera().SetCameraAIMode(Mode::kScriptCameraMode);
    RunFrames();
    EXPECT_NEAR(nearWall().z, wall.z - 10, 1);
    EXPECT_TRUE(Camera().GetCollisionFrustum().ContainsPoint(Target()));
}

TEST_F(FighterCamera, ItsLimitsAreNarrowerThanThePictureButAsHigh) {
    Boot();
    Camera().Render(nullptr);
    constexpr float kHalfHeight = 1891.76f;  // of the view, 6000 from the eye
    constexpr float kHalfWidth = kHalfHeight * 4 / 3;
    EXPECT_TRUE(Camera().WithinPossibleFrustrumLimits({0.94f * kHalfWidth, -0.99f * kHalfHeight, 0}));
    EXPECT_FALSE(Camera().WithinPossibleFrustrumLimits({-0.96f * kHalfWidth, 0, 0}));
    EXPECT_FALSE(Camera().WithinPossibleFrustrumLimits({0, 1.01f * kHalfHeight, 0}));
}

TEST_F(FighterCamera, SettingsSetTheZoomLimitsAndTheFogUnlessTheTableIsUnusable) {
    const tools::Bytes row{0xC1, 0x20, 0, 0, 0x44, 0x7A, 0, 0, 0x40, 0, 0, 0, 1, 10, 20, 30, 0x42, 0xC8, 0, 0,
                           0x43, 0x48, 0, 0, 0,    0,    0, 1, 0,    0, 0, 2, 0, 0,  0,  3,  0,    0,    0, 4};
    const tools::Bytes written =
        tools::WriteCameraSettings({-10, 1000, 2, true, {10, 20, 30}, 100, 200, true, {2, 3, 4}});
    EXPECT_EQ(tools::Bytes(written.begin(), written.begin() + 40), row);
    mDisc.Add("foggy.slb", row).Add("short.slb", std::span(row).first(36));
    mDisc.Add("clear.slb", tools::WriteCameraSettings({}));
    Boot();
    const auto foggy = [] { return ScGraphicsDriver::mDefaultContext->IsOn(SeRenderMode::kFog); };

    Execute(R"(GcGame::LoadCameraSettings("short.slb"); GcGame::LoadCameraSettings("missing.slb");)");
    EXPECT_EQ(Camera().mZoomOutLimit, 100);
    Execute(R"(GcGame::LoadCameraSettings("foggy.slb");)");
    EXPECT_EQ(Camera().mZoomInLimit, -10);
    EXPECT_EQ(Camera().mZoomOutLimit, 1000);
    EXPECT_EQ(Camera().GetZoomFactor(), 2);
    EXPECT_TRUE(foggy());
    Execute(R"(GcGame::LoadCameraSettings("clear.slb");)");
    EXPECT_FALSE(foggy());
}

}  // namespace
