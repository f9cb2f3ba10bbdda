/*
 * Writes a small movie to a temporary disc, then plays it through the THPSimple calls or reads it
 * with MovieFile. DrawFrame gives each frame a known red, so the first decoded byte tells which
 * frame is on show. SetUp writes the file before each test, so a test that changes mMovie must
 * write it again, and mOptions must be changed before PowerOn. PlayToTheEnd pairs every decode
 * with a retrace, which moves playback on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/AI.h"
#include "platform/Console.h"
#include "platform/GX.h"
#include "platform/THP.h"
#include "platform/VI.h"
#include "platform/audio/Speakers.h"
#include "platform/movie/MovieFile.h"
#include "tests/support/Damage.h"
#include "tests/support/Picture.h"
#include "tests/support/Sound.h"
#include "tests/support/TempFolder.h"
#include "tools/movie/MovieWriter.h"

namespace platform {
namespace {

using tools::Bytes;
using tools::Samples;

constexpr std::uint32_t kWidth = 64;
constexpr std::uint32_t kHeight = 32;
constexpr std::uint32_t kFrames = 12;
constexpr int kRedPerFrame = 20;
constexpr const char* kPath = "Data/GC/Movie/intro.thp";

// Red tells the frame, green the column and blue the row. The grain brings bytes that look like markers into the scan.
Bytes DrawFrame(std::uint32_t frame) {
    Bytes pixels;
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        for (std::uint32_t x = 0; x < kWidth; ++x) {
            // Only the right half is grainy, so single pixels can be checked exactly in the left.
            // At frame 2, x = 40, y = 3 the grain is 309 % 32 = 21 and the pixel (61, 141, 39).
            // The largest value, 220 + 31, still fits a byte.
            const std::uint32_t grain = x >= kWidth / 2 ? (x * 7 + y * y * 3 + frame) % 32 : 0;
            for (const std::uint32_t value : {frame * kRedPerFrame, x * 3, y * 6}) {
                pixels.push_back(static_cast<std::uint8_t>(value + grain));
            }
        }
    }
    return pixels;
}

class Movie : public testing::Test {
protected:
    void SetUp() override {
        mDisc.Write(kPath, tools::WriteThp(mMovie));
        mOptions.disc = mDisc.Path();
    }

    bool Open() {
        if (!THPSimpleOpen(kPath)) return false;
        // The size is known only once the file is open. The buffer must not be resized after it is
        // handed over, as pictures are decoded into it and ShownFrame reads them there.
        mBuffer.resize(THPSimpleCalcNeedMemory());
        THPSimpleSetBuffer(mBuffer);
        return THPSimplePreLoad();
    }

    static void StartSound() {
        // Static, because the callback captures nothing and goes on using the block after this
        // function has returned.
        static std::int16_t sBlock[480];
        StartListening();
        AIInit();
        AIRegisterDMACallback([] { THPSimpleAudioOutput(sBlock, kTHPFullVolume); });
        AIInitDMA(sBlock);
        AIStartDMA();
        THPSimpleAudioStart();
    }

    // Rounds to the nearest frame, since the codec changes colours slightly: for frame 5, whose
    // red is 100, any value from 90 to 109 gives 5.
    int ShownFrame() const { return (mBuffer.front() + kRedPerFrame / 2) / kRedPerFrame; }

    std::vector<int> PlayToTheEnd() {
        std::vector<int> shown;
        for (; THPSimpleDecode() == THPDecodeResult::kOk; VIWaitForRetrace()) shown.push_back(ShownFrame());
        return shown;
    }

    tools::Movie mMovie{.width = kWidth,
                        .height = kHeight,
                        .frameCount = kFrames,
                        .drawFrame = DrawFrame,
                        .sound = {Tone(300, 16000, kAIRate), Tone(1500, 16000, kAIRate, 4000)}};
    TempFolder mDisc;
    Options mOptions;
    Bytes mBuffer;
};

TEST_F(Movie, DecodesToItsSourceAndAsFfmpegDoes) {
    const Bytes pictures = FfmpegPictures("movie.thp", mDisc.Read(kPath));
    const std::size_t pictureSize = kWidth * kHeight * 3;
    ASSERT_EQ(pictures.size(), kFrames * pictureSize);

    MovieFile file;
    ASSERT_TRUE(file.Open(mDisc.Path() / kPath));
    Bytes pixels(file.PictureSize());
    Samples samples;
    for (std::uint32_t frame = 0; frame < kFrames; ++frame) {
        ASSERT_TRUE(file.ReadPicture(frame, pixels));
        EXPECT_LT(MeanDifference(pixels, DrawFrame(frame)), 4);
        EXPECT_LT(MeanDifference(pixels, std::span(pictures).subspan(frame * pictureSize, pictureSize)), 1);
        const std::vector<Stereo> sound = file.ReadSound(frame);
        // Each Stereo becomes two samples. The span is taken after the resize, which may move the
        // vector.
        samples.resize(samples.size() + 2 * sound.size());
        ToSamples(sound, std::span(samples).last(2 * sound.size()));
    }

    const tools::StereoSamples ours = SplitChannels(samples);
    const tools::StereoSamples theirs = FfmpegSound("movie.thp", mDisc.Read(kPath));
    EXPECT_EQ(ours.left.size(), 12824u);  // 12 / 29.97 seconds, in whole blocks
    EXPECT_EQ(theirs.left.size(), ours.left.size());
    EXPECT_LT(LargestError(mMovie.sound.left, ours.left), 100);
    EXPECT_LT(LargestError(mMovie.sound.right, ours.right), 200);
    // ffmpeg rounds each prediction down, by half a unit on average, and the predictors amplify that up to 64 times.
    EXPECT_LT(LargestError(ours.left, theirs.left), 48);
    EXPECT_LT(LargestError(ours.right, theirs.right), 48);
}

TEST_F(Movie, PlaysAtItsOwnPaceWithItsSoundAndEnds) {
    PowerOn(mOptions);
    ASSERT_TRUE(Open());
    EXPECT_EQ(THPSimpleGetVideoInfo().width, kWidth);
    StartSound();

    const std::vector<int> shown = PlayToTheEnd();
    // With 29.97 frames to 59.94 retraces a second, every frame is shown twice: 0, 0, 1, 1 and so
    // on up to 11, 11.
    ASSERT_EQ(shown.size(), 2 * kFrames);
    for (int i = 0; i < std::ssize(shown); ++i) EXPECT_EQ(shown[i], i / 2);
    EXPECT_EQ(THPSimpleDecode(), THPDecodeResult::kEnded);
    EXPECT_LT(LargestError(SplitChannels(TakeHeardSamples()).left, Tone(300, 19200, kSpeakerRate)), 100);

    ASSERT_TRUE(Open());
    EXPECT_EQ(PlayToTheEnd(), shown);
}

TEST_F(Movie, IsDrawnUprightWhereItIsToldTo) {
    mOptions.display = Display::kOffscreen;
    PowerOn(mOptions);
    GXInit();
    VIConfigure(GXNtsc480IntDf);
    VISetBlack(false);
    ASSERT_TRUE(Open());
    // Eleven passes at two retraces a frame end on frame 10 / 2 = 5. In frame 0 the top left pixel
    // would be black, and CountLit would miss it.
    for (int retrace = 0; retrace <= 10; ++retrace) {
        THPSimpleDecode();
        THPSimpleDrawCurrentFrame(GXNtsc480IntDf, 288, 224, kWidth, kHeight);
        GXCopyDisp(&mBuffer, true);
        VISetNextFrameBuffer(&mBuffer);
        VIFlush();
        VIWaitForRetrace();
    }
    const Picture picture;
    // Column 4 and row 4 give a green of 12 and a blue of 24. Upside down, row 27 would be here,
    // with a blue of 162.
    EXPECT_TRUE(picture.Shows(288 + 4, 224 + 4, {5 * kRedPerFrame, 12, 24}, 8));
    EXPECT_TRUE(picture.Shows(288 + 24, 224 + 28, {5 * kRedPerFrame, 72, 168}, 8));
    EXPECT_EQ(picture.CountLit(), kWidth * kHeight);
}

TEST_F(Movie, WaitsOutAStall) {
    PowerOn(mOptions);
    ASSERT_TRUE(Open());
    StartSound();
    THPSimpleDecode();
    // Nothing is decoded during this call and the next, so the sound read ahead runs out in the
    // first and the second is silent.
    Hear(275);
    EXPECT_THAT(Hear(1000).left, testing::Each(0));
    EXPECT_EQ(THPSimpleDecode(), THPDecodeResult::kOk);
    EXPECT_GT(Loudness(Hear(50).left), 9000);

    THPSimpleAudioStop();
    // Lets out the sound that was already on its way when the movie's was stopped.
    Hear(10);
    EXPECT_THAT(Hear(20).left, testing::Each(0));
}

TEST_F(Movie, MayBeSilentAndAsFastAsTheRetrace) {
    mMovie.sound = {};
    mMovie.frameRate = 59.94f;
    mDisc.Write(kPath, tools::WriteThp(mMovie));
    PowerOn(mOptions);
    ASSERT_TRUE(Open());
    StartSound();
    EXPECT_THAT(PlayToTheEnd(), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_THAT(TakeHeardSamples(), testing::Each(0));
}

TEST_F(Movie, ReportsDamageAndSurvivesAny) {
    PowerOn(mOptions);
    EXPECT_FALSE(THPSimpleOpen("Data/GC/Movie/missing.thp"));
    mMovie.frameCount = 3;
    const Bytes whole = tools::WriteThp(mMovie);

    mDisc.Write(kPath, std::span(whole).first(200));
    EXPECT_TRUE(THPSimpleOpen(kPath));
    EXPECT_FALSE(THPSimplePreLoad());

    // The cut reaches only the third frame: the first two are still shown twice each, which makes
    // four.
    mDisc.Write(kPath, std::span(whole).first(whole.size() - 100));
    ASSERT_TRUE(Open());
    EXPECT_EQ(PlayToTheEnd().size(), 4u);
    EXPECT_EQ(THPSimpleDecode(), THPDecodeResult::kDamaged);

    for (const Bytes& damaged : DamagedCopies(whole)) {
        MovieFile file;
        if (!file.Open(mDisc.Write(kPath, damaged))) continue;
        Bytes pixels(file.PictureSize());
        // The bound takes in one frame past the last. Results are ignored, since a damaged copy
        // may fail or decode to nonsense, as long as it stays within its memory.
        for (std::uint32_t frame = 0; frame <= mMovie.frameCount; ++frame) {
            file.ReadPicture(frame, pixels);
            file.ReadSound(frame);
        }
    }
}

}  // namespace
}  // namespace platform
