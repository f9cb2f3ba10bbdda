/*
 * Fills one shared table with random values and reads it back as a repeating signal, blending
 * linearly between neighbouring entries. Until Initialize has run, and again after Cleanup, the
 * entry count of 0 keeps Noise1d away from the table.
 */
#include "engine/particles/SlNoise.h"

#include <cmath>
#include <span>
#include <utility>

#include "engine/foundation/memory/SfMemory.h"

void ScNoise::Initialize(std::uint32_t count, std::int32_t seed) {
    Cleanup();
    mNumberOfEntries = count;
    mInvNumberOfEntries = 1 / static_cast<float>(count);
    mWhiteNoiseTable = static_cast<float*>(SrMallocOrPanic(count * sizeof(float)));

    if (seed != 0) SrSetRandomSeed(seed, kRandomChannel);
    for (float& entry : std::span(mWhiteNoiseTable, count)) entry = SrRandomSigned(kRandomChannel);
}

void ScNoise::Cleanup() {
    SrFree(std::exchange(mWhiteNoiseTable, nullptr));
    mNumberOfEntries = 0;
}

float ScNoise::Noise1d(float x) {
    if (mNumberOfEntries == 0 || !std::isfinite(x)) return 0;

    const auto length = static_cast<float>(mNumberOfEntries);
    float place = std::fabs(x);
    if (place >= length) {
        // With 8 entries, x = -19.25 gives a place of 19.25; two whole lengths come off, which
        // leaves 3.25, a quarter of the way from entry 3 to entry 4.
        place -= length * std::floor(place * mInvNumberOfEntries);
        if (place < 0 || place >= length) place = 0;  // by rounding, unless the length is a power of two
    }

    const auto index = static_cast<std::uint32_t>(place);
    const float here = mWhiteNoiseTable[index];
    // The last entry blends into the first, so the signal has no jump where it repeats: with 8
    // entries, place 7.5 mixes entries 7 and 0.
    const float next = mWhiteNoiseTable[index + 1 == mNumberOfEntries ? 0 : index + 1];
    return here + (place - static_cast<float>(index)) * (next - here);
}

void SrCleanupNoise(bool stop) {
    if (stop) ScNoise::Cleanup();
}
