// Where the sound ends up: the host's sound device, the --audio-out file, and a test's ear.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/RateConverter.h"

namespace platform {

inline constexpr std::uint32_t kSpeakerRate = 48000;

// For tests. The result holds what was heard since listening began, or since it was last taken: left and right samples
// in turn, at kSpeakerRate. Sound that is already playing when listening begins starts garbled.
void StartListening();
void StopListening();
std::vector<std::int16_t> TakeHeardSamples();

// Opens the sound device and the file that the options ask for. Ends the program if the file cannot be written.
void AttachSpeakers();

// While this is false the sources only keep time, and mix nothing.
bool IsAnyoneListening();

// Samples follow one another without a gap, unless a pause is made for a stretch of time that had none.
void Play(std::span<const std::int16_t> samples);
void PauseUntil(std::uint64_t ticks);

// Rounds and clips. There are two samples for each frame.
void ToSamples(std::span<const Stereo> frames, std::span<std::int16_t> samples);

}  // namespace platform
