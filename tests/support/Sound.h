#pragma once

#include <string_view>

#include "tools/audio/AdpcmEncoder.h"

tools::Samples Tone(float hertz, std::size_t count, std::uint32_t rate, float amplitude = 16000);
// The same as a sound file.
tools::Bytes DspTone(float hertz, std::size_t count, std::uint32_t rate, float amplitude = 16000);

// Waits as the game would, and returns what the speakers played meanwhile, at 48000 Hz. The time should be a multiple
// of 5. Call platform::StartListening, or this, before the sound starts.
tools::StereoSamples Hear(std::uint32_t milliseconds);

tools::StereoSamples SplitChannels(std::span<const std::int16_t> interleaved);

// The root of the mean square: that of a tone is its amplitude over the root of 2.
float Loudness(std::span<const std::int16_t> samples);

// The largest difference between the samples heard and those expected times the gain, as far as the latter go.
float LargestError(std::span<const std::int16_t> heard, std::span<const std::int16_t> expected, float gain = 1);

// What ffmpeg makes of a file, whose name tells its format. Pictures are red, green and blue, one after the other.
tools::StereoSamples FfmpegSound(std::string_view name, std::span<const std::uint8_t> file);
tools::Bytes FfmpegPictures(std::string_view name, std::span<const std::uint8_t> file);
