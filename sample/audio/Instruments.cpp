/*
 * Builds each instrument by mixing a few sources from the synthesiser and shaping them with an
 * envelope. The drum, snare and wood block ignore the length asked for and last a fixed time. Of
 * those shaped by Held, all but the bass are made longer than the note, so that their release runs
 * on past its end.
 */
#include "sample/audio/Instruments.h"

namespace sample {
namespace {

Signal Partial(float hertz, float length) { return Struck(Sine(hertz, length)); }

// Two saws a little out of tune, which beat like several players.
Signal Ensemble(float hertz, float length) {
    // At 440 Hz the two lie 2.64 Hz apart, and so beat that many times a second.
    return Mix({{Saw(hertz * 0.997f, length), 0.5f}, {Saw(hertz * 1.003f, length), 0.5f}});
}

}  // namespace

Signal Drum(float hertz, float) {
    return Mix({{Struck(Sine({2.6f * hertz, hertz, 0.05f}, 0.4f))},
                {Partial(2.3f * hertz, 0.15f), 0.3f},
                {Struck(LowPass(Noise(0.04f), 1800)), 0.7f}});
}

Signal Snare(float hertz, float) {
    return Mix({{Struck(BandPass(Noise(0.22f), 3200, 0.5f)), 1.6f},
                {Struck(Sine({1.5f * hertz, hertz, 0.02f}, 0.12f)), 0.6f}});
}

Signal Shaker(float hertz, float length) { return Struck(BandPass(Noise(0.6f * length), hertz, 1.2f)); }

Signal WoodBlock(float hertz, float) {
    return Mix({{Partial(hertz, 0.09f)},
                {Partial(2.57f * hertz, 0.05f), 0.5f},
                {Struck(BandPass(Noise(0.015f), 4 * hertz, 1))}});
}

Signal Bell(float hertz, float length) {
    return Mix({{Partial(hertz, length)},
                {Partial(2 * hertz, 0.6f * length), 0.35f},
                {Partial(4.2f * hertz, 0.25f * length), 0.15f}});
}

Signal Gong(float hertz, float length) {
    Signal sum = Swelled(BandPass(Noise(0.7f * length), {20 * hertz, 9 * hertz, length}, 4), 0.1f);
    float gain = 0.5f;
    // The uneven ratios give the sound of metal. 2.02 and 2.05 are close enough to beat, about 4.4
    // times a second at 146.83 Hz.
    for (const float ratio : {1.0f, 1.51f, 2.02f, 2.05f, 2.76f, 3.43f, 4.18f, 5.4f, 6.9f}) {
        sum = Mix({{sum}, {Partial(ratio * hertz, length), gain}});
        gain *= 0.85f;
    }
    return sum;
}

Signal Bass(float hertz, float length) {
    const Signal growl = LowPass(Saw(hertz, length), {1600, 300, 0.14f}, 1.5f);
    // The saw rises from -1, so its fundamental is an upside-down sine. The negative gain makes
    // the added sine strengthen it instead of cancelling it.
    return Held(Mix({{growl, 0.7f}, {Sine(hertz, length), -0.5f}}), 0.003f, 0.03f);
}

Signal Brass(float hertz, float length) {
    return Held(LowPass(Ensemble(hertz, length + 0.03f), {8 * hertz, 4 * hertz, 0.25f}, 1.2f), 0.012f, 0.07f);
}

Signal Zither(float hertz, float length) { return Held(PluckedString(hertz, 3 * length), 0.001f, 2 * length); }

Signal Flute(float hertz, float length) {
    const float ringing = length + 0.12f;
    const Signal tone = Mix({{Sine({0.975f * hertz, hertz, 0.09f}, ringing)},
                             {Sine(hertz + 4.5f, ringing), 0.12f},  // beats against the first, as a tremor
                             {Sine(2 * hertz, ringing), 0.2f},
                             {Sine(3 * hertz, ringing), 0.07f},
                             {BandPass(Noise(ringing), 2 * hertz, 5), 0.6f}});
    return Held(tone, 0.07f, 0.25f);
}

// The fade begins 0.2 s before the note's end and lasts 0.6 s beyond it, under the slow rise of
// the next.
Signal Strings(float hertz, float length) { return Held(LowPass(Ensemble(hertz, length + 0.6f), 900), 0.6f, 0.8f); }

}  // namespace sample
