#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/foundation/audio/SfAudioMemory.h"
#include "engine/foundation/audio/SfSoundFile.h"
#include "engine/foundation/math/SfVector.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "platform/AR.h"

struct ScFastMatrix;

// Sound effects: cached by base name in auxiliary memory, and played on the console's voices. A playing effect's handle
// is its slot, which goes to another once the effect is over; one whose file asks to loop is heard once, and then keeps
// its slot in silence until it is stopped. A handle that names no playing effect is ignored.
// Volumes run from 0, which is still heard, to 1.
class ScAudioSound {
public:
    static constexpr std::uint32_t kNumSlots = 64;
    static constexpr std::uint32_t kNoSound = kNumSlots;

    // A file that is missing is ignored; one that is damaged, or finds no room, is refused.
    void PreCache(std::string_view name);

    // kNoSound if the effect is not cached, or if no voice is free.
    std::uint32_t PlaySound(std::string_view name, bool nonPositional);
    void StopSound(std::uint32_t handle);
    void StopAllSounds();

    // Of a positional effect this sets the near volume, but only while that is still 1.
    void SetVolume(std::uint32_t handle, float volume);
    void SetPosition(std::uint32_t handle, const ScFastVector& position);
    void SetDistanceVolume(std::uint32_t handle, float nearDistance, float farDistance, float farVolume);

    // Counts whenever a voice's volume is next set, and so not for an effect that is merely started.
    void SetMasterVolume(float volume) { mMasterVolume = volume; }
    float GetMasterVolume() const { return mMasterVolume; }
    void SetMasterReverb(bool on);

    // Once a frame: fades and pans the positional effects by their places before the camera.
    void Process(const ScFastMatrix& view);

protected:
    // One more slot follows those of the effects. No handle reaches it.
    static constexpr std::uint32_t kStreamSlot = kNumSlots;

    void InitEffects();
    void FlushEffects();

    static AXVoice* GetVoice(std::uint32_t slot) { return mPlayingEffects[slot].voice; }
    static bool StartVoice(std::uint32_t slot, const StSound& sound, std::int32_t reverbLevel);
    static void StopVoice(std::uint32_t slot);  // the next audio frame frees the slot
    void SetVoiceVolume(AXVoice& voice, float volume) const;

    // The free part of auxiliary memory.
    std::uint32_t mCurrentARAMAddr = kFirstEffectAddress;
    std::uint32_t mARAMLimit = kARSize;

private:
    struct StCachedEffect {
        ScHeapString name;
        StSound sound;
    };

    struct StPlayingEffect {
        float GetVolumeAt(float distance) const;

        AXVoice* voice = nullptr;  // null while the slot is free
        ScFastVector position;
        float nearDistance = 2000;
        float farDistance = 20000;
        float farVolume = 0;
        float nearVolume = 1;
        bool positional = false;
    };

    const StSound* FindEffect(std::string_view name) const;
    static StPlayingEffect* FindPlaying(std::uint32_t handle);

    // Both run as interrupts.
    static void FrameCallback();
    static void DropVoiceCallback(AXVoice& voice);

    static std::array<StPlayingEffect, kNumSlots + 1> mPlayingEffects;
    ScHeapVector<StCachedEffect> mEffects;
    float mMasterVolume = 1;
};
