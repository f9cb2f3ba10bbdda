/*
 * Makes and shapes sound as plain lists of floats. Sources create a signal, filters and envelopes
 * take one and return it changed, Mix lays several over one another, and ToSamples turns the
 * result into 16-bit samples. Transform does the walking for most of them. It must visit the
 * samples in order, since the oscillators, the noise and the filter carry state from one to the
 * next.
 */
#include "sample/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sample {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.0f / kSoundRate;

std::size_t SamplesIn(float time) { return static_cast<std::size_t>(time * kSoundRate); }
float LengthOf(const Signal& signal) { return static_cast<float>(signal.size()) * kSampleTime; }

// As e^-3 is about 0.05, the slide has covered 95% of the way after `glide.time`: from 240 towards
// 60 it is then at 69 Hz.
float CyclesPerSample(const Glide& glide, float time) {
    constexpr float kTimeConstants = 3;
    return (glide.to + (glide.from - glide.to) * std::exp(-kTimeConstants * time / glide.time)) * kSampleTime;
}

// Replaces each sample, in order, with change(sample, time).
Signal Transform(Signal signal, auto change) {
    float index = 0;
    for (float& sample : signal) sample = change(sample, kSampleTime * index++);
    return signal;
}

// `wave` takes the phase, from 0 to 1, and its step.
Signal Oscillate(const Glide& pitch, float length, auto wave) {
    return Transform(Signal(SamplesIn(length)), [&, phase = 0.0f](float, float time) mutable {
        const float step = CyclesPerSample(pitch, time);
        // Adding up steps, instead of multiplying pitch by time, keeps the wave free of jumps
        // while the pitch slides.
        phase += step;
        phase -= std::floor(phase);
        return wave(phase, step);
    });
}

// A state-variable filter, whose outputs are mixed in these shares.
Signal Filter(Signal signal, const Glide& frequency, float sharpness, float lowShare, float bandShare) {
    float bandState = 0;
    float lowState = 0;
    return Transform(std::move(signal), [&](float input, float time) {
        // The tangent makes up for the way sampling bends the frequency scale. The frequency must
        // stay below half the sample rate, where the tangent runs off to infinity.
        const float gain = std::tan(kPi * CyclesPerSample(frequency, time));
        const float band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + 1 / sharpness));
        const float low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return lowShare * low + bandShare * band;
    });
}

}  // namespace

Signal Sine(Glide pitch, float length) {
    return Oscillate(pitch, length, [](float phase, float) { return std::sin(2 * kPi * phase); });
}

Signal Saw(Glide pitch, float length) {
    return Oscillate(pitch, length, [](float phase, float step) {
        // Rounding off the jump keeps the overtones from folding back as whistles.
        const float after = std::max(0.0f, 1 - phase / step);
        // The bare ramp would jump from 1 to -1. Within one step on either side these terms pull
        // it towards 0, where both sides meet: at phase 0, -1 + 1 = 0.
        const float before = std::max(0.0f, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    });
}

Signal Noise(float length) {
    // A linear congruential generator, modulo 2 to the 32.
    constexpr std::uint32_t kMultiplier = 1664525;
    constexpr std::uint32_t kIncrement = 1013904223;
    // The state begins at 1 on each call, so the noise, and whatever is made from it, comes out
    // the same every time.
    return Transform(Signal(SamplesIn(length)), [state = std::uint32_t{1}](float, float) mutable {
        state = state * kMultiplier + kIncrement;
        return static_cast<float>(static_cast<std::int32_t>(state)) / static_cast<float>(INT32_MAX);
    });
}

Signal PluckedString(float hertz, float length) {
    // One period of soft noise goes round and round, losing a little of its edge each time.
    constexpr float kLoss = 0.995f;
    const float period = kSoundRate / hertz;
    const auto whole = static_cast<std::size_t>(period);
    const float fraction = period - static_cast<float>(whole);
    Signal string = Held(BandPass(Noise(1 / hertz), 3 * hertz, 0.4f), kSampleTime, kSampleTime);
    // It is enough to measure the first period: each later sample is a weighted average of earlier
    // ones, less the loss, and so cannot be louder.
    const float loudest = Peak(string);
    string.resize(SamplesIn(length));
    // The furthest sample read lies whole + 2 back, hence the start. Reading between two samples
    // gives a period that is not a whole number of them, which keeps the string in tune.
    for (std::size_t i = whole + 2; i < string.size(); ++i) {
        const auto earlier = [&](std::size_t by) { return std::lerp(string[i - by], string[i - by - 1], fraction); };
        string[i] = kLoss * (0.8f * earlier(whole) + 0.1f * (earlier(whole - 1) + earlier(whole + 1)));
    }
    return Mix({{string, 1 / loudest}});
}

Signal LowPass(Signal signal, Glide cutoff, float sharpness) {
    return Filter(std::move(signal), cutoff, sharpness, 1, 0);
}

Signal BandPass(Signal signal, Glide centre, float sharpness) {
    // The filter's band output peaks at `sharpness`, so dividing by it leaves the centre frequency
    // at its own level.
    return Filter(std::move(signal), centre, sharpness, 0, 1 / sharpness);
}

Signal Overdriven(Signal signal, float gain) {
    return Transform(std::move(signal), [&](float sample, float) { return std::tanh(gain * sample); });
}

Signal Struck(Signal signal) {
    constexpr float kAttack = 0.001f;
    constexpr float kTimeConstants = 4.5f;
    const float length = LengthOf(signal);
    // About 1% is left at the end, as e^-4.5 is 0.011. Held fades that to silence over the last
    // quarter.
    const auto decay = [&](float sample, float time) { return sample * std::exp(-kTimeConstants * time / length); };
    return Held(Transform(std::move(signal), decay), kAttack, length / 4);
}

Signal Swelled(Signal signal, float peakTime) {
    const float length = LengthOf(signal);
    return Transform(std::move(signal), [&](float sample, float time) {
        // The peak must lie between 0 and the length. Squaring softens the rise: half way to the
        // peak the level is 0.25.
        const float level = std::min(time / peakTime, (length - time) / (length - peakTime));
        return sample * level * level;
    });
}

Signal Held(Signal signal, float attack, float release) {
    const float length = LengthOf(signal);
    return Transform(std::move(signal), [&](float sample, float time) {
        // If attack and release together exceed the length, the ramps cross below full level: 0.6
        // and 0.8 on a signal of 1 s reach only 0.71.
        return sample * std::min(std::min(time / attack, (length - time) / release), 1.0f);
    });
}

Signal Mix(std::initializer_list<Layer> layers) {
    Signal sum;
    for (const Layer& layer : layers) {
        std::size_t position = SamplesIn(layer.start);
        // The sum grows to the end of the layer that finishes last. Gains are not evened out, so
        // it may pass 1.
        sum.resize(std::max(sum.size(), position + layer.signal.size()));
        for (const float sample : layer.signal) sum[position++] += layer.gain * sample;
    }
    return sum;
}

float Peak(const Signal& signal) {
    const auto [lowest, highest] = std::ranges::minmax(signal);
    return std::max(-lowest, highest);
}

tools::Samples ToSamples(const Signal& signal, float gain) {
    tools::Samples samples(signal.size());
    std::ranges::transform(signal, samples.begin(),
                           [&](float sample) { return platform::ClampSample(std::lround(sample * gain * INT16_MAX)); });
    return samples;
}

}  // namespace sample
