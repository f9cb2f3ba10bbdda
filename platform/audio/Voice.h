#pragma once

#include "platform/AX.h"
#include "platform/MIX.h"
#include "platform/audio/Adpcm.h"
#include "platform/audio/RateConverter.h"

namespace platform {

// Decodes a sound in auxiliary memory, sample by sample.
struct SoundCursor {
    // 0 once the sound has ended.
    std::int16_t Read();
    // Moves on as that many reads would, but leaves the decoder behind: for sound that nobody hears.
    void Skip(std::uint64_t count);

    bool running = false;
    AXAddress address;
    AXAdpcm adpcm;
    AXAdpcmState loopState;

private:
    bool EnterBlock();
    void StepPast(std::uint32_t played);
};

struct VoiceGains {
    Stereo main;
    Stereo aux;
};

}  // namespace platform

struct AXVoice {
    static constexpr std::uint32_t kRatioUnit = 65536;

    bool acquired = false;
    std::uint32_t priority = 0;
    AXDropCallback dropCallback = nullptr;
    std::uint32_t userValue = 0;

    platform::SoundCursor cursor{};
    platform::RateConverter<float> converter{kRatioUnit, kRatioUnit};

    MIXChannel channel{.input = kMIXOff};
    bool channelChanged = false;
    platform::VoiceGains gains{};        // at the start of the next audio frame
    platform::VoiceGains targetGains{};  // at its end
};

namespace platform {

std::array<AXVoice, kAXVoiceCount>& Voices();

// `address` is below kARSize.
std::uint8_t ReadAram(std::uint32_t address);

}  // namespace platform
