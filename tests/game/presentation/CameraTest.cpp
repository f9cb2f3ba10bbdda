/*
 * Checks the fighter camera in two settings. The first fixture plays splines, bad tables, turns,
 * the debug pad and the view's limits against exact positions. The second lets the camera watch
 * characters from a rail: a point on the rail, the anchor, and the framed characters decide where
 * the eye and the target go, by a snap at first and by easing later. Scripts give the orders
 * through gCamera, the tests read the result from the main camera, and events tell of splines that
 * end and of characters at the cutoff.
 */
#include <cmath>

#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/collision/GfCollisionFrustum.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/presentation/cameras/GfViewPort.h"
#include "game/shell/GfGame.h"
#include "tests/game/support/WorldTest.h"
#include "tools/tables/CameraTables.h"
#include "tools/tables/SplineTable.h"

namespace {

using Mode = GcFighterCamera::CameraAIModes;

// The fixed rate of 50 gives the spline tests their numbers, 25 frames being 0.5 s. The easing
// that Framing expects counts a 60th of a second a frame all the same.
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
        // The eye's x is 1000 and the target's y 100 times the seconds played. The end at 0.99 s
        // falls between frame 49 and frame 50.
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
    // 49 frames are 0.98 s, just short of the end, so nothing may be reported yet.
    RunFrames(24);
    EXPECT_TRUE(TakeEvents(GeEvent::kCameraSplineEnded).empty());

    // The end passes in the first of these frames. The nine after it must not report it again.
    RunFrames(10);
    const GameEvents events = TakeEvents(GeEvent::kCameraSplineEnded);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].values[0], &Camera());
    EXPECT_NEAR(events[0].values[1].Number(), 1, 1e-4f);
    // The camera rests at the last knot, not beyond it, and its mode has gone back to 0 by itself.
    EXPECT_EQ(Eval("[gCamera.GetCamX(), gCamera.GetTargY(), gCamera.GetZoomFactor(), gCamera.GetCameraAIMode()]"),
              ScriptValue::Array({990.0f, 99.0f, 2.0f, 0}));

    // With the spline still in place, this would put the eye back at x = 0.
    Execute("gCamera.PositionCameraAlongSpline(0);");
    EXPECT_EQ(Eye().x, 990) << "the spline is dropped at its end";
}

TEST_F(FighterCamera, ASplineIsTurnedThenMovedAndItsChannelsWrapRound) {
    // Each channel holds its own number, so a coordinate tells which channel it was read from.
    std::vector<tools::SplineKnots> channels;
    for (float number = 0; number < 256; ++number) channels.push_back({{0, number}});
    mDisc.Add("numbers.slb", tools::WriteSplineTable(channels));
    BootScript(kScript);
    // Channel 510 wraps to 254, so the eye reads 254, 255 and 0, the zoom 1 and the target 2, 3
    // and 4. A turn by 90 degrees makes (x, y, z) into (z, y, -x), the eye's offset becoming (0,
    // 255, -254), and the move by (1000, 2000, 3000) comes after it.
    Execute(R"(gCamera.SetCameraAISpline(Spline("numbers.slb"), 510, 1000, 2000, 3000, 90);
               gCamera.PositionCameraAlongSpline(0);)");
    EXPECT_TRUE(Near(Eye(), {1000, 2255, 3000 - 254}, 0.05f));
    EXPECT_TRUE(Near(Target(), {1004, 2003, 2998}, 0.05f));
    EXPECT_EQ(Camera().GetZoomFactor(), 1);
}

TEST_F(FighterCamera, StaysPutWithoutTheChannelsThatItsModeNeeds) {
    BootScript(kScript);
    // Each text closes the SetCameraAISpline call and opens the next, which the loop's last
    // bracket closes. Channels do not wrap at the end of a short spline, so a start at 5 or at 1
    // leaves too few for the mode that follows.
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
        // The camera looks along its own negative z axis, which is the third row of the inverse
        // view matrix, negated.
        return -Camera().GetInverseViewMatrix().GetRow(2);
    };
    // Sine and cosine of 30 degrees. The yaw that follows adds to this pitch and keeps its height
    // of 0.5, and SetCamPos clears both.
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
    // From (0, 0, 6000) and the origin, the eye and the target have both shifted by (-10, 0, -10),
    // and the target by a further (-10, 10, 0).
    EXPECT_TRUE(Near(Eye(), {-10, 0, 5990}));
    EXPECT_TRUE(Near(Target(), {-20, 10, -10}));
    // The debug camera moves the view but leaves the collision frustum where the game had it.
    EXPECT_EQ(nearWall(), wall);

    Camera().SetCameraAIMode(Mode::kScriptCameraMode);
    RunFrames();
    // Back in script mode the frustum is built again from the eye, which the debug flight left 10
    // farther forward.
    EXPECT_NEAR(nearWall().z, wall.z - 10, 1);
    EXPECT_TRUE(Camera().GetCollisionFrustum().ContainsPoint(Target()));
}

TEST_F(FighterCamera, ItsLimitsAreNarrowerThanThePictureButAsHigh) {
    Boot();
    Camera().Render(nullptr);
    constexpr float kHalfHeight = 1891.76f;  // of the view, 6000 from the eye
    constexpr float kHalfWidth = kHalfHeight * 4 / 3;
    // The sides are limited at about 0.95 of the picture's half width, as 0.94 is inside and 0.96
    // outside. Up and down the whole half height counts.
    EXPECT_TRUE(Camera().WithinPossibleFrustrumLimits({0.94f * kHalfWidth, -0.99f * kHalfHeight, 0}));
    EXPECT_FALSE(Camera().WithinPossibleFrustrumLimits({-0.96f * kHalfWidth, 0, 0}));
    EXPECT_FALSE(Camera().WithinPossibleFrustrumLimits({0, 1.01f * kHalfHeight, 0}));
}

TEST_F(FighterCamera, SettingsSetTheZoomLimitsAndTheFogUnlessTheTableIsUnusable) {
    const tools::Bytes row{0xC1, 0x20, 0, 0, 0x44, 0x7A, 0, 0, 0x40, 0, 0, 0, 1, 10, 20, 30, 0x42, 0xC8, 0, 0,
                           0x43, 0x48, 0, 0, 0,    0,    0, 1, 0,    0, 0, 2, 0, 0,  0,  3,  0,    0,    0, 4};
    // The table writer must produce the same bytes as the row spelled out above, so that the two
    // stand for the same settings.
    const tools::Bytes written =
        tools::WriteCameraSettings({-10, 1000, 2, true, {10, 20, 30}, 100, 200, true, {2, 3, 4}});
    EXPECT_EQ(tools::Bytes(written.begin(), written.begin() + 40), row);
    // Four bytes short of a whole row, which must make the table unusable.
    mDisc.Add("foggy.slb", row).Add("short.slb", std::span(row).first(36));
    mDisc.Add("clear.slb", tools::WriteCameraSettings({}));
    Boot();
    const auto foggy = [] { return ScGraphicsDriver::mDefaultContext->IsOn(SeRenderMode::kFog); };

    Execute(R"(GcGame::LoadCameraSettings("short.slb"); GcGame::LoadCameraSettings("missing.slb");)");
    // Neither the short nor the missing table has touched the limit that the camera booted with.
    EXPECT_EQ(Camera().mZoomOutLimit, 100);
    Execute(R"(GcGame::LoadCameraSettings("foggy.slb");)");
    EXPECT_EQ(Camera().mZoomInLimit, -10);
    EXPECT_EQ(Camera().mZoomOutLimit, 1000);
    EXPECT_EQ(Camera().GetZoomFactor(), 2);
    EXPECT_TRUE(foggy());
    Execute(R"(GcGame::LoadCameraSettings("clear.slb");)");
    EXPECT_FALSE(foggy());
}

// The camera watches from a straight rail along x, 2000 in front of the arena's middle.
class Framing : public WorldTest {
protected:
    // Places become players 1, 2 and so on, and mFighters keeps them in that order from index 0.
    // The camera gets its rail once they have settled, and CameraCutScene makes it snap to them
    // instead of easing in. Any script in onEvent joins kScript.
    void Start(std::initializer_list<ScPoint3d> places, std::string_view onEvent = "") {
        mDisc.Add("rail.slb", tools::WriteCameraSpline({{0, {-2000, 300, 2000}}, {1, {2000, 300, 2000}}}));
        BootWorld(kScript + std::string(onEvent));
        int player = 0;
        for (const ScPoint3d& place : places) mFighters.push_back(&AddFighter(++player, place));
        Settle();
        Execute(R"(gCamera.SetCameraAISpline(Spline("rail.slb"), 0); gCamera.SetCameraAIMode(2);
                   gCamera.CameraCutScene();)");
    }

    float ScreenX(std::size_t fighter) const {
        // WorldToScreen leaves its result in the view, so it must run right before mScreenPoint is
        // read. The picture is 640 wide, with its middle at 320.
        GcGame::GetMainView()->WorldToScreen(mFighters[fighter]->GetPosition());
        return GcGame::GetMainView()->mScreenPoint.x;
    }

    // Not owned. An entry must not be used once the director has removed its character.
    std::vector<GcCharacter*> mFighters;
};

TEST_F(Framing, ACutSceneSnapsTwiceAndThenTheCameraEases) {
    Start({{400, 0, 0}, {600, 0, 0}});
    Execute("gCamera.TurnOffFrustum();");
    // The camera frames where the fighters stood a frame earlier: the next frame still aims at
    // 500, the middle of 400 and 600, and the one after it at 520, the middle of 440 and 600.
    mFighters[0]->MoveToPosition({440, 0, 0});
    RunFrames();
    EXPECT_TRUE(Near(Target(), {500, 80, 0}, 0.1f));
    // 802.04 from the target, since the anchor's 2012.06 is estimated as 2010.02.
    EXPECT_TRUE(Near(Eye(), {500, 167.70f, 797.23f}, 0.3f));
    EXPECT_TRUE(gCameraWantsFrustumOff);

    mFighters[0]->MoveToPosition({488, 0, 0});
    RunFrames();
    // The wish to have the frustum off lasts for a single frame.
    EXPECT_FALSE(gCameraWantsFrustumOff);
    EXPECT_NEAR(Target().x, 520, 0.01f);
    RunFrames();
    EXPECT_NEAR(Target().x, 521, 0.01f) << "a 60th of a second over 0.4, of the 24 that are left";

    // At rest the anchor is an eighth of its 2012 above the target, and the eye on the line between them.
    RunFrames(400);
    EXPECT_TRUE(Near(Target(), {544, 80, 0}, 0.1f));
    EXPECT_TRUE(Near((Eye() - Target()).Normalized(), ScVector(0, 251.5f, 2000).Normalized(), 0.001f));
}

TEST_F(Framing, ItPullsBackAsFightersPartUntilItsWallsStopThemAndThenClosesInAgain) {
    Start({{-50, 0, 0}, {150, 0, 0}});
    Execute("gCamera.SetMaxDist(5000);");
    RunFrames(100);
    EXPECT_LT(Eye().z, 900);

    Do("pad 1 stick -1 0");
    Do("pad 2 stick 1 0");
    // Looks at each frame on the way, since a fighter could leave the picture for a moment and be
    // back by the end.
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        ASSERT_GT(ScreenX(0), 0) << frame;
        ASSERT_LT(ScreenX(1), 640) << frame;
    }
    EXPECT_TRUE(Camera().mAtZoomOutLimit);
    // With a height of a quarter of the depth, 100 along the line of sight are 100 / sqrt(1 +
    // 1/16) = 97 in z, behind the rail's 2000.
    EXPECT_NEAR(Eye().z, 2097, 2) << "100 behind the anchor, which is a quarter as high as it is far";
    EXPECT_LT(ScreenX(0), 30);
    EXPECT_GT(ScreenX(1), 610);

    Do("pad 1 stick 0 0");
    Do("pad 2 stick 0 0");
    // The walls would let them walk back slowly, so they are put in place at once, and the easing
    // alone has to close the view.
    mFighters[0]->MoveToPosition({-50, 0, 0});
    mFighters[1]->MoveToPosition({150, 0, 0});
    RunFrames(400);
    EXPECT_FALSE(Camera().mAtZoomOutLimit);
    EXPECT_LT(Eye().z, 900);
}

TEST_F(Framing, ASpreadOutGroupIsSeenWithItsWidestPairAtEqualAngles) {
    // The first and the third are the widest pair, and the middle of their x, -400 and 900, is
    // 250.
    Start({{-400, 0, 500}, {-300, 0, 0}, {900, 0, -500}, {-200, 0, 0}});
    RunFrames(10);
    mFighters[1]->MoveToPosition({-100, 0, 0});  // the pair is chosen only when someone moves
    RunFrames(400);
    // Equal angles to either side put the two at equal distances from 320, so their places add up
    // to 640.
    EXPECT_NEAR(ScreenX(0) + ScreenX(2), 640, 10);
    const ScVector view = Target() - Eye();
    // Follows the line of sight back from the eye to the rail's plane at z = 2000, and so finds
    // the anchor's x.
    EXPECT_NEAR(Eye().x + view.x * (2000 - Eye().z) / view.z, 250, 5) << "the anchor is beside the pair's middle";
}

TEST_F(Framing, ACameraTargetWithoutABodyIsFramedByItsFeet) {
    // Must come before AddProp, which makes the crate from mProp.
    mProp.volumes.body.reset();
    Start({{0, 0, 0}});
    GcCharacter& crate = AddProp({300, 0, 0});
    crate.SetFlag(GeCharacterFlag::kCameraTarget);
    mFighters.push_back(&crate);
    RunFrames(200);
    EXPECT_GT(ScreenX(1), ScreenX(0));
    EXPECT_LT(ScreenX(1), 640);
    // A missing body must not bring a value into the distance that is no number.
    EXPECT_TRUE(std::isfinite(Eye().z));
}

// The anchor rests at (0, 500 + 0.5 * 0.25 * |(0, 300 - 580, 2000)|, 2000) = (0, 752.44, 2000), 2015.87 from the
// target.
TEST_F(Framing, WithNobodyToFrameItPullsBackToItsLimitAndThenEasesTheFirstCameraTargetIn) {
    Start({});
    const struct {
        float limit;
        ScPoint3d eye;  // the anchor, and that far again along (0, 252.44, 2000) / 2015.87
    } cases[] = {{100, {0, 764.96f, 2099.21f}}, {1000, {0, 877.67f, 2992.13f}}};
    // The second round starts from where the first came to rest, so the camera must notice a limit
    // that is raised while it sits at the old one.
    for (const auto& [limit, eye] : cases) {
        SCOPED_TRACE(limit);
        Camera().mZoomOutLimit = limit;
        RunFrames(400);
        EXPECT_TRUE(Near(Target(), {0, 500, 0}, 0.1f)) << "it rises until it is 200 above the rail";
        EXPECT_TRUE(Near(Eye(), eye, 0.5f)) << "the spline's halvings find x = 0 to within half a unit";
        EXPECT_TRUE(Camera().mAtZoomOutLimit);
    }

    // The rule has taken the snap already, so it eases in on the newcomer, with a quarter of 600 a second.
    const float distance = (Eye() - Target()).Length();
    mFighters.push_back(&AddFighter(1));
    RunFrames();
    EXPECT_NEAR((Eye() - Target()).Length(), distance - 2.5f, 0.01f);
}

TEST_F(Framing, TheCutoffReportsAHumanOnceButACameraTargetInEveryFrame) {
    Start({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {100, 0, 300}});
    // The first fighter now counts as a human and not as a camera target. The flag set next is
    // taken away again by the camera, as the last check shows.
    mFighters[0]->ClearFlag(GeCharacterFlag::kCameraTarget);
    mFighters[0]->SetFlag(GeCharacterFlag::kFramedByCamera);
    // With -1 at the end nothing is reported. Otherwise the events of these two frames would turn
    // up in the first round.
    Execute("gCamera.SetCutoff(150, -100, -100, 100, -1);");
    RunFrames(2);
    const GameEvent once{GeEvent::kPastCameraCutoff, {mFighters[0]}};
    const GameEvent always{GeEvent::kPastCameraCutoff, {mFighters[1]}};
    // Three frames give the camera target three reports and the human one. Setting the cutoff
    // again lets the human be reported once more in the second round. The fighters at x = 200 and
    // at z = 300 are outside it.
    for (int round = 0; round < 2; ++round) {
        Execute("gCamera.SetCutoff(150, -100, -100, 100, 1);");
        RunFrames(3);
        EXPECT_EQ(TakeEvents(GeEvent::kPastCameraCutoff), (GameEvents{always, once, always, always}));
    }
    EXPECT_FALSE(mFighters[0]->HasFlag(GeCharacterFlag::kFramedByCamera));
}

TEST_F(Framing, TheScriptMayRemoveEveryoneAndDropTheSplineAtTheCutoff) {
    // The handler takes the fighters away while the camera is reporting them. An id is a number
    // with its last character lowest, so counting up from 'cnt1' reaches 'cnt2' and 'cnt3'.
    Start({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}}, R"(
        entry OnEvent(event) {
            if (event != 17) return;
            for (var id = 'cnt1'; id <= 'cnt3'; id++) GcCharacterDirector::Remove(id);
            gCamera.SetCameraAIMode(0);
        })");
    RunFrames(3);
    Execute("gCamera.SetCutoff(-500, 500, -500, 500, 1);");
    RunFrames(3);
    // All three are within the cutoff, but the first report removes them, so the other two must
    // not be reported or touched any more.
    EXPECT_EQ(TakeEvents(GeEvent::kPastCameraCutoff).size(), 1u);
    EXPECT_EQ(GcCharacterDirector::sCharacters.size(), 1u);
}

}  // namespace
