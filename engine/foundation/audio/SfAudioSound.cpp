/*
 * Keeps effects in auxiliary memory, packed upward from kFirstEffectAddress, and plays them on AX
 * voices. PlaySound looks the name up and StartVoice claims a voice for a slot of mPlayingEffects,
 * whose index is the handle. Setters change the slot or the voice, and Process turns positions
 * into volume and pan. Stopping only marks a voice: FrameCallback, an interrupt, later clears the
 * slot and frees the voice. Because interrupts empty slots, the methods here that touch a voice
 * hold an ScInterruptGuard.
 */
#include "engine/foundation/audio/SfAudioSound.h"

#include <algorithm>

#include "engine/foundation/core/SfInterruptGuard.h"
#include "engine/foundation/core/SfNumeric.h"
#include "engine/foundation/math/SfFastMatrix.h"
#include "platform/AI.h"
#include "platform/AXFX.h"
#include "platform/MIX.h"

namespace {

constexpr std::size_t kMaxEffects = 300;
constexpr std::size_t kMaxNameLength = 63;
constexpr std::uint32_t kVoicePriority = 15;

constexpr std::int32_t kFullReverb = 0;  // tenths of a decibel
constexpr float kVolumeRange = 250;      // tenths of a decibel between the volumes 0 and 1

constexpr AXFXReverbStd kReverb{.coloration = 0.5f, .mix = 0.5f, .time = 3, .damping = 0.5f, .preDelay = 0.1f};

// With no separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept.
std::string_view GetBaseName(std::string_view path) { return path.substr(path.find_last_of("\\/") + 1); }

// The ratio is 16.16 fixed point: half of kAIRate gives whole 0 and fraction 0x8000. The 64-bit
// rate keeps the shift from overflowing.
AXSrcRatio GetConversionRatio(std::uint64_t sampleRate) {
    constexpr int kFractionBits = 16;
    const std::uint64_t ratio = std::min<std::uint64_t>((sampleRate << kFractionBits) / kAIRate, UINT32_MAX);
    return {.whole = static_cast<std::uint16_t>(ratio >> kFractionBits), .fraction = static_cast<std::uint16_t>(ratio)};
}

// All that lies 30 degrees or more to one side is heard on that side alone.
std::int32_t GetPan(float toTheRight, float distance) {
    // At the camera itself there is no direction, and the division below would be 0 / 0.
    if (distance == 0) return kMIXPanCenter;
    // With toTheRight 5 and distance 20, side is 0.5 and the pan three quarters of kMIXPanRight.
    const float side = std::clamp(2 * toTheRight / distance, -1.0f, 1.0f);
    return SrToInt32(kMIXPanRight * (0.5f * side + 0.5f));
}

// Only a sound that loops ever reaches the silence. From there it would play on through every sound cached above it,
// up to its own end, and round again; once it is back, the silence alone is its loop. A voice cannot pass the silence
// within one audio frame.
void KeepLoopInTheSilence(AXVoice& voice) {
    if (AXGetVoiceCurrentAddr(voice) <= kSilenceEndAddress) AXSetVoiceEndAddr(voice, kSilenceEndAddress);
}

}  // namespace

constinit decltype(ScAudioSound::mPlayingEffects) ScAudioSound::mPlayingEffects{};

void ScAudioSound::InitEffects() {
    AIInit();
    AXInit();
    AXRegisterCallback(FrameCallback);
    AXFXReverbStdInit(kReverb);

    std::array<std::uint8_t, kSilenceSize> silence{};
    ARQPostRequest({.memory = silence, .aramAddress = kSoundAramStart}, nullptr);
}

// The cache.

const StSound* ScAudioSound::FindEffect(std::string_view name) const {
    const auto effect = std::ranges::find(mEffects, GetBaseName(name),
                                          [](const StCachedEffect& cached) { return std::string_view(cached.name); });
    return effect != mEffects.end() ? &effect->sound : nullptr;
}

void ScAudioSound::PreCache(std::string_view name) {
    // Only base names count, so files of one name in different directories share an entry, and the
    // first one cached wins.
    if (FindEffect(name)) return;
    const std::string_view baseName = GetBaseName(name);
    if (baseName.size() > kMaxNameLength) return SrRefuseFile(name, "its name is too long");

    std::optional<ScSoundFile> file = ScSoundFile::Decode(name, FileLoad(name));
    if (!file) return;
    // The limit never lies below the current address, so this unsigned difference cannot wrap;
    // LoadStream flushes the effects before it would. An exact fit is accepted.
    if (mEffects.size() == kMaxEffects || file->GetAramSize() > mARAMLimit - mCurrentARAMAddr) {
        return SrRefuseFile(name, "the sound cache is full");
    }
    mEffects.push_back({ScHeapString(baseName), file->CopyToAram(mCurrentARAMAddr)});
    mCurrentARAMAddr += file->GetAramSize();
}

void ScAudioSound::FlushEffects() {
    StopAllSounds();
    mEffects.clear();
    mCurrentARAMAddr = kFirstEffectAddress;
}

// Effects that play.

ScAudioSound::StPlayingEffect* ScAudioSound::FindPlaying(std::uint32_t handle) {
    // The range test must come first: kNoSound equals kNumSlots, which would otherwise reach the
    // stream's slot.
    return handle < kNumSlots && GetVoice(handle) ? &mPlayingEffects[handle] : nullptr;
}

std::uint32_t ScAudioSound::PlaySound(std::string_view name, bool nonPositional) {
    const StSound* sound = FindEffect(name);
    if (!sound) return kNoSound;

    const ScInterruptGuard guard;
    for (std::uint32_t slot = 0; slot < kNumSlots; ++slot) {
        if (GetVoice(slot) || !StartVoice(slot, *sound, kFullReverb)) continue;
        // DropVoiceCallback left the slot at its defaults, so only this flag needs setting. Under
        // the guard no audio frame can end the voice in between.
        mPlayingEffects[slot].positional = !nonPositional;
        return slot;
    }
    return kNoSound;
}

void ScAudioSound::StopSound(std::uint32_t handle) {
    if (handle < kNumSlots) StopVoice(handle);
}

void ScAudioSound::StopAllSounds() {
    for (std::uint32_t slot = 0; slot < kNumSlots; ++slot) StopVoice(slot);
}

void ScAudioSound::SetVolume(std::uint32_t handle, float volume) {
    const ScInterruptGuard guard;
    StPlayingEffect* effect = FindPlaying(handle);
    if (!effect) return;
    // Passing 1 leaves nearVolume open to a later call. The voice is set now in either case, but
    // for a positional effect the next Process replaces that with the volume for its distance.
    if (effect->positional && effect->nearVolume == 1) effect->nearVolume = volume;
    SetVoiceVolume(*effect->voice, volume);
    MIXUpdateSettings();
}

void ScAudioSound::SetPosition(std::uint32_t handle, const ScFastVector& position) {
    if (StPlayingEffect* effect = FindPlaying(handle)) effect->position = position;
}

void ScAudioSound::SetDistanceVolume(std::uint32_t handle, float nearDistance, float farDistance, float farVolume) {
    StPlayingEffect* effect = FindPlaying(handle);
    if (!effect) return;
    effect->nearDistance = nearDistance;
    effect->farDistance = farDistance;
    effect->farVolume = farVolume;
}

void ScAudioSound::SetMasterReverb(bool on) { AXRegisterAuxACallback(on ? AXFXReverbStdCallback : nullptr); }

float ScAudioSound::StPlayingEffect::GetVolumeAt(float distance) const {
    if (distance > farDistance) return farVolume;
    if (distance <= nearDistance) return nearVolume;
    // Here nearDistance < distance <= farDistance, so the divisor is positive. With the default
    // settings, distance 11000 gives 0 + 1 * 9000 / 18000 = 0.5.
    return farVolume + (nearVolume - farVolume) * (farDistance - distance) / (farDistance - nearDistance);
}

void ScAudioSound::Process(const ScFastMatrix& view) {
    const ScInterruptGuard guard;
    for (const StPlayingEffect& effect : mPlayingEffects) {
        // A positional slot has a voice, as DropVoiceCallback resets both together; the guard
        // keeps that true for the whole loop.
        if (!effect.positional) continue;
        const ScFastVector place = view * effect.position;
        const float distance = SrApproximateLength(place);
        SetVoiceVolume(*effect.voice, effect.GetVolumeAt(distance));
        MIXSetPan(*effect.voice, GetPan(place.x, distance));
    }
    MIXUpdateSettings();
}

// Voices.

bool ScAudioSound::StartVoice(std::uint32_t slot, const StSound& sound, std::int32_t reverbLevel) {
    // The slot must be free, or its old voice would be lost. It travels as the voice's user value,
    // by which DropVoiceCallback finds it again.
    const ScInterruptGuard guard;
    AXVoice* voice = AXAcquireVoice(kVoicePriority, DropVoiceCallback, slot);
    if (!voice) return false;
    AXSetVoiceAddr(*voice, sound.address);
    AXSetVoiceSrcRatio(*voice, GetConversionRatio(sound.sampleRate));
    AXSetVoiceAdpcm(*voice, sound.adpcm);
    AXSetVoiceAdpcmLoop(*voice, sound.loopState);
    MIXInitChannel(*voice, {.auxA = reverbLevel});
    AXSetVoiceState(*voice, AXVoiceState::kRunning);
    mPlayingEffects[slot].voice = voice;
    return true;
}

void ScAudioSound::StopVoice(std::uint32_t slot) {
    const ScInterruptGuard guard;
    if (AXVoice* voice = GetVoice(slot)) AXSetVoiceState(*voice, AXVoiceState::kStopped);
}

void ScAudioSound::SetVoiceVolume(AXVoice& voice, float volume) const {
    // With a master volume of 1, volume 1 gives 0, 0.5 gives -125 and 0 gives -250 tenths of a
    // decibel.
    MIXSetInput(voice, SrToInt32(kVolumeRange * volume * mMasterVolume - kVolumeRange));
}

void ScAudioSound::FrameCallback() {
    MIXUpdateSettings();
    for (const StPlayingEffect& effect : mPlayingEffects) {
        AXVoice* voice = effect.voice;
        if (!voice) continue;
        if (AXGetVoiceState(*voice) == AXVoiceState::kRunning) {
            KeepLoopInTheSilence(*voice);
            continue;
        }
        // The voice has ended or was stopped. Its pointer was copied above because this call
        // clears the slot.
        DropVoiceCallback(*voice);
        AXFreeVoice(*voice);
    }
}

// AX also calls this when it takes the voice for another use; the voice is then only forgotten,
// not freed by FrameCallback.
void ScAudioSound::DropVoiceCallback(AXVoice& voice) {
    MIXReleaseChannel(voice);
    mPlayingEffects[AXGetVoiceUserValue(voice)] = {};
}
