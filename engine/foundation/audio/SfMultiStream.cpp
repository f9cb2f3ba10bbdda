/*
 * Plays two kinds of music beside the effects. The mono stream is copied whole to the top of
 * auxiliary memory, which lowers mARAMLimit for the effects, and runs on a voice in kStreamSlot.
 * The stereo stream goes through the DTK track player and uses none of the voice slots. Voices and
 * tracks may change state later than they are asked to, so several methods wait for them, each
 * time with a limit.
 */
#include "engine/foundation/audio/SfMultiStream.h"

#include "engine/foundation/core/SfInterruptGuard.h"
#include "engine/foundation/core/SfNumeric.h"
#include "engine/foundation/process/SfClock.h"
#include "platform/DTK.h"
#include "platform/MIX.h"

namespace {

constexpr int kMaxVoiceYields = 100'000;
constexpr int kMaxFlushYields = 20'000;
constexpr float kMaxTrackWait = 1;  // seconds

constexpr float kFullLevel = 100;
constexpr float kTrackVolumePerLevel = 2.55f;  // in double precision the full level would give 254
constexpr float kLevelPerTrackVolume = 0.392156869f;
constexpr std::uint8_t kStartingTrackVolume = 128;

// An ADPCM block holds 14 samples in 8 bytes.
constexpr float kSamplesPerByte = 1.75f;
constexpr float kReportedShare = 0.95f;  // of the mono stream's duration

bool sDoneShuttingDownDtk = false;

void dtkCallBack() { sDoneShuttingDownDtk = true; }

// "/theme" and ".dsp" give "/Data/GC/theme.dsp": the name brings its own slash.
ScPath GetStreamPath(std::string_view name, std::string_view extension) {
    ScPath path("/Data/GC");
    path.append(name).append(extension);
    return path;
}

void WaitForTrackPlayer() {
    const float start = SrReadClock();
    while (DTKGetState() == DTKState::kBusy && SrReadClock() - start < kMaxTrackWait) OSYieldThread();
}

}  // namespace

void ScMultiStream::Init() {
    InitEffects();
    DTKInit();
    DTKSetRepeatMode(DTKRepeat::kTrack);
}

void ScMultiStream::Quit() {
    StopAllSounds();
    StopStereoStream();
    // Cleared before the flush is asked for, since the callback may come before the wait begins.
    sDoneShuttingDownDtk = false;
    DTKFlushTracks(dtkCallBack);
    for (int yields = 0; !sDoneShuttingDownDtk && yields < kMaxFlushYields; ++yields) OSYieldThread();
    AXQuit();
}

void ScMultiStream::FlushCache() {
    FlushEffects();
    const AXVoice* voice = GetVoice(kStreamSlot);
    // A running stream still reads its samples, so its memory stays reserved.
    if (voice && AXGetVoiceState(*voice) == AXVoiceState::kRunning) return;
    mMonoStream.reset();
    mARAMLimit = kARSize;
}

// The mono stream.

void ScMultiStream::StopStreamAndWait() {
    // Stopping takes effect with the next audio frame. Until the slot is free, the old voice may
    // still read the memory that LoadStream overwrites.
    StopStream();
    for (int yields = 0; GetVoice(kStreamSlot) && yields < kMaxVoiceYields; ++yields) OSYieldThread();
}

void ScMultiStream::LoadStream(std::string_view name) {
    StopStreamAndWait();
    const ScPath path = GetStreamPath(name, ".dsp");
    std::optional<ScSoundFile> file = ScSoundFile::Decode(path, SrLoadFromDisc(path.c_str()));
    if (!file) return;

    const std::uint32_t size = file->GetAramSize();
    if (size >= kARSize - kFirstEffectAddress) return SrRefuseFile(path, "it is too large for a mono stream");
    // Flushing before the limit moves keeps the effects below the stream. The room counts from
    // kARSize, not from mARAMLimit, as the new stream replaces the old one.
    if (size >= kARSize - mCurrentARAMAddr) FlushEffects();
    mARAMLimit = kARSize - size;
    mMonoStream = file->CopyToAram(mARAMLimit);
    mMonoStreamSize = file->GetDataSize();
}

void ScMultiStream::StartStream() {
    StopStreamAndWait();
    // The wait may have run out with the slot still taken, so it is tested again.
    if (mMonoStream && !GetVoice(kStreamSlot)) StartVoice(kStreamSlot, *mMonoStream, kMIXOff);
}

void ScMultiStream::SetStreamVolume(std::uint32_t level) {
    const ScInterruptGuard guard;
    // The level is not kept, so it has an effect only once the stream has started.
    if (AXVoice* voice = GetVoice(kStreamSlot)) SetVoiceVolume(*voice, static_cast<float>(level) / kFullLevel);
    MIXUpdateSettings();
}

float ScMultiStream::GetStreamDuration() const {
    if (!mMonoStream) return 0;
    // 640000 bytes at 32000 Hz are 1120000 samples or 35 seconds, reported as 33.25. The rate is
    // not 0, as Decode refuses that.
    const float samples = static_cast<float>(mMonoStreamSize) * kSamplesPerByte;
    return kReportedShare * samples / static_cast<float>(mMonoStream->sampleRate);
}

// The stereo stream.

void ScMultiStream::LoadStereoStream(std::string_view name) { mStereoStreamPath = GetStreamPath(name, ".adp"); }

void ScMultiStream::StartStereoStream(bool loop) {
    // Queued once only to see that it exists, before the old track is given up.
    if (!DTKQueueTrack(mStereoStreamPath.c_str())) return;
    StopStereoStream();
    // Clears the trial entry along with the old track, so that the queue then holds the new one
    // alone.
    DTKFlushTracks(nullptr);
    if (!DTKQueueTrack(mStereoStreamPath.c_str())) return;

    DTKSetRepeatMode(loop ? DTKRepeat::kTrack : DTKRepeat::kNone);
    WaitForTrackPlayer();
    DTKSetVolume(kStartingTrackVolume, kStartingTrackVolume);
    DTKSetState(DTKState::kPlaying);
}

void ScMultiStream::StopStereoStream() {
    WaitForTrackPlayer();
    DTKSetState(DTKState::kStopped);
}

void ScMultiStream::SetStereoStreamVolume(std::uint32_t level) {
    const auto volume = SrSaturate<std::uint8_t>(static_cast<float>(level) * kTrackVolumePerLevel);
    DTKSetVolume(volume, volume);
}

std::uint32_t ScMultiStream::GetStereoStreamVolume() const {
    // Both sides are set alike, so one speaks for both.
    return SrToUInt32(DTKGetVolume().right * kLevelPerTrackVolume);
}

bool ScMultiStream::IsStreaming() const { return DTKGetState() == DTKState::kPlaying; }

void ScMultiStream::MasterPause() {
    mPaused = IsStreaming();
    if (mPaused) DTKSetState(DTKState::kPaused);
}

void ScMultiStream::MasterResume() {
    // Only a track that MasterPause itself paused is resumed, and only once.
    if (std::exchange(mPaused, false)) DTKSetState(DTKState::kPlaying);
}
