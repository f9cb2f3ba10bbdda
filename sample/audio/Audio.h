// The sample's sounds and music. Scripts reach them through audio.ember.
#pragma once

#include <cstdint>

namespace sample {

class Disc;

// The rows of the sound table, for the parameter of a Sound_Effect_Event.
enum SoundEventRow : std::uint32_t { kSwingSound, kHeavySwingSound, kLandingSound, kFireballSound };

void AddSoundEffects(Disc& disc);
void AddTunes(Disc& disc);

}  // namespace sample
