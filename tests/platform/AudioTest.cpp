/*
 * Tests the audio layer by playing known tones and comparing what comes out of the speakers with
 * the expected samples, loudness or silence. The voice tests go through PlaySound, which encodes
 * samples, and PlayBlocks, which copies them to auxiliary memory and starts a voice there; the
 * DiscTrack tests stream a file from a temporary disc instead. Both Hear and Wait let time pass,
 * so the milliseconds in a test add up and the order of the calls matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/AI.h"
#include "platform/AR.h"
#include "platform/AX.h"
#include "platform/AXFX.h"
#include "platform/Console.h"
#include "platform/DTK.h"
#include "platform/MIX.h"
#include "platform/audio/Speakers.h"
#include "platform/system/Clock.h"
#include "tests/support/Sound.h"
#include "tests/support/TempFolder.h"
#include "tools/audio/SoundWriter.h"

namespace platform {
namespace {

using testing::Each;
using testing::ElementsAre;
using tools::Bytes;
using tools::Samples;
using tools::StereoSamples;

constexpr std::uint32_t kSoundAddress = 0xD04500;
constexpr std::size_t kDspHeaderSize = 96;

void Wait(std::uint32_t milliseconds) { WaitTicks(milliseconds * kTicksPerMillisecond); }

void StartAudio() {
    AIInit();
    AXInit();
    DTKInit();
}

// Plays blocks of which `nibbles` are used, headers included.
AXVoice& PlayBlocks(std::span<std::uint8_t> blocks, std::uint32_t nibbles, const MIXChannel& channel) {
    // The bytes are copied before this returns, as the AuxiliaryMemory test checks, so the
    // caller's blocks may be a local such as PlaySound's file.
    ARQPostRequest({.memory = blocks, .aramAddress = kSoundAddress}, nullptr);
    AXVoice& voice = *AXAcquireVoice(15, nullptr, 0);
    // Voice addresses count nibbles, two to a byte, hence the doubled address. Playing starts at
    // nibble 2, behind the block's header byte, and the end is the last nibble that is played: 7
    // nibbles end at offset 6 and hold 5 samples.
    AXSetVoiceAddr(voice, {.end = 2 * kSoundAddress + nibbles - 1, .current = 2 * kSoundAddress + 2});
    AXSetVoiceAdpcm(voice, {.coefficients = tools::kVoiceCoefficients, .state = {.predictorScale = blocks[0]}});
    AXSetVoiceAdpcmLoop(voice, {.predictorScale = blocks[0]});
    MIXInitChannel(voice, channel);
    AXSetVoiceState(voice, AXVoiceState::kRunning);
    return voice;
}

AXVoice& PlaySound(const Samples& samples, const MIXChannel& channel = {.pan = kMIXPanLeft}) {
    Bytes file = tools::WriteDsp(samples, kAIRate);
    // The nibble count is big-endian in bytes 4 to 7. The highest byte is left out, so the count
    // must stay below 2^24.
    const std::uint32_t nibbles = file[5] << 16 | file[6] << 8 | file[7];
    return PlayBlocks(std::span(file).subspan(kDspHeaderSize), nibbles, channel);
}

TEST(AuxiliaryMemory, KeepsWhatFitsAndCompletesEveryTransfer) {
    static std::vector<std::uint32_t> sCompleted;
    const ARQCallback note = [](const ARQRequest& request) { sCompleted.push_back(request.owner); };
    Bytes fits = {1, 2, 3, 4}, tooLong = {9, 9, 9, 9, 9}, back(4);

    // Four bytes just fit at kARSize - 4. Five run over the end and must leave the first four
    // untouched, and UINT32_MAX would pass a bounds check whose sum wraps round. The rejected
    // requests still complete, but no callback comes before OSYieldThread.
    ARQPostRequest({1, ARQDirection::kToAram, fits, kARSize - 4}, note);
    ARQPostRequest({2, ARQDirection::kToAram, tooLong, kARSize - 4}, note);
    ARQPostRequest({3, ARQDirection::kFromAram, tooLong, UINT32_MAX}, note);
    ARQPostRequest({4, ARQDirection::kFromAram, back, kARSize - 4}, note);
    EXPECT_EQ(back, fits);
    EXPECT_TRUE(sCompleted.empty());
    OSYieldThread();
    EXPECT_THAT(sCompleted, ElementsAre(1, 2, 3, 4));
}

TEST(SoundFile, HasThePublicLayout) {
    // Fifteen samples: a whole block, and one more at nibble 18.
    const Bytes file = DspTone(440, 15, 22050);
    ASSERT_EQ(file.size(), kDspHeaderSize + 16);
    // The bytes spell out 15 samples, 19 nibbles and a rate of 0x5622 = 22050. The last two are
    // 0x0780 = 1920, which is 15/16 of 2048: the predictor that the next test works out by hand.
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 34),
              (Bytes{0, 0, 0, 15, 0, 0, 0,  19, 0, 0, 0x56, 0x22, 0, 0, 0, 0,    0,
                     0, 0, 2, 0,  0, 0, 18, 0,  0, 0, 2,    0,    0, 0, 0, 0x07, 0x80}));
    // The header repeats the first block's predictor and scale byte.
    EXPECT_EQ(file[63], file[kDspHeaderSize]);
}

TEST(Voices, DecodeABlockWorkedOutByHand) {
    StartAudio();
    // Predictor 1 is 15/16 of the last sample; the step is 256; the differences are 4, 0, -8, 0 and 1.
    Bytes block = {0x18, 0x40, 0x80, 0x17};
    PlayBlocks(block, 7, {.pan = kMIXPanLeft});
    // Samples 1024, 960, -1148, -1076, -753; three are heard for every two.
    const Samples expected = {1024, 981, 257, -1148, -1100, -968, -753, -251, 0, 0};
    // Outputs lie 2/3 of a sample apart. The second is 1024 - 64 × 2/3 = 981, the third 960 - 2108
    // / 3 = 257, and the last sound, -753 / 3 = -251, is already fading into the silence after the
    // block.
    EXPECT_EQ(LargestError(Hear(5).left, expected), 0);
}

TEST(Voices, PlayASoundAtItsOwnRateAndStop) {
    StartAudio();
    // A ratio is a whole part and a fraction of 65536, relative to 32000: 16000 is half, or 32768,
    // and 48000 is one and a half.
    const std::pair<std::uint32_t, AXSrcRatio> cases[] = {{32000, {1, 0}}, {16000, {0, 32768}}, {48000, {1, 32768}}};
    for (const auto& [rate, ratio] : cases) {
        AXVoice& voice = PlaySound(Tone(220, rate / 10, rate));
        AXSetVoiceSrcRatio(voice, ratio);
        // The frame that is playing was mixed before.
        const Samples heard = Hear(90).left;
        // The tone's first sample is 0 and cannot be told from the silence before it, so the start
        // is one before the first sample that is not.
        const auto start = std::ranges::find_if(heard, [](std::int16_t sample) { return sample != 0; }) - 1;
        EXPECT_LT(LargestError(std::span(start, heard.end()), Tone(220, 3800, kSpeakerRate)), 200) << rate;
        EXPECT_EQ(AXGetVoiceState(voice), AXVoiceState::kRunning);
        // Each sound has rate / 10 samples and lasts 100 ms. After 90 ms it must still run, and 15
        // more take it past its end.
        Wait(15);
        EXPECT_EQ(AXGetVoiceState(voice), AXVoiceState::kStopped);
        Wait(10);
        EXPECT_THAT(Hear(10).left, Each(0));
    }
}

TEST(Voices, KeepTheSameTimeWhenNobodyListens) {
    StartAudio();
    static int sFrames = 0;
    AXRegisterCallback([] { ++sFrames; });
    const auto framesToPlay = [] {
        AXVoice& voice = PlaySound(Tone(220, 2205, 22050));
        // 22050 / 32000 of 65536 is 45158. The 2205 samples last 100 ms, which makes 20 audio
        // frames of 5 ms.
        AXSetVoiceSrcRatio(voice, {0, 45158});
        sFrames = 0;
        while (AXGetVoiceState(voice) == AXVoiceState::kRunning) OSYieldThread();
        return sFrames;
    };
    const int unheard = framesToPlay();
    EXPECT_NEAR(unheard, 20, 1);
    StartListening();
    EXPECT_EQ(framesToPlay(), unheard);
}

TEST(Voices, LoopAndNeverLeaveAuxiliaryMemory) {
    StartAudio();
    AXVoice& voice = PlaySound(Tone(1000, 28, kAIRate));
    const std::uint32_t start = 2 * kSoundAddress + 2;
    // The 28 samples fill two blocks of 16 nibbles, so the last nibble is 31, or start + 29. They
    // last less than 1 ms, so a sound after 100 ms can only come from the loop.
    AXSetVoiceAddr(voice, {.looping = true, .loop = start, .end = start + 29, .current = start});
    Wait(100);
    EXPECT_GT(Loudness(Hear(100).left), 10000);

    // The voice starts 8 nibbles before the end of auxiliary memory with its end and loop far
    // outside, and must stop instead of reading on.
    AXSetVoiceAddr(voice, {.looping = true, .loop = UINT32_MAX, .end = UINT32_MAX, .current = 2 * kARSize - 8});
    Wait(10);
    EXPECT_EQ(AXGetVoiceState(voice), AXVoiceState::kStopped);
}

TEST(Voices, AreTakenOnlyFromALowerPriority) {
    static std::vector<std::uint32_t> sDropped;
    const AXDropCallback note = [](AXVoice& voice) { sDropped.push_back(AXGetVoiceUserValue(voice)); };
    AXVoice* last = nullptr;
    // Voice 7 alone has priority 1. The first request at 15 takes it, and the second fails because
    // an equal priority is not enough. Freeing a voice calls no drop callback, so 7 is the one
    // value noted.
    for (int i = 0; i < kAXVoiceCount; ++i) ASSERT_TRUE(last = AXAcquireVoice(i == 7 ? 1 : 15, note, i));

    EXPECT_TRUE(AXAcquireVoice(15, note, 99));
    EXPECT_FALSE(AXAcquireVoice(15, note, 99));
    AXFreeVoice(*last);
    EXPECT_EQ(AXAcquireVoice(1, note, 99), last);
    EXPECT_THAT(sDropped, ElementsAre(7));
}

TEST(Mixer, SetsLevelAndPanAndClips) {
    StartAudio();
    AXVoice& voice = PlaySound(Tone(200, kAIRate, kAIRate));
    const struct {
        std::int32_t level, pan;
        float left, right;
    } cases[] = {{0, 0, 1, 0},        {0, 127, 0, 1}, {0, 64, 0.704f, 0.710f}, {-250, 0, 0.0562f, 0},
                 {kMIXOff, 64, 0, 0}, {0, 500, 0, 1}, {9000, 0, 1.995f, 0}};
    for (const auto& [level, pan, left, right] : cases) {
        MIXSetInput(voice, level);
        MIXSetPan(voice, pan);
        MIXUpdateSettings();
        // Drops what was mixed with the previous settings. With the 50 ms below, a case takes 65
        // ms, so seven use 455 ms of the tone's one second.
        Hear(15);
        const StereoSamples heard = Hear(50);
        // The loudness of a sine with a peak of 16000 is the peak divided by the square root of 2.
        const float full = 16000 / std::sqrt(2.0f);
        EXPECT_NEAR(Loudness(heard.left) / full, left, 0.003) << level << " " << pan;
        EXPECT_NEAR(Loudness(heard.right) / full, right, 0.003) << level << " " << pan;
    }

    // Three constant sounds of 20000 add up to 60000, which must clip to 32767 and not wrap round.
    // The tone is freed so that the sum stays constant.
    for (int i = 0; i < 3; ++i) PlaySound(Samples(kAIRate, 20000));
    AXFreeVoice(voice);
    Wait(15);
    EXPECT_THAT(Hear(10).left, Each(INT16_MAX));
}

TEST(Reverb, IsHeardOnlyWhileRegisteredAndDiesAwayInItsTime) {
    StartAudio();
    AXFXReverbStdInit({.coloration = 0.5f, .mix = 0.5f, .time = 1, .damping = 0.5f, .preDelay = 0.1f});
    const auto clap = [](std::int32_t send) {
        PlaySound(Tone(200, 640, kAIRate), {.auxA = send});
        // The clap itself lasts 640 / 32000 s = 20 ms, so whatever is heard after these 30 ms is
        // reverb.
        Hear(30);
    };
    clap(0);
    EXPECT_THAT(Hear(300).left, Each(0));

    AXRegisterAuxACallback(AXFXReverbStdCallback);
    clap(kMIXOff);
    EXPECT_THAT(Hear(300).left, Each(0));

    clap(0);
    // With the 30 ms in clap this makes up the 100 ms of the pre-delay, so the reverb must still
    // be silent.
    EXPECT_THAT(Hear(70).left, Each(0));
    const float early = Loudness(Hear(500).left);
    const float late = Loudness(Hear(500).left);
    EXPECT_GT(early, 100);
    // A reverb time of 1 s means a fall of 60 dB in that second, hence 30 dB from one half second
    // to the next.
    EXPECT_NEAR(20 * std::log10(late / early), -30, 6);
    Wait(1500);
    EXPECT_THAT(Hear(100).left, Each(0));
}

TEST(AudioDma, HoldsTheVoicesWhileAnotherCallbackHasIt) {
    StartAudio();
    AXVoice& voice = PlaySound(Tone(200, 1600, kAIRate));
    static int sBlocks = 0;
    static const Samples kBlock(480, 1234);
    // Registering returns the callback that was there, the voices' mixer, which has to be put back
    // below before voices are heard again.
    const AIDMACallback mixer = AIRegisterDMACallback([] { ++sBlocks; });
    AIInitDMA(kBlock);
    EXPECT_THAT(Hear(300).right, Each(1234));
    // A block of 480 samples is 240 stereo pairs, or 7.5 ms at 32000, so 300 ms take 40 blocks.
    // The voice holds just 50 ms of sound and still runs, because nothing has mixed it meanwhile.
    EXPECT_NEAR(sBlocks, 40, 1);
    EXPECT_EQ(AXGetVoiceState(voice), AXVoiceState::kRunning);

    AIRegisterDMACallback(mixer);
    Wait(10);
    EXPECT_GT(Loudness(Hear(20).left), 10000);
    AXQuit();
    Wait(10);
    EXPECT_THAT(Hear(20).left, Each(0));
}

class DiscTrack : public testing::Test {
protected:
    static constexpr std::size_t kLength = 6720;  // 140 ms
    static constexpr const char* kPath = "/Data/GC/Streams/tune.adp";

    void SetUp() override {
        mDisc.Write("Data/GC/Streams/tune.adp", mFile);
        mDisc.Write("Data/GC/empty.adp", "too short");
        mOptions.disc = mDisc.Path();
    }

    // PowerOn takes mOptions, so a test has to change them before it calls this.
    void Start(DTKRepeat repeat) {
        PowerOn(mOptions);
        StartAudio();
        ASSERT_TRUE(DTKQueueTrack(kPath));
        DTKSetRepeatMode(repeat);
        DTKSetState(DTKState::kPlaying);
    }

    const StereoSamples mSource{Tone(300, kLength, kSpeakerRate), Tone(2000, kLength, kSpeakerRate, 5000)};
    // Built from mSource, which must therefore stay declared above it.
    const Bytes mFile = tools::WriteAdp(mSource);
    TempFolder mDisc;
    Options mOptions;
};

TEST_F(DiscTrack, SoundsAsItsSourceAndExactlyAsFfmpegHasIt) {
    Start(DTKRepeat::kNone);
    const StereoSamples heard = Hear(140);
    EXPECT_LT(LargestError(heard.left, mSource.left), 100);
    EXPECT_LT(LargestError(heard.right, mSource.right), 200);
    // The encoding loses a little against the source, hence the tolerances above, but two decoders
    // of the same file must agree to the sample.
    const StereoSamples reference = FfmpegSound("tune.adp", mFile);
    EXPECT_EQ(heard.left, reference.left);
    EXPECT_EQ(heard.right, reference.right);
    EXPECT_EQ(DTKGetState(), DTKState::kStopped);
}

TEST_F(DiscTrack, LoopsPausesAndWaitsForTheDrive) {
    Start(DTKRepeat::kTrack);
    const Samples whole = Hear(140).left;
    EXPECT_EQ(LargestError(whole, Hear(50).left), 0);

    DTKSetState(DTKState::kPaused);
    EXPECT_THAT(Hear(50).left, Each(0));
    DTKSetState(DTKState::kPlaying);
    ApplyEvent("disc open");
    EXPECT_THAT(Hear(50).left, Each(0));
    ApplyEvent("disc close");
    // The first 50 ms of the second round were heard before the pause, so the track goes on at 50
    // × 48 = 2400. Neither the pause nor the open drive may use up any of it.
    EXPECT_EQ(LargestError(std::span(whole).subspan(2400), Hear(45).left), 0);

    DTKSetState(DTKState::kStopped);
    // 51 of 255 is the 0.2 expected below. Stopping, unlike pausing, sends the track back to its
    // start, so it can be compared with the whole round.
    DTKSetVolume(51, 0);
    DTKSetState(DTKState::kPlaying);
    const StereoSamples quiet = Hear(140);
    EXPECT_LT(LargestError(quiet.left, whole, 0.2f), 1);
    EXPECT_THAT(quiet.right, Each(0));
}

TEST_F(DiscTrack, EndsOnTimeUnheardAndCopesWithMissingAndEmptyFiles) {
    Start(DTKRepeat::kNone);
    Wait(135);
    EXPECT_EQ(DTKGetState(), DTKState::kPlaying);
    Wait(5);
    EXPECT_EQ(DTKGetState(), DTKState::kStopped);

    EXPECT_FALSE(DTKQueueTrack("/Data/GC/missing.adp"));
    // The file exists, so it can be queued, but it has nothing to play. Repeating it must end in a
    // stop, not in an endless loop.
    ASSERT_TRUE(DTKQueueTrack("/Data/GC/empty.adp"));
    DTKSetRepeatMode(DTKRepeat::kTrack);
    DTKSetState(DTKState::kPlaying);
    Wait(5);
    EXPECT_EQ(DTKGetState(), DTKState::kStopped);

    static bool sFlushed = false;
    DTKQueueTrack(kPath);
    DTKFlushTracks([] { sFlushed = true; });
    DTKSetState(DTKState::kPlaying);
    // The flush callback comes with the yield, not with the call, and with the queue empty playing
    // has nothing to start.
    OSYieldThread();
    EXPECT_TRUE(sFlushed);
    EXPECT_EQ(DTKGetState(), DTKState::kStopped);
}

TEST_F(DiscTrack, GoesIntoAWavFileAsLongAsTheRun) {
    mOptions.audioOut = mDisc.Path() / "heard.wav";
    mOptions.frames = 60;
    const auto run = [&] {
        Start(DTKRepeat::kNone);
        Wait(2000);
    };
    // EXPECT_EXIT runs this in a child process, which ends by itself after 60 frames, well within
    // the 2000 ms wait. The recording is then read here in the parent.
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
    const StereoSamples recorded = FfmpegSound("heard.wav", mDisc.Read("heard.wav"));
    // 60 frames at 60000 / 1001 a second last 1.001 s, which is 48048 samples at 48000.
    EXPECT_EQ(recorded.left.size(), 48048u);
    EXPECT_LT(LargestError(recorded.left, mSource.left), 100);

    mOptions.audioOut = mDisc.Path() / "no such folder/heard.wav";
    EXPECT_EXIT(run(), testing::ExitedWithCode(1), "heard.wav: cannot be written");
}

TEST_F(DiscTrack, PlaysOnInAWindowWithOrWithoutASoundDevice) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    mOptions.display = Display::kWindow;
    const auto run = [&](const char* driver) {
        // Set inside the child process, so the choice of driver does not carry over to the next
        // run.
        setenv("SDL_AUDIODRIVER", driver, true);
        Start(DTKRepeat::kNone);
        while (DTKGetState() == DTKState::kPlaying) OSYieldThread();
        SwitchOff();
    };
    EXPECT_EXIT(run("none at all"), testing::ExitedWithCode(0), "Playing on without sound");

    // This driver is a file.
    setenv("SDL_DISKAUDIOFILE", (mDisc.Path() / "device").c_str(), true);
    EXPECT_EXIT(run("disk"), testing::ExitedWithCode(0), "");
    EXPECT_THAT(mDisc.Read("device"), testing::Contains(testing::Ne(0)));
}

}  // namespace
}  // namespace platform
