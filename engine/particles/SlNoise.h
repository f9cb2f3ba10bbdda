#pragma once

#include <cstdint>

#include "engine/foundation/math/SfRandom.h"

// White noise in one dimension, from one table for the whole program.
class ScNoise {
public:
    static constexpr ScIdentifier kRandomChannel = kDefaultChannel;

    // Offsets that keep the lookups of different axes apart.
    static constexpr float kMagicNumber1 = 57.2758f;
    static constexpr float kMagicNumber2 = -67.587494f;

    ScNoise() = delete;

    // A seed of 0 lets the random sequence run on.
    static void Initialize(std::uint32_t count, std::int32_t seed);
    static void Cleanup();

    // From -1 to 1, even in x, and repeating with the table's length. 0 if there is no table or x is not finite.
    static float Noise1d(float x);

private:
    static inline float* mWhiteNoiseTable = nullptr;
    static inline std::uint32_t mNumberOfEntries = 0;
    static inline float mInvNumberOfEntries = 0;
};

// A start-up function.
void SrCleanupNoise(bool stop);
