/*
 * Checks movie playback and the loading picture, partly in this process and partly by running the
 * whole program. Movies written in memory go onto a test disc and are started from script; the
 * tests then look at the retraces the call lasts, the pixels on screen and the sound that comes
 * out. The sample disc's own movie is decoded and held against what ffmpeg makes of it.
 */
#include <gmock/gmock.h>

#include "engine/foundation/files/SfDiscErrors.h"
#include "game/shell/GfGame.h"
#include "platform/AI.h"
#include "platform/VI.h"
#include "platform/audio/Speakers.h"
#include "platform/movie/MovieFile.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/Program.h"
#include "tests/support/Picture.h"
#include "tests/support/Sound.h"
#include "tests/support/TempFolder.h"
#include "tools/archive/UfsWriter.h"
#include "tools/graphics/MaterialWriter.h"
#include "tools/graphics/TextureWriter.h"
#include "tools/movie/MovieWriter.h"
#include "tools/script/ScriptCompiler.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

constexpr const char* kMovieFile = "Movie/intro.thp";
// The name handed to PlayMpeg has no effect: kMovieFile is what plays.
constexpr const char* kPlay = R"(GcGame::PlayMpeg("ignored");)";

// Grey, with a tone on the left. A frame lasts a second.
tools::Bytes GreyMovie(std::uint32_t seconds) {
    constexpr std::uint32_t kWidth = 64, kHeight = 112;
    // At one frame a second the frame count equals the length in seconds. The right channel is
    // silence.
    return tools::WriteThp({.width = kWidth,
                            .height = kHeight,
                            .frameRate = 1,
                            .frameCount = seconds,
                            .drawFrame = [](std::uint32_t) { return tools::Bytes(kWidth * kHeight * 3, 200); },
                            .sound = {Tone(440, 32000, 32000), tools::Samples(32000)}});
}

class Movie : public GameTest {
protected:
    // Works because Execute comes back when the script has finished, and PlayMpeg holds the script
    // until the movie is over.
    std::uint32_t RetracesToPlay() {
        const std::uint32_t start = platform::RetraceCount();
        Execute(kPlay);
        return platform::RetraceCount() - start;
    }
};

TEST_F(Movie, PlaysCentredToItsEndAndGivesTheConsoleBack) {
    mOptions.display = platform::Display::kOffscreen;
    mDisc.AddLoose(kMovieFile, GreyMovie(1));
    Boot();
    // Registering a callback returns the one before it, so the current callback is read by putting
    // in null and is then put back at once.
    const AIDMACallback voices = AIRegisterDMACallback(nullptr);
    AIRegisterDMACallback(voices);
    Execute("GcGame::SetScreenCenter(320, 224);");
    // Static, because the retrace callback is a plain function pointer and its lambda cannot
    // capture a local.
    static std::optional<Picture> during;
    VISetPostRetraceCallback([](std::uint32_t retrace) {
        if (retrace == 30) during.emplace();
    });

    EXPECT_THAT(RetracesToPlay(), AllOf(Ge(60u), Le(62u)));
    // 112 of the frame's 448 lines are 120 of the screen's 480.
    EXPECT_EQ(during.value().CountLit(), 64 * 120);
    EXPECT_EQ(during->CountLit(288, 180, 352, 300), 64 * 120);
    EXPECT_TRUE(during->Shows(320, 240, {200, 200, 200}));
    EXPECT_EQ(Picture().CountLit(), 0);
    EXPECT_EQ(AIRegisterDMACallback(voices), voices);
    EXPECT_THAT(RetracesToPlay(), AllOf(Ge(60u), Le(62u)));
}

TEST_F(Movie, IsSkippedOrCutButWaitsForTheDisc) {
    mDisc.AddLoose(kMovieFile, GreyMovie(70));
    Boot({"pad 2 plug"});
    for (const std::string button : {"START", "A"}) {
        // The delays all count from here, so the press that ends the movie is the one at 20. B on
        // pad 1 and the skipping button on pad 2 come earlier and must not end it.
        DoAfter(5, "pad 1 press B");
        DoAfter(5, "pad 2 press " + button);
        DoAfter(20, "pad 1 press " + button);
        EXPECT_THAT(RetracesToPlay(), AllOf(Ge(21u), Le(23u))) << button;
    }
    DoAfter(10, "disc open");
    DoAfter(110, "disc close");
    // Uncut, 70 seconds would be 4200 retraces. A minute is 3600, and the 50 or so above that are
    // fewer than the 100 for which the disc was open.
    EXPECT_THAT(RetracesToPlay(), AllOf(Ge(3650u), Le(3653u)));
}

// Runs the program on a disc whose script plays the movie in Setup. Empty bytes mean that no movie
// is put on the disc. The 140 frames outlast a movie of two seconds, which takes about 120.
ProgramResult RunMovie(const tools::Bytes& movie, const std::string& audioOut = "/dev/null") {
    TestDisc disc;
    const std::string script = std::string("entry Process() {} entry Setup() {") + kPlay + "}";
    disc.Add("game.osi", tools::CompileScript(script, tools::ScriptFolderReader(SAMPLE_SCRIPTS)));
    if (!movie.empty()) disc.AddLoose(kMovieFile, movie);
    return RunProgram({"--no-video", "--frames", "140", "--disc", disc.Master(), "--audio-out", audioOut});
}

TEST(MovieProgram, SoundIsHeard) {
    const TempFolder folder;
    ASSERT_EQ(RunMovie(GreyMovie(1), folder.Path() / "heard.wav").status, 0);
    const tools::StereoSamples heard = FfmpegSound("heard.wav", folder.Read("heard.wav"));
    ASSERT_GT(heard.left.size(), 100000u);
    // A sine with a peak of 16000 has a root mean square of 16000 / sqrt(2), about 11314.
    EXPECT_NEAR(Loudness(std::span(heard.left).subspan(24000, 12000)), 16000 / std::sqrt(2), 300);
    EXPECT_EQ(Loudness(std::span(heard.left).subspan(72000)), 0);
    EXPECT_EQ(Loudness(heard.right), 0);
}

TEST(MovieProgram, MissingOrDamagedMoviePanics) {
    const tools::Bytes movie = GreyMovie(2);
    const auto cutTo = [&](std::size_t size) { return tools::Bytes(movie.data(), movie.data() + size); };
    tools::Bytes garbled = movie;
    constexpr std::uint8_t kStartOfPicture[] = {0xFF, 0xD8, 0xFF};
    // The search finds the first match, so just the three bytes that open the first JPEG picture
    // are cleared and the file's header stays readable.
    std::ranges::fill(std::ranges::search(garbled, kStartOfPicture), 0);

    // A cut at 20 bytes is reported like a missing file, while at 200 bytes the file opens and
    // fails at the preload.
    const std::pair<tools::Bytes, const char*> cases[] = {{{}, "Movie file not found"},
                                                          {cutTo(20), "Movie file not found"},
                                                          {cutTo(200), "THPSimplePreLoad fail"},
                                                          {garbled, "Fail to decode video data"}};
    for (const auto& [file, message] : cases) {
        const ProgramResult result = RunMovie(file);
        EXPECT_EQ(result.status, 1) << message;
        EXPECT_THAT(result.report, HasSubstr(message));
    }
}

// As ffmpeg has it, within the rounding of the two decoders.
TEST(SampleMovie, DecodesAsFfmpegHasIt) {
    const std::string path = BesideTheTests("disc") + "/Data/GC/" + kMovieFile;
    const tools::Bytes movie = ReadHostFile(path);
    platform::MovieFile file;
    ASSERT_TRUE(file.Open(path));
    const tools::Bytes pictures = FfmpegPictures("intro.thp", movie);
    const std::size_t pictureSize = std::size_t{file.Width()} * file.Height() * 3;
    ASSERT_EQ(pictures.size(), file.FrameCount() * pictureSize);

    tools::Bytes pixels(file.PictureSize());
    tools::Samples sound;
    for (std::uint32_t frame = 0; frame < file.FrameCount(); ++frame) {
        ASSERT_TRUE(file.ReadPicture(frame, pixels));
        EXPECT_LT(MeanDifference(pixels, std::span(pictures).subspan(frame * pictureSize, pictureSize)), 1) << frame;
        const std::vector<platform::Stereo> frameSound = file.ReadSound(frame);
        // Grows first and takes the span afterwards, because resizing may move the storage. A
        // stereo pair is two samples.
        sound.resize(sound.size() + 2 * frameSound.size());
        platform::ToSamples(frameSound, std::span(sound).last(2 * frameSound.size()));
    }

    const tools::StereoSamples ours = SplitChannels(sound);
    const tools::StereoSamples theirs = FfmpegSound("intro.thp", movie);
    ASSERT_EQ(theirs.left.size(), ours.left.size());
    // Keeps two silent tracks from passing as a match.
    EXPECT_GT(Loudness(ours.left), 500);
    // ffmpeg rounds each prediction down, by less than a unit, and the slow waves of the movie's music let the
    // predictors amplify that up to 64 times: a steady offset of about 30.
    EXPECT_LT(LargestError(ours.left, theirs.left), 64);
    EXPECT_LT(LargestError(ours.right, theirs.right), 64);
}

using LoadingPicture = GameTest;

TEST_F(LoadingPicture, ShowsInItsFixedPlaceWhileArchivesLoad) {
    mOptions.display = platform::Display::kOffscreen;
    const auto redOverGreen = [](int, int y) { return y < 8 ? tools::Color{255, 0, 0} : tools::Color{0, 255, 0, 128}; };
    mDisc.Add("second.mtl", tools::WriteTexture(tools::Image::Generate(16, 16, redOverGreen)));
    mDisc.Add("first.mtl", tools::WriteTexture(tools::Image(16, 16, tools::kWhite)));
    mDisc.Add("wait.tng", tools::WriteMaterials({tools::Textured("first"), tools::Textured("second")}));
    mDisc.AddLoose("A.UFS", tools::UfsWriter().Add("inside", "").Build());
    BootScript(R"(entry LoadAWhile() {
        for (var i = 0; i < 3; i++) { GcGame::UFSFilePreLoad("A.UFS"); GcGame::UFSFileRelease("A.UFS"); } })");
    RunFrames(3);

    // The picture that shows is the texture of the second material in wait; the later
    // InitLoadingAnim for first does not replace it. Translation and colour are stored but change
    // neither its place nor its tint.
    Execute(
        R"(GcGame::KillLoadingAnim(); GcGame::SetLoadingAnimTrans(1.0, 2.0, 3.0); GcGame::SetLoadingAnimColor(#C86432);
               GcGame::InitLoadingAnim("wait"); GcGame::InitLoadingAnim("first"); LoadAWhile();)");
    const Picture loading;
    EXPECT_TRUE(loading.Shows(490, 415, {255, 0, 0}));
    EXPECT_TRUE(loading.Shows(490, 445, {0, 128, 0}));
    EXPECT_NEAR(loading.CountLit(), 192 * 48, 192);
    EXPECT_EQ(loading.CountLit(394, 405, 586, 455), loading.CountLit());
    EXPECT_EQ(GcGame::sLoadingTrans.z, 3);
    // Half of each component of #C86432: 200, 100 and 50 become 100, 50 and 25.
    EXPECT_EQ(GcGame::sLoadingColor, (ScRGBFloats{100, 50, 25}));

    static std::optional<Picture> duringError;
    static const auto showErrorScreen = gDiscHooks.showErrorScreen;
    // Calls the previous hook first, so that the picture is taken with the error screen already
    // drawn.
    gDiscHooks.showErrorScreen = [](std::span<const StDiscErrorLine> lines) {
        showErrorScreen(lines);
        duringError.emplace();
    };
    Do("disc open");
    DoAfter(6, "disc close");
    Call("LoadAWhile");
    EXPECT_GT(duringError.value().CountLit(), 0);
    EXPECT_EQ(duringError->CountLit(394, 405, 586, 455), 0);
    EXPECT_TRUE(Picture() == loading);

    Execute("GcGame::KillLoadingAnim();");
    RunFrames(3);
    EXPECT_EQ(Picture().CountLit(), 0);
}

}  // namespace
