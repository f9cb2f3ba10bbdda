// Sound effects and music, in the units that scripts use.
#include <algorithm>

#include "engine/foundation/audio/SfMultiStream.h"
#include "engine/foundation/core/SfNumeric.h"
#include "engine/foundation/files/SfDecodeFile.h"
#include "game/characters/animation/GfEventEditorSoundTable.h"
#include "game/shell/GfGame.h"

namespace {

constexpr std::uint32_t kFullVolume = 100;

bool IsStereo(std::uint32_t handle) { return (handle & GcGame::kStereoStream) != 0; }

// The type is unsigned, so only the top needs a limit. A negative number converted to it becomes
// huge and ends up as 100.
std::uint32_t Limited(std::uint32_t volume) { return std::min(volume, kFullVolume); }

// The cast comes before the division, so 50 gives 0.5. Dividing whole numbers would give 0 for
// everything below 100.
float AsFraction(std::uint32_t volume) { return static_cast<float>(volume) / kFullVolume; }

}  // namespace

ScMultiStream GcGame::mAudioSound;
// With constinit the pointer is null before any constructor of a static object runs, and the
// compiler rejects an initialiser that would need code at start-up.
constinit ScAutoRefPtr<GcEventEditorSoundTable> GcGame::sEventEditorSoundTable;

std::uint32_t GcGame::PlayAudio(std::string_view name, float, float, float, bool, bool nonPositional) {
    return mAudioSound.PlaySound(SrWithExtension(name, ".dsp"), nonPositional);
}

void GcGame::StopAudio(std::uint32_t handle) { mAudioSound.StopSound(handle); }

void GcGame::SetDistanceVolume(std::uint32_t handle, float nearDistance, float farDistance, std::uint32_t farVolume) {
    mAudioSound.SetDistanceVolume(handle, nearDistance, farDistance, AsFraction(farVolume));
}

void GcGame::SetMasterVolume(std::uint32_t volume) { mAudioSound.SetMasterVolume(AsFraction(Limited(volume))); }

// Goes the opposite way to AsFraction: an engine volume of 0.5 is reported as 50.
std::uint32_t GcGame::GetMasterVolume() { return SrToUInt32(mAudioSound.GetMasterVolume() * kFullVolume); }

void GcGame::SetSFXVolume(std::uint32_t handle, std::uint32_t volume) {
    mAudioSound.SetVolume(handle, AsFraction(Limited(volume)));
}

void GcGame::SetSFXPosition(std::uint32_t handle, const ScPoint3d& position) {
    mAudioSound.SetPosition(handle, position);
}

void GcGame::PauseAllAudio(bool pause) { pause ? mAudioSound.MasterPause() : mAudioSound.MasterResume(); }

void GcGame::FlushSoundCache() { mAudioSound.FlushCache(); }

// The slot is ignored and the handle is one of two constants, so it tells only the kind of stream.
// Loading a second track of the same kind gives the same handle again, and older copies of it then
// refer to the new track as well.
std::uint32_t GcGame::LoadStream(std::uint32_t, std::string_view name, float, bool mono) {
    mono ? mAudioSound.LoadStream(name) : mAudioSound.LoadStereoStream(name);
    return mono ? kMonoStream : kStereoStream;
}

void GcGame::StartStream(std::uint32_t handle, std::uint32_t, bool once) {
    // The flag is turned round on its way to the engine: once as true is passed on as false. The
    // mono stream is started without a flag, so once has no effect on it.
    IsStereo(handle) ? mAudioSound.StartStereoStream(!once) : mAudioSound.StartStream();
}

void GcGame::StopStream(std::uint32_t handle) {
    IsStereo(handle) ? mAudioSound.StopStereoStream() : mAudioSound.StopStream();
}

void GcGame::SetStreamVolume(std::uint32_t handle, std::uint32_t volume) {
    // Both streams take the level in whole units from 0 to 100. Effects and the master volume take
    // a fraction instead, so AsFraction does not belong here.
    const std::uint32_t level = Limited(volume);
    IsStereo(handle) ? mAudioSound.SetStereoStreamVolume(level) : mAudioSound.SetStreamVolume(level);
}

std::uint32_t GcGame::GetStreamVolume(std::uint32_t handle) {
    return IsStereo(handle) ? mAudioSound.GetStereoStreamVolume() : 0;
}

bool GcGame::IsStreaming(std::uint32_t) { return mAudioSound.IsStreaming(); }

float GcGame::GetStreamDuration(std::uint32_t) { return mAudioSound.GetStreamDuration(); }
