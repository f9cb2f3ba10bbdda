// The disc-track player as the audio interface sees it. Its frames come at kSpeakerRate.
#pragma once

#include <cstddef>
#include <span>

#include "platform/audio/RateConverter.h"

namespace platform {

// Adds the next frames of the track, if one is playing.
void MixTrack(std::span<Stereo> frames);

// Moves on as MixTrack would, for sound that nobody hears.
void SkipTrack(std::size_t frames);

}  // namespace platform
