// Effects and music, from a script's call to what the speakers play.
#include <gmock/gmock.h>

#include <cmath>

#include "engine/foundation/audio/SfMultiStream.h"
#include "engine/foundation/math/SfFastMatrix.h"
#include "game/characters/animation/GfEventEditorSoundTable.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfGame.h"
#include "platform/AI.h"
#include "platform/AX.h"
#include "platform/Console.h"
#include "platform/DTK.h"
#include "platform/audio/Speakers.h"
#include "tests/game/support/Program.h"
#include "tests/game/support/WorldTest.h"
#include "tests/support/Damage.h"
#include "tests/support/Sound.h"
#include "tests/support/TempFolder.h"
#include "tools/archive/UfsWriter.h"
#include "tools/audio/SoundTableWriter.h"
#include "tools/audio/SoundWriter.h"
#include "tools/script/ScriptCompiler.h"
#include "tools/tables/CameraTables.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// There are 64 effect slots, 0 to 63, so a refused PlaySound gives the number after the last one.
constexpr std::uint32_t kNoSound = 64;
constexpr float kAmplitude = 16000;
// Equal power on both sides: 0.707² + 0.707² is about 1, so a centred sound carries as much power
// as one panned hard to a side.
constexpr float kCentre = 0.707f;
constexpr float kQuietest = 0.0562f;  // -25 dB

// The tone is 400 Hz at 32000 samples a second, so 3200 samples last 0.1 s.
tools::Bytes ToneFile(std::size_t samples, float amplitude = kAmplitude) {
    return DspTone(400, samples, 32000, amplitude);
}

// A tone, and then silence up to that many bytes of samples.
tools::Bytes LargeFile(std::size_t dataSize) {
    tools::Bytes file = ToneFile(3200);
    // The first 96 bytes are the header, so dataSize counts sample bytes alone. It must exceed the
    // tone's own bytes, or resize would cut the tone short.
    file.resize(96 + dataSize);
    return file;
}

// How loud each side is, against a tone at kAmplitude, once changes have taken effect.
std::pair<float, float> HearGains() {
    // This first stretch is only waited out. The second holds 8 whole waves of a 400 Hz tone, so
    // its loudness does not depend on where in a wave it begins.
    Hear(20);
    const tools::StereoSamples heard = Hear(20);
    // A sine's RMS level is its peak divided by √2, so a tone at full gain measures 1.
    const float tone = kAmplitude / std::sqrt(2.0f);
    return {Loudness(heard.left) / tone, Loudness(heard.right) / tone};
}

// As LargestError, for a sound that begins after some silence.
float ErrorFromItsStart(std::span<const std::int16_t> heard, const tools::Samples& source, float gain) {
    // The first nonzero sample gives only a rough start, so the loop below tries the offsets up to
    // 4 samples either side and keeps the best fit. Callers hear more than the source holds, 7200
    // samples against 4700 for instance, which leaves room for the silence.
    const auto first = std::ranges::find_if(heard, [](std::int16_t sample) { return sample != 0; });
    const std::size_t silence = static_cast<std::size_t>(first - heard.begin());
    constexpr std::size_t kSlack = 4;  // a tone's first samples may round to 0
    float error = kAmplitude;
    for (std::size_t start = silence - std::min(silence, kSlack); start <= silence + kSlack; ++start) {
        error = std::min(error, LargestError(heard.subspan(start), source, gain));
    }
    return error;
}

// The margin is 2% plus 0.001: an expected 0.5 allows 0.011 either way, and an expected 0 still
// allows 0.001.
auto GainsAre(float left, float right) {
    return testing::Pair(testing::FloatNear(left, 0.02f * left + 0.001f),
                         testing::FloatNear(right, 0.02f * right + 0.001f));
}

auto InTheCentre(float gain) { return GainsAre(gain * kCentre, gain * kCentre); }

class Sound : public WorldTest {
protected:
    // "tone" lasts a second, and is cached by its archive.
    void Start() {
        mDisc.AddLoose("A.SFX", tools::UfsWriter().Add("tone.dsp", ToneFile(32000)).Build());
        // Releasing the archive straight after loading it leaves "tone" cached, and the tests rely
        // on that. Sounds started through Play are heard in the centre at full gain.
        BootScript(R"(entry Setup() { GcGame::UFSFilePreLoad("A.SFX"); GcGame::UFSFileRelease("A.SFX"); }
                      function Play(name) { return GcGame::PlayAudio(name, 0.0, 0.0, 0.0, true, true); })");
        platform::StartListening();
    }

    // PreCache reports nothing to the caller, so playing the sound is what shows whether it was
    // cached. A slot must be free for that, and on success the sound is left playing.
    bool Caches(std::string_view name, const tools::Bytes& file) {
        mDisc.Add(name, file);
        mAudio.PreCache(name);
        return mAudio.PlaySound(name, true) != kNoSound;
    }

    ScMultiStream& mAudio = GcGame::mAudioSound;
};

TEST_F(Sound, EffectMatchesItsSourceOnceAndFreesItsSlot) {
    Start();
    ASSERT_TRUE(Caches("slow.dsp", DspTone(200, 1600, 16000)));
    // 1600 samples at 16000 a second become 4800 at 48000. Comparing 4700 leaves the very end out.
    EXPECT_LT(ErrorFromItsStart(Hear(150).left, Tone(200, 4700, 48000), kCentre), 300);
    EXPECT_EQ(Loudness(Hear(20).left), 0);
    // The folders, with either kind of slash, and the missing extension make no difference.
    // Getting slot 0 again shows that the finished sound gave it back.
    EXPECT_EQ(Eval(R"(Play("/any\\folder/slow"))"), 0);
    // Letter case does count: "SLOW" does not find slow.dsp.
    EXPECT_EQ(Eval(R"(Play("SLOW"))"), 64);
}

TEST_F(Sound, SoundThatAsksToLoopIsHeardOnceAndHoldsItsVoiceUntilStopped) {
    constexpr std::size_t kLoopFlag = 12;
    tools::Bytes ring = ToneFile(3200);  // 0.1 s, cached above the tone
    // The flag is a big-endian 16-bit field, so its low byte is the second one.
    ring[kLoopFlag + 1] = 1;
    mDisc.AddLoose("ring.dsp", ring);
    Start();
    ASSERT_TRUE(Caches("ring.dsp", ring));
    EXPECT_LT(ErrorFromItsStart(Hear(150).left, Tone(400, 4700, 48000), kCentre), 300);
    EXPECT_EQ(Loudness(Hear(1500).left), 0);
    // The first ring is silent by now but still holds slot 0, so the next one gets slot 1.
    EXPECT_EQ(Eval(R"(Play("ring"))"), 1);
    Execute("GcGame::StopAudio(1); GcGame::StopAudio(0);");
    Hear(10);
    EXPECT_EQ(Eval(R"(Play("ring"))"), 0);
    mAudio.StopAllSounds();

    // The mono stream lies at the top, above every effect.
    mAudio.LoadStream("/ring");
    mAudio.StartStream();
    EXPECT_LT(ErrorFromItsStart(Hear(150).left, Tone(400, 4700, 48000), kCentre), 300);
    EXPECT_EQ(Loudness(Hear(1500).left), 0);
}

TEST_F(Sound, HandlesNameSlots) {
    Start();
    EXPECT_THAT(Eval(R"([Play("tone"), Play("tone")])").Elements(), ElementsAre(0, 1));
    // Slot 1 is still playing. The other handles name an idle slot (2), the refusal value (64), a
    // number past it (65) and a negative one, and none of them may disturb it.
    Execute(R"(GcGame::StopAudio(0);
               for (var bad in [2, 64, 65, -1]) {
                   GcGame::StopAudio(bad); GcGame::SetSFXVolume(bad, 0);
                   GcGame::SetSFXPosition(bad, 1.0, 1.0, 1.0); GcGame::SetDistanceVolume(bad, 1.0, 2.0, 0);
               })");
    EXPECT_THAT(HearGains(), InTheCentre(1));
    EXPECT_EQ(Eval(R"(Play("tone"))"), 0);
    // The tones last a second, so none ends while the slots fill up. Slots 2 to 63 are handed out
    // in order, and the last call finds them all taken and gives 64.
    for (std::uint32_t slot = 2; slot <= kNoSound; ++slot) EXPECT_EQ(mAudio.PlaySound("tone.dsp", true), slot);

    // A flush silences what is playing and also forgets the cached sounds, so "tone" can't be
    // played again.
    Execute("GcGame::FlushSoundCache();");
    EXPECT_THAT(HearGains(), InTheCentre(0));
    EXPECT_EQ(Eval(R"(Play("tone"))"), 64);
}

TEST_F(Sound, VolumeIsInDecibelsAndMeetsTheMasterOnlyWhenSet) {
    Start();
    // The master volume set here doesn't touch a sound that is merely started: it plays at full
    // gain until its own volume is set.
    Execute(R"(GcGame::SetMasterVolume(20); Play("tone");)");
    EXPECT_THAT(HearGains(), InTheCentre(1));
    // Levels run from 0 to 100 over 25 dB, and 250 counts as 100. With the master at 20 the result
    // is -25 * (1 - 0.2) = -20 dB, a gain of 0.1.
    Execute("GcGame::SetSFXVolume(0, 250);");
    EXPECT_THAT(HearGains(), InTheCentre(0.1f));
    // Level 0 is not silence but the bottom of the scale, -25 dB.
    Execute("GcGame::SetMasterVolume(250); GcGame::SetSFXVolume(0, 0);");
    EXPECT_THAT(HearGains(), InTheCentre(kQuietest));
    EXPECT_EQ(Eval("GcGame::GetMasterVolume()"), 100);
}

TEST_F(Sound, EffectPansAndFadesWithItsPlaceBeforeTheCamera) {
    Start();
    Execute(R"(GcGame::PlayAudio("tone", 0.0, 0.0, 0.0, false);)");
    RunFrames();
    const auto gainsAt = [&](const ScVector& beforeCamera) {
        // The game takes a place in the world, so the inverse view matrix carries the point there
        // from camera space, where negative z lies ahead. The frames that follow let the game
        // apply it.
        GcGame::SetSFXPosition(0, ScFastMatrix(GcGame::sMainCamera->GetInverseViewMatrix()) * beforeCamera);
        RunFrames(2);
        return HearGains();
    };
    EXPECT_THAT(gainsAt({0, 0, -11000}), InTheCentre(0.237f));  // -12.5 dB
    EXPECT_THAT(gainsAt({0, 0, -30000}), InTheCentre(kQuietest));
    EXPECT_THAT(gainsAt({1000, 0, 0}), GainsAre(0, 1));
    // A sound 45 degrees to the side is already panned all the way over.
    EXPECT_THAT(gainsAt({-1000, 0, -1000}), GainsAre(1, 0));
    // The sound fades between distances 100 and 200 down to level 20. At 1000 it is past the far
    // end, so it keeps -20 dB, a gain of 0.1.
    Execute("GcGame::SetDistanceVolume(0, 100.0, 200.0, 20);");
    EXPECT_THAT(gainsAt({1000, 0, 0}), GainsAre(0, 0.1f));

    // Neither the pan nor the volume has anything to divide by.
    mAudio.SetPosition(0, {});
    mAudio.SetDistanceVolume(0, 0, 0, 0);
    // The identity matrix puts the camera at the origin, where the sound is too. Calling Process
    // directly avoids a frame, which would bring the real camera in.
    mAudio.Process(ScFastMatrix());
    EXPECT_THAT(HearGains(), InTheCentre(1));
}

TEST_F(Sound, CameraSettingsSwitchTheReverb) {
    mDisc.Add("hall.slb", tools::WriteCameraSettings({.reverb = true})).Add("yard.slb", tools::WriteCameraSettings({}));
    Start();
    GcGame::LoadCameraSettings("hall.slb");
    ASSERT_TRUE(Caches("blip.dsp", ToneFile(3200)));
    // The blip lasts 0.1 s, so whatever is heard after 300 ms is reverb alone.
    Hear(300);
    EXPECT_GT(Loudness(Hear(100).left), 50);
    GcGame::LoadCameraSettings("yard.slb");
    EXPECT_THAT(HearGains(), InTheCentre(0));
}

TEST_F(Sound, TrackLoopsPausesAndResumes) {
    const tools::Samples tone = Tone(400, 6720, 48000);  // 140 ms
    // The right side is silent, so a swap or a mix of the sides would show up in the gains.
    mDisc.AddLoose("Streams/tune.adp", tools::WriteAdp({tone, tools::Samples(tone.size())}));
    Start();
    // INT32_MIN is the top bit alone, the same value as the 1 << 31 handed to StartStream below.
    EXPECT_EQ(Eval(R"(GcGame::LoadStream(3, "/Streams/tune", 0.5))"), INT32_MIN);
    // Pausing and resuming must not start a track that is only loaded.
    Execute("GcGame::PauseAllAudio(true); GcGame::PauseAllAudio(false);");
    EXPECT_EQ(Eval("GcGame::IsStreaming(0)"), 0);

    Execute("GcGame::StartStream(1 << 31);");
    // Two laps take 280 ms, so what is measured next comes after the track has looped.
    Hear(300);
    EXPECT_THAT(HearGains(), GainsAre(0.5f, 0));
    // The handle -1 has the top bit set as well, and reaches the same track.
    EXPECT_EQ(Eval("GcGame::GetStreamVolume(-1)"), 50);
    // A level of 50 reads back as 49, though 0.5 given on loading read back as 50. A level of 250
    // is held to 100.
    for (const auto& [level, readBack] : {std::pair(50u, 49u), {250u, 100u}}) {
        GcGame::SetStreamVolume(GcGame::kStereoStream, level);
        EXPECT_EQ(GcGame::GetStreamVolume(GcGame::kStereoStream), readBack);
    }
    Execute("GcGame::PauseAllAudio(true);");
    EXPECT_THAT(HearGains(), GainsAre(0, 0));
    // Loading a track that doesn't exist leaves the old one playing.
    Execute(R"(GcGame::PauseAllAudio(false); GcGame::StartStream(GcGame::LoadStream(0, "/Streams/none", 0.0));)");
    EXPECT_THAT(HearGains(), GainsAre(1, 0));
    Execute("GcGame::StopStream(-1);");
    EXPECT_THAT(HearGains(), GainsAre(0, 0));

    // With true as its third argument StartStream plays a single lap. Its 140 ms end between the
    // two checks, at 100 and 200 ms.
    Execute(R"(GcGame::StartStream(GcGame::LoadStream(0, "/Streams/tune", 0.0), 0, true);)");
    Hear(100);
    EXPECT_EQ(Eval("GcGame::IsStreaming(0)"), 1);
    Hear(100);
    EXPECT_EQ(Eval("GcGame::IsStreaming(0)"), 0);
}

TEST_F(Sound, MonoStreamSurvivesCachingAndFlushing) {
    mDisc.AddLoose("Streams/talk.dsp", ToneFile(28000)).Add("hush.dsp", ToneFile(32000, 0));
    Start();
    // Nothing is loaded yet, so starting the mono stream has to be harmless.
    Execute("GcGame::StartStream(0);");
    EXPECT_THAT(HearGains(), InTheCentre(0));
    EXPECT_EQ(Eval("GcGame::GetStreamDuration(0)"), 0.0f);

    EXPECT_EQ(Eval(R"(GcGame::LoadStream(3, "/Streams/talk", 0.0, true))"), 0);
    // The 28000 samples last 0.875 s, but the duration given is 95% of that: 0.875 * 0.95 =
    // 0.83125.
    EXPECT_FLOAT_EQ(GcGame::GetStreamDuration(0), 0.83125f);
    Execute("GcGame::StartStream(0);");
    Hear(800);
    // Without this restart the 0.875 s stream would be over before the next measurement, 1000 ms
    // after the first start. Handle 64 is no effect slot, and stopping it must leave the stream
    // alone.
    Execute("GcGame::StartStream(0); GcGame::StopAudio(64);");
    mAudio.PreCache("hush.dsp");
    Hear(200);
    EXPECT_THAT(HearGains(), InTheCentre(1));
    Execute("GcGame::FlushSoundCache(); GcGame::SetStreamVolume(0, 20);");
    EXPECT_THAT(HearGains(), InTheCentre(0.1f));

    // The missing file leaves the old stream playing, but its volume is back at full.
    Execute(R"(GcGame::StartStream(GcGame::LoadStream(0, "/Streams/none", 0.0, true));)");
    EXPECT_THAT(HearGains(), InTheCentre(1));
    Execute("GcGame::StopStream(3);");
    EXPECT_THAT(HearGains(), InTheCentre(0));
}

TEST_F(Sound, WhatFindsNoRoomIsRefused) {
    // The bytes that effects and the mono stream share. The large file leaves 64 of them, and the
    // huge one is 32 too long.
    constexpr std::size_t kRoom = 0x1000000 - 0xD04500;
    mDisc.AddLoose("large.dsp", LargeFile(kRoom - 64)).AddLoose("huge.dsp", LargeFile(kRoom + 32));
    Start();
    mAudio.LoadStream("/huge");
    // A stream that is refused leaves the cached effects alone, while one that fits pushes them
    // out.
    EXPECT_EQ(Eval(R"(Play("tone"))"), 0);
    mAudio.LoadStream("/large");
    EXPECT_EQ(Eval(R"(Play("tone"))"), 64);
    // Every 14 samples take 8 bytes, so 112 samples fill exactly the 64 bytes left, and then even
    // a single sample is too much.
    EXPECT_TRUE(Caches("fits.dsp", ToneFile(112)));  // 64 bytes
    EXPECT_FALSE(Caches("over.dsp", ToneFile(1)));
    EXPECT_THAT(TakeReport(), ElementsAre(HasSubstr("too large"), HasSubstr("cache is full")));

    mAudio.FlushCache();
    // After a flush the whole room can be used again, including what the loaded stream took.
    EXPECT_TRUE(Caches("all.dsp", LargeFile(kRoom)));
}

TEST_F(Sound, DamagedSoundsAreRefused) {
    Start();
    // 28 samples make two blocks of 8 bytes, or 32 nibbles numbered 0 to 31. An address of 32 is
    // therefore the first one past the data.
    const tools::Bytes good = ToneFile(28);
    const auto with = [&](std::size_t offset, std::uint8_t byte) {
        tools::Bytes file = good;
        file[offset] = byte;
        return file;
    };
    const tools::Bytes bad[] = {with(10, 0), with(23, 32), with(27, 32)};  // rate 0; end and start past the data
    for (const tools::Bytes& file : bad) EXPECT_FALSE(Caches("bad.dsp", file));
    EXPECT_THAT(TakeReport(), testing::SizeIs(3));
    for (const tools::Bytes& file : CutCopies(good)) EXPECT_FALSE(Caches("bad.dsp", file));

    // A changed byte may still leave a playable file, so the result isn't checked: the game only
    // has to survive loading and playing it. The flush makes room and drops the name for the next
    // copy.
    for (const tools::Bytes& file : FlippedCopies(good, 60)) {
        Caches("flipped.dsp", file);
        Hear(5);
        mAudio.FlushCache();
    }
}

TEST_F(Sound, SampleHasItsSoundsAndTunes) {
    BootSample();
    for (const std::string name : {"LightHit", "HeavyHit", "Block", "Swing", "HeavySwing", "Landing", "Crate",
                                   "Fireball", "KnockOut", "MenuMove", "MenuSelect", "MenuBack"}) {
        // The sound before must be gone first, or its tail could pass for the next one.
        mAudio.StopAllSounds();
        Hear(20);
        Execute("PlaySound(k" + name + "Sound);");
        EXPECT_GT(Loudness(Hear(100).left), 500) << name;
    }
    mAudio.StopAllSounds();
    for (const std::string tune : {"kTitleTune", "kFightTune"}) {
        // Pauses don't add up: one resume undoes both.
        Execute("StopTune(); PlayTune(" + tune + "); PauseTune(true); PauseTune(true); PauseTune(false);");
        Hear(20);
        EXPECT_GT(Loudness(Hear(100).left), 500) << tune;
    }
}

// What the real program writes to --audio-out in a second and a half, if its "Setup" does this.
tools::StereoSamples Record(TestDisc& disc, const std::string& setUp) {
    const TempFolder folder;
    const std::string script = "entry Process() {} entry Setup() {" + setUp + "}";
    disc.Add("game.osi", tools::CompileScript(script, tools::ScriptFolderReader(SAMPLE_SCRIPTS)));
    // 90 frames at 60 a second make the second and a half. The status is checked with EXPECT
    // because ASSERT can't be used in a function that returns a value.
    const ProgramResult result = RunProgram(
        {"--no-video", "--frames", "90", "--disc", disc.Master(), "--audio-out", folder.Path() / "heard.wav"});
    EXPECT_EQ(result.status, 0) << result.report;
    return FfmpegSound("heard.wav", folder.Read("heard.wav"));
}

TEST(SoundProgram, WavFileHoldsAnEffectOnceAndATrackWithoutASeam) {
    TestDisc disc;
    disc.AddLoose("A.SFX", tools::UfsWriter().Add("tone.dsp", ToneFile(3200)).Build());
    const tools::StereoSamples effect =
        Record(disc, R"(GcGame::UFSFilePreLoad("A.SFX"); GcGame::PlayAudio("tone", 0.0, 0.0, 0.0, true, true);)");
    for (const tools::Samples& side : {effect.left, effect.right}) {
        // 72000 samples are 1.5 s at 48000 a second. The check also guards last(24000) below,
        // which needs that many samples.
        ASSERT_GT(side.size(), 72000u);
        EXPECT_LT(ErrorFromItsStart(side, Tone(400, 4700, 48000), kCentre), 400);
        EXPECT_EQ(Loudness(std::span(side).last(24000)), 0);
    }

    // A wave is 120 samples and a block 28, so a lap holds 56 waves and 240 blocks, and its end
    // runs smoothly into its start.
    constexpr std::size_t kLap = 6720;  // whole waves and whole blocks
    TestDisc tuneDisc;
    tuneDisc.AddLoose("tune.adp", tools::WriteAdp({Tone(400, kLap, 48000), tools::Samples(kLap)}));
    const tools::StereoSamples track = Record(tuneDisc, R"(GcGame::StartStream(GcGame::LoadStream(0, "/tune", 0.0));)");
    // Four laps cross three seams. The tone compared against runs on without a break, so a gap or
    // a repeated sample at a seam would show as a large error.
    EXPECT_LT(ErrorFromItsStart(track.left, Tone(400, 4 * kLap, 48000), 0.5f), 300);
    EXPECT_EQ(Loudness(track.right), 0);
}

TEST(SampleTune, IsHeardAsFfmpegHasIt) {
    platform::PowerOn({.disc = BesideTheTests("disc")});
    AIInit();
    AXInit();
    DTKInit();
    // This test drives the console's audio libraries directly, without the game, so no game volume
    // or pan alters the samples.
    ASSERT_TRUE(DTKQueueTrack("/Data/GC/Streams/title.adp"));
    DTKSetState(DTKState::kPlaying);
    const tools::StereoSamples heard = Hear(3000);
    EXPECT_GT(Loudness(heard.left), 500);

    const tools::StereoSamples reference =
        FfmpegSound("title.adp", ReadHostFile(BesideTheTests("disc") + "/Data/GC/Streams/title.adp"));
    ASSERT_GT(reference.left.size(), heard.left.size());
    // The match must be exact, sample for sample. The reference goes first because it is the
    // longer of the two.
    EXPECT_EQ(LargestError(reference.left, heard.left), 0);
    EXPECT_EQ(LargestError(reference.right, heard.right), 0);
}

using SoundEvent = WorldTest;

TEST_F(SoundEvent, TableChoosesAmongVariants) {
    constexpr std::uint16_t kNone = 0xFFFF;
    // clang-format off
    const tools::Bytes literal = {
        0, 0, 0, 1,  0, 0, 0, 8,
        0, 0, 0, 36,  0x3F, 0, 0, 0,  9, 9, 9, 9,  0x3E, 0x80, 0, 0,  0x3E, 0, 0, 0,  0, 1, 0, 2, 0, 3, 9, 9,
        'h', 'i', 't', 0,
        4, 0, 0, 0,  8, 0, 0, 0,  2, 0, 0, 0,  0xEE, 0xFF, 0xC0, 0};
    // clang-format on
    mDisc.Add("literal.slb", literal).Add("empty.slb", tools::WriteSoundTable({}).bytes);
    mDisc.Add({tools::WriteSoundTable({{"a"},
                                       {"b", {.variants = {kNone, 2, 3}}},
                                       {"c", {.variants = {1, kNone, kNone}}},
                                       {"d", {.variants = {1, 2, 99}}}})});
    Boot();
    const auto table = GcEventEditorSoundTable::GetSLKFile("literal.slb");
    const auto& [name, playback] = *table->Choose(0, 0);
    EXPECT_EQ(name, "hit");
    EXPECT_THAT(playback, testing::FieldsAre(0.5f, 0.25f, 0.125f, ElementsAre(1, 2, 3)));
    // An empty table has no row to fall back on, so Choose gives null.
    EXPECT_FALSE(GcEventEditorSoundTable::GetSLKFile("empty.slb")->Choose(0, 0));

    // Rows count from 0, so 1 is "b". With no first variant it always plays itself. Row 3 takes
    // its variants at 0.3, 0.6 and 0.9, and itself at 1.0. Its variant 99 and row 4 both lie past
    // the end, and fall back to row 0, "a".
    for (const auto& [row, names] : {std::pair(1u, "bbbb"), {2u, "bcbc"}, {3u, "bcad"}, {4u, "aaaa"}}) {
        std::string chosen;
        for (float draw : {0.3f, 0.6f, 0.9f, 1.0f}) chosen += GcGame::sEventEditorSoundTable->Choose(row, draw)->name;
        EXPECT_EQ(chosen, names) << row;
    }
}

TEST_F(SoundEvent, PlaysItsRowUnlessSilenced) {
    mDisc.Add("tone.dsp", ToneFile(9600));
    // No draw up to 1 reaches a silence chance of 2, so the first row never sounds. The second
    // plays at level 55: -25 * 0.45 is about -11.2 dB.
    mDisc.Add({tools::WriteSoundTable({{"tone", {.silenceChance = 2}}, {"tone", {.volume = 0.55f}}})});
    mFighter.events = {{kBlockMove, {{Sound_Effect_Event, 0, {0}}}}, {kPunchMove, {{Sound_Effect_Event, 0, {1}}}}};
    BootWorld();
    GcCharacter& hero = AddFighter(1);
    Settle();
    const auto loudnessOf = [&](ScIdentifier move) {
        // A tone lasts 9600 samples, or 300 ms, so one from an earlier move has run out by then.
        Hear(300);
        hero.SwitchAnimation(move);
        RunFrames(2);
        const auto [left, right] = HearGains();
        // The pan keeps left² + right² constant, so this gives the volume wherever the fighter
        // stands.
        return std::hypot(left, right);
    };
    EXPECT_EQ(loudnessOf(kBlockMove), 0);
    EXPECT_NEAR(loudnessOf(kPunchMove), 0.275f, 0.01f);  // -11.2 dB, near or far
    RunFrames(30);
    hero.SetFlag(GeCharacterFlag::kSilent);
    EXPECT_EQ(loudnessOf(kPunchMove), 0);
}

}  // namespace
