/*
 * Plays small made-up cinematics through the game's director and checks what shows on screen, in
 * the HUD's node list, in the camera and among the events. A test calls Start to put fonts, faces,
 * subtitles and one camera flight on the disc and boot a world, then Play to write a table of
 * timed actions and start it, then steps frames and looks. The clock starts at -1 and the waits
 * fit 60 frames to a second, so an action at time t falls due about 60 × (t + 1) frames after
 * Play. Tests that look at pixels need the offscreen display.
 */
#include "engine/render/text/SfScrollBox.h"
#include "game/combat/moves/GfMoveList.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/presentation/hud/GfHudDirector.h"
#include "game/shell/GfGame.h"
#include "tests/game/support/WorldTest.h"
#include "tests/support/Picture.h"
#include "tests/support/Sound.h"
#include "tools/graphics/FontWriter.h"
#include "tools/graphics/ModelFiles.h"
#include "tools/tables/CinematicTables.h"
#include "tools/tables/SlbWriter.h"
#include "tools/tables/SplineTable.h"

namespace {

using enum GeCinematicAction;
using tools::Image;

constexpr Rgb kBar{0, 0, 200}, kFirstFace{255, 0, 0}, kLastFace{0, 255, 0};
constexpr ScIdentifier kHero("hero");

class Cinematic : public WorldTest {
protected:
    // The sky is black, and the bars are blue so as to show against it.
    void Start(platform::Display display = platform::Display::kOffscreen, std::string_view script = "") {
        const auto ink = [](int x, int y) {
            return x > 2 && x < 28 && y > 4 && y < 28 ? tools::kWhite : tools::kClear;
        };
        const tools::Glyph letter{.code = 'A', .picture = Image::Generate(32, 32, ink), .width = 32, .height = 32};
        const tools::Font font{.cellWidth = 32, .cellHeight = 32, .baseline = 24, .spaceWidth = 16, .glyphs = {letter}};
        // Ten lines of 1 to 10 letters. The last newline is dropped, since the height expected
        // later is that of exactly ten lines.
        std::string speech;
        for (int line = 0; line < 10; ++line) speech += std::string(line + 1, 'A') + "\n";
        speech.pop_back();

        // The eye goes from x = 0 to 600.
        const auto line = [](float from, float to) { return tools::SplineKnots{{0, from}, {1, to}}; };
        mDisc.Add(tools::FontFiles("font_30", font))
            .Add(tools::MaterialFiles("bt0_gnrl_shadow", Image(8, 8, {0, 0, 200})))
            .Add(tools::MaterialFiles("bs8_cing_fadebarb", Image(8, 8)))
            .Add(tools::MaterialFiles("bs8_cing_fadebart", Image(8, 8)))
            .Add(tools::MaterialFiles("bs0_cinz_face00", Image(8, 8, {255, 0, 0})))
            .Add(tools::MaterialFiles("bs0_ct10_face00", Image(8, 8, {0, 255, 0})))
            .Add("words.slb", tools::WriteSubtitles({speech, "AA AAA"}))
            .Add("flight.slb", tools::WriteSplineTable({line(0, 600), line(90, 90), line(900, 900), line(1, 1),
                                                        line(0, 0), line(90, 90), line(0, 0)}));
        mArena.color = tools::kBlack;
        mOptions.display = display;
        // A test's own script joins the same source as Play, so its event handler can call Play
        // too.
        BootWorld(R"(function Play(name) {
            GcCinematicDirector::PlayCinematic('intr', name, "words.slb", ScTileFont::Create("font_30"));
        })" + std::string(script));
    }

    // Start has to come first, since it defines the script function that is called here.
    void Play(const std::vector<ActionNode>& actions) {
        mDisc.Add("scene.slb", tools::WriteCinematic(actions, {"flight.slb"}));
        Execute(R"(Play("scene.slb");)");
    }

    static const ScRenderNodeList& Hud() { return GcHudDirector::sMainHudNode->GetChildren(); }
    // Taking the events also removes them, so a count covers only what was raised since the last
    // call.
    static std::size_t TakeEndings() { return TakeEvents(GeEvent::kCinematicEnded).size(); }
};

TEST_F(Cinematic, BarsFadeInFacesSlideTextScrollsAndAllIsGoneAtTheEnd) {
    Start();
    // Durations among the arguments count hundredths of a second: 100 gives the face a slide of 1
    // s, and 250 gives the text its 2.5 s. Face 21 is the last one accepted.
    Play({{0, kShowFace, {0, 0, 100}},
          {0, kShowSubtitle, {0, 0, 10, 250}},
          {2.5f, kSpeak, {1, 21, 1, 100}},
          {3.5f, kEnd}});
    RunFrames(30);
    // After 30 frames the clock stands at -0.5, half way through a fade of 1 s, so the blue of 200
    // shows as 100.
    EXPECT_TRUE(Picture().Shows(320, 10, {0, 0, 100}));
    EXPECT_TRUE(Picture().Shows(320, 470, {0, 0, 100}));
    EXPECT_EQ(Picture().CountLit(0, 123, 640, 356), 0);

    // Half way, the face reaches to 65. The reading point is still inside the box.
    RunFrames(60);
    EXPECT_TRUE(Picture().Shows(58, 70, kFirstFace));
    EXPECT_TRUE(Picture().Shows(70, 70, kBar));
    // The cast is unchecked and rests on the text's node being the last child of the HUD.
    auto& box = static_cast<ScScrollBox&>(*Hud().back()->GetRenderObject());
    const float height = static_cast<float>(box.GetTextHeight());
    ASSERT_NEAR(height, 10 * 32 * 0.703125, 5);
    EXPECT_EQ(box.mTextPosition, 0);

    // The scroll takes 2 s of its 2.5.
    RunFrames(60);
    // At 1.5 s of 2 the reading point is at 0.75 of the text: with a height of 225 that is 168.75,
    // and less 68 it gives 100.75. At 0.5 s it was at 56.25, short of 68, so the position was
    // still 0.
    EXPECT_NEAR(box.mTextPosition, height * 0.75f - 68, 3);
    EXPECT_TRUE(Picture().Shows(53, 70, kFirstFace));
    EXPECT_TRUE(Picture().Shows(127, 70, kFirstFace));
    EXPECT_TRUE(Picture().Shows(45, 70, kBar));
    RunFrames(40);
    EXPECT_EQ(box.mTextPosition, height - 68);

    // The other speaker comes in, and the first fades out.
    RunFrames(36);
    // About half of the fade is over, 16 frames after 2.5 s. Red at 123 of 255 leaves 132/255 of
    // the bar behind it, and 200 × 132 / 255 is 103.
    EXPECT_TRUE(Picture().Shows(90, 70, {123, 0, 103}, 12));
    RunFrames(24);
    EXPECT_TRUE(Picture().Shows(512, 400, kLastFace));
    EXPECT_TRUE(Picture().Shows(595, 400, kBar));
    EXPECT_TRUE(Picture().Shows(90, 70, kBar));
    // Six nodes are there even when no face or text is shown; the other two are the second
    // speaker's.
    EXPECT_EQ(Hud().size(), 6 + 2);

    // The end action falls due at frame 270 and closing takes 60 more. The two waits stop at
    // frames 327 and 337, on either side of 330.
    RunFrames(77);
    EXPECT_EQ(TakeEndings(), 0);
    RunFrames(10);
    EXPECT_EQ(TakeEndings(), 1);
    EXPECT_TRUE(Hud().empty());
    EXPECT_EQ(Picture().CountLit(), 0);
}

TEST_F(Cinematic, TheCameraFliesRoundACharacterWhichSwitchesItsMove) {
    Start(platform::Display::kNone);
    GcCharacter& hero = AddFighter(1, {100, 0, 0}, 90);
    Settle();
    // The flight lasts 2 s, from -1 to 1, so it is half way after about 60 frames. The framing
    // action at 0.5 cuts it short.
    Play({{-1, kPlaySpline, {0, kHero, 200}}, {0, kSwitchAnimation, {kHero, kPunchMove}}, {0.5f, kFrameFight, {0}}});
    RunFrames(61);

    // (300, 90, 900), a quarter turn round the hero's pelvis or feet.
    const ScPoint3d eye = GcGame::sMainCamera->GetCameraPosition();
    // The hero faces 90 degrees, which turns the offset (300, 90, 900) into (900, 90, -300).
    EXPECT_TRUE(Near(eye, hero.GetPosition() + ScVector(900, 90, -300), 1));
    EXPECT_EQ(hero.GetCurrentMove().id, kPunchMove);

    RunFrames(31);
    EXPECT_EQ(GcGame::sMainCamera->GetCameraAIMode(), GcFighterCamera::CameraAIModes::kFramingMode);
}

TEST_F(Cinematic, APauseFreezesItAndAKillEndsItOnce) {
    Start();
    // What takes no time is done at once, also in a frame in which no time passes.
    GcGame::SetPause(true);
    RunFrames();
    Play({{-1, kShowFace, {0, 0, 0}}, {-1, kShowSubtitle, {1, 0, 0, 0}}});
    RunFrames(3);
    EXPECT_TRUE(Picture().Shows(90, 70, kFirstFace));
    GcGame::SetPause(false);

    RunFrames(10);
    GcGame::SetPause(true);
    RunFrames(2);
    // A picture holds the screen as it is when constructed. The bars have faded in for only 10
    // frames here, so a clock that ran on during the pause would change it.
    const Picture paused;
    RunFrames(20);
    EXPECT_TRUE(Picture() == paused);
    EXPECT_TRUE(paused.Shows(90, 70, kFirstFace));
    GcGame::SetPause(false);

    Execute("GcCinematicDirector::KillCinematic();");
    RunFrames(40);
    // Closing takes 60 frames from the first kill. A second kill that started it afresh would put
    // the end at frame 100, and not before frame 62 as expected below.
    Execute("GcCinematicDirector::KillCinematic();");
    EXPECT_EQ(TakeEndings(), 0);
    RunFrames(22);
    EXPECT_EQ(TakeEndings(), 1);
    EXPECT_TRUE(Hud().empty());
}

TEST_F(Cinematic, WithoutAFontItTakesTheUsualOne) {
    Start(platform::Display::kNone);
    mDisc.Add("scene.slb", tools::WriteCinematic({{-1, kShowSubtitle, {1, 0}}}));
    Execute(R"(GcCinematicDirector::PlayCinematic('intr', "scene.slb", "words.slb", nothing);)");
    TakeScriptErrors();  // the machine reports any argument that is no font
    RunFrames();
    EXPECT_NEAR(static_cast<ScScrollBox&>(*Hud().back()->GetRenderObject()).GetLineHeight(), 32 * 0.703125, 1);
}

TEST_F(Cinematic, AMissingTableEndsAtOnceAndClearsTheOneBefore) {
    Start(platform::Display::kNone);
    Execute(R"(Play("missing.slb");)");
    EXPECT_EQ(TakeEndings(), 1);

    Play({{-1, kSpeak, {0, 0, 0, 100}}});
    RunFrames(5);
    Execute(R"(Play("missing.slb");)");
    RunFrames(5);
    // The cinematic that was cut off and the missing one raise a single event between them.
    EXPECT_EQ(TakeEndings(), 1);
    EXPECT_TRUE(Hud().empty());
}

TEST_F(Cinematic, ActionsOutOfRangeAreSkippedAndAnActionsEventMayStartAnother) {
    // Disarming before the call keeps a later event 7 from starting the short cinematic again.
    Start(platform::Display::kNone, R"(var gArmed;
        entry OnEvent(event) { if (event == 7 && gArmed == 1) { gArmed = 0; Play("short.slb"); } })");
    // Field by field: one row, the end at time 0, and no splines.
    tools::SlbWriter row;
    row.F32(0).U32(11).Zeros(16);
    mDisc.Add("short.slb", tools::SlbWriter().U32(1).Pointer(row).U32(0).Null().Finish());
    AddFighter(1);
    Settle();

    // The disc holds a single flight, so spline 1 is past the end, as are side 2 and face 22.
    Play({{-1, kPlaySpline, {1}},
          {-1, kFrameFight, {1}},
          {-1, kStartStream, {2}},
          {-1, kShowFace, {22, 0}},
          {-1, kSpeak, {2}},
          {-1, kShowSubtitle, {2, 0}},
          {-1, kHideFace, {2}},
          {-1, kHideSubtitle, {2}},
          {-1, GeCinematicAction{14}},
          {-0.9f, kSwitchAnimation, {kHero, kPunchMove}},
          {-0.9f, kShowFace, {0, 0}}});
    RunFrames(5);
    // Five frames bring the clock close to -0.9 without reaching it, so only the event of the
    // coming move switch finds the script armed.
    Execute("gArmed = 1;");
    RunFrames(115);
    // The face due at -0.9 follows the switch in the old table, and must not appear once the new
    // cinematic has taken over.
    EXPECT_EQ(Hud().size(), 6);
    EXPECT_EQ(TakeEndings(), 0);
    // The short one starts at about frame 6, reaches its end action 60 frames later and closes for
    // 60 more. That is frame 126, between the checks at 120 and 132.
    RunFrames(12);
    EXPECT_EQ(TakeEndings(), 1);
}

TEST_F(Cinematic, SpeechComesFromItsFolderAndOutlastsIt) {
    const tools::Bytes speech = DspTone(400, 64000, 32000);
    // The folder is the 'intr' that Play passes on, and the file name is the 3 in the action's
    // arguments, written with two digits. The tone has to last beyond the 65 frames below.
    mDisc.AddLoose("Streams/intr/03.dsp", speech);
    Start(platform::Display::kNone);
    Play({{-1, kStartStream, {1, 3}}, {-1, kEnd}});
    RunFrames(65);
    EXPECT_EQ(TakeEndings(), 1);
    GcGame::SetStreamVolume(GcGame::kMonoStream, 255);
    EXPECT_GT(Loudness(Hear(50).left), 1000);
}

}  // namespace
