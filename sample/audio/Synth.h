// A small synthesiser. Times are in seconds, and a full signal swings between -1 and 1.
#pragma once

#include <initializer_list>
#include <vector>

#include "tools/audio/AdpcmEncoder.h"

namespace sample {

inline constexpr std::uint32_t kSoundRate = platform::track_adpcm::kRate;

using Signal = std::vector<float>;

// A frequency in hertz that slides from one value towards another, most of the way within `time`.
struct Glide {
    Glide(float hertz) : from(hertz), to(hertz) {}
    Glide(float start, float end, float slideTime) : from(start), to(end), time(slideTime) {}

    float from = 0;
    float to = 0;
    float time = 1;
};

// Sources.
Signal Sine(Glide pitch, float length);
Signal Saw(Glide pitch, float length);
Signal Noise(float length);
Signal PluckedString(float hertz, float length);

// Filters. A sharpness above 1 rings.
Signal LowPass(Signal signal, Glide cutoff, float sharpness = 0.7f);
Signal BandPass(Signal signal, Glide centre, float sharpness);
Signal Overdriven(Signal signal, float gain);

// Envelopes. Each starts and ends in silence.
Signal Struck(Signal signal);                             // dies away over its whole length
Signal Swelled(Signal signal, float peakTime);            // rises smoothly, then falls
Signal Held(Signal signal, float attack, float release);  // level in between

struct Layer {
    Signal signal;
    float gain = 1;
    float start = 0;
};

Signal Mix(std::initializer_list<Layer> layers);

float Peak(const Signal& signal);
tools::Samples ToSamples(const Signal& signal, float gain);

}  // namespace sample
