#pragma once

#include "tools/audio/AdpcmEncoder.h"

namespace tools {

// A ".dsp" file: a mono sound that plays once. Throws if there are no samples.
Bytes WriteDsp(std::span<const std::int16_t> samples, std::uint32_t rate);

// An ".adp" file: a disc track, always at 48000 Hz. One that loops should be a multiple of 28 frames long, for the
// last block is filled up with silence.
Bytes WriteAdp(const StereoSamples& sound);

}  // namespace tools
