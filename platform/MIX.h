// The mixing desk: a channel for each voice. Levels are in tenths of a decibel.
#pragma once

#include <cstdint>

struct AXVoice;

constexpr std::int32_t kMIXOff = -960;
constexpr std::int32_t kMIXLoudest = 60;

constexpr std::int32_t kMIXPanLeft = 0;
constexpr std::int32_t kMIXPanCenter = 64;  // each side 3 dB down
constexpr std::int32_t kMIXPanRight = 127;

// Values outside their range count as its nearest end.
struct MIXChannel {
    std::int32_t input = 0;
    std::int32_t auxA = kMIXOff;  // the send to the effects bus
    std::int32_t pan = kMIXPanCenter;
};

// Both take effect at once.
void MIXInitChannel(AXVoice& voice, const MIXChannel& channel);
void MIXReleaseChannel(AXVoice& voice);

// Both take effect at the next MIXUpdateSettings, gliding over one audio frame.
void MIXSetInput(AXVoice& voice, std::int32_t level);
void MIXSetPan(AXVoice& voice, std::int32_t pan);
void MIXUpdateSettings();
