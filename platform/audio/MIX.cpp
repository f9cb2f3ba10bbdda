/*
 * Turns the level and pan settings of voices into left and right gains. The setters only store a
 * value and raise channelChanged; MIXUpdateSettings later works out target gains for the voices so
 * marked, which takes in several changes at once. MIXInitChannel sets the current gains to the
 * target as well, so a fresh channel does not slide from its old loudness.
 */
#include "platform/MIX.h"

#include <cmath>

#include "platform/audio/Voice.h"

namespace platform {
namespace {

float LevelToGain(std::int32_t level) {
    // A drop of 200 levels divides the gain by ten.
    constexpr float kLevelsPerDecade = 200;
    if (level <= kMIXOff) return 0;
    return std::pow(10.0f, static_cast<float>(std::min(level, kMIXLoudest)) / kLevelsPerDecade);
}

// Keeps the sum of the two sides' power constant.
Stereo PanToGains(std::int32_t pan) {
    const float right = static_cast<float>(std::clamp(pan, kMIXPanLeft, kMIXPanRight)) / kMIXPanRight;
    return {std::sqrt(1 - right), std::sqrt(right)};
}

void AimGains(AXVoice& voice) {
    // The auxiliary gains are scaled from the main ones, so pan and input level shape both.
    const Stereo main = PanToGains(voice.channel.pan) * LevelToGain(voice.channel.input);
    voice.targetGains = {.main = main, .aux = main * LevelToGain(voice.channel.auxA)};
    voice.channelChanged = false;
}

}  // namespace
}  // namespace platform

using namespace platform;

void MIXInitChannel(AXVoice& voice, const MIXChannel& channel) {
    voice.channel = channel;
    AimGains(voice);
    voice.gains = voice.targetGains;
}

void MIXReleaseChannel(AXVoice& voice) { MIXInitChannel(voice, {.input = kMIXOff}); }

void MIXSetInput(AXVoice& voice, std::int32_t level) {
    voice.channel.input = level;
    voice.channelChanged = true;
}

void MIXSetPan(AXVoice& voice, std::int32_t pan) {
    voice.channel.pan = pan;
    voice.channelChanged = true;
}

void MIXUpdateSettings() {
    for (AXVoice& voice : Voices()) {
        if (voice.channelChanged) AimGains(voice);
    }
}
