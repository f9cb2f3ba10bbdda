// The voices: each plays an ADPCM sound from auxiliary memory. MIX.h sets how loud, and where.
#pragma once

#include <array>
#include <cstdint>

constexpr int kAXVoiceCount = 64;
constexpr int kAXFrameSamples = 160;  // an audio frame: 5 ms at kAIRate

struct AXVoice;

enum class AXVoiceState { kStopped, kRunning };

// Addresses in auxiliary memory, counted in nibbles. The sample at `end` is the last one played.
struct AXAddress {
    bool looping = false;
    std::uint16_t format = 0;  // 0, ADPCM, is the only encoding that this console's voices play
    std::uint32_t loop = 0;
    std::uint32_t end = 0;
    std::uint32_t current = 0;
};

// What the decoder must know to start in the middle of a sound.
struct AXAdpcmState {
    std::uint16_t predictorScale = 0;
    std::int16_t last = 0;
    std::int16_t beforeLast = 0;
};

struct AXAdpcm {
    std::array<std::int16_t, 16> coefficients{};
    AXAdpcmState state{};
};

// The sound's rate over kAIRate. Conversion is by linear interpolation.
struct AXSrcRatio {
    std::uint16_t whole = 1;
    std::uint16_t fraction = 0;  // in 65536ths
};

// One audio frame of the effects bus.
struct AXAuxFrame {
    std::array<float, kAXFrameSamples> left{};
    std::array<float, kAXFrameSamples> right{};
};

using AXFrameCallback = void (*)();
using AXDropCallback = void (*)(AXVoice& voice);
using AXAuxCallback = void (*)(AXAuxFrame& frame);

// Takes over the audio interface's DMA, which AIInit must have readied; AXQuit silences it.
void AXInit();
void AXQuit();

// The callback comes as an interrupt after each audio frame.
void AXRegisterCallback(AXFrameCallback callback);

// The callback turns what the voices send to the effects bus into what is heard of it. With none, nothing is.
void AXRegisterAuxACallback(AXAuxCallback callback);

// A stopped, silent voice. If none is free, the one of the lowest priority below `priority` is taken from its owner,
// whose drop callback is told; if there is no such voice, the result is null.
AXVoice* AXAcquireVoice(std::uint32_t priority, AXDropCallback dropCallback, std::uint32_t userValue);
void AXFreeVoice(AXVoice& voice);
std::uint32_t AXGetVoiceUserValue(const AXVoice& voice);

void AXSetVoiceAddr(AXVoice& voice, const AXAddress& address);
void AXSetVoiceAdpcm(AXVoice& voice, const AXAdpcm& adpcm);
void AXSetVoiceAdpcmLoop(AXVoice& voice, const AXAdpcmState& state);
void AXSetVoiceSrcRatio(AXVoice& voice, AXSrcRatio ratio);

// Of a voice that plays: the address of the next sample, and a new last sample.
std::uint32_t AXGetVoiceCurrentAddr(const AXVoice& voice);
void AXSetVoiceEndAddr(AXVoice& voice, std::uint32_t address);

// A voice stops by itself at the end of a sound that does not loop, and at the end of auxiliary memory.
void AXSetVoiceState(AXVoice& voice, AXVoiceState state);
AXVoiceState AXGetVoiceState(const AXVoice& voice);
