/*
 * Produces two unrelated number sequences. SrRandom, SrRandomSigned and SrRandomUnit share the
 * Mersenne twister in gGenerator, so each draw through one of them shifts what the others return
 * next. The generator is seeded at compile time and gives a repeatable sequence even before
 * SrSetRandomSeed is called. SrRand keeps a small state of its own.
 */
#include "engine/foundation/math/SfRandom.h"

#include <array>
#include <cmath>

namespace {

// MT19937 with its early, multiplicative seeding: std::mt19937 gives another sequence for the same seed.
class ScMersenneTwister {
public:
    constexpr explicit ScMersenneTwister(std::uint32_t seed) {
        constexpr std::uint32_t kSeedMultiplier = 69069;
        // Forcing the seed odd keeps every word nonzero, as the multiplier is odd too. With a seed
        // of 0 all words would otherwise be 0, and Reload could make nothing but zeros of them.
        mState[0] = seed | 1;
        for (int i = 1; i < kWords; ++i) mState[i] = mState[i - 1] * kSeedMultiplier;
    }

    std::uint32_t Draw() {
        if (mNext == kWords) Reload();
        return Temper(mState[mNext++]);
    }

private:
    static constexpr int kWords = 624;

    static std::uint32_t Temper(std::uint32_t word) {
        constexpr std::uint32_t kMaskB = 0x9D2C5680;
        constexpr std::uint32_t kMaskC = 0xEFC60000;
        word ^= word >> 11;
        word ^= (word << 7) & kMaskB;
        word ^= (word << 15) & kMaskC;
        return word ^ (word >> 18);
    }

    void Reload() {
        constexpr int kMiddleWord = 397;
        constexpr std::uint32_t kTwist = 0x9908B0DF;
        constexpr std::uint32_t kUpperBit = 0x80000000;
        // Works in place and in ascending order: from i = 227 on, the middle word is one that this
        // same pass has already renewed.
        for (int i = 0; i < kWords; ++i) {
            const std::uint32_t joined = (mState[i] & kUpperBit) | (mState[(i + 1) % kWords] & ~kUpperBit);
            mState[i] = mState[(i + kMiddleWord) % kWords] ^ (joined >> 1) ^ (joined & 1 ? kTwist : 0);
        }
        mNext = 0;
    }

    std::array<std::uint32_t, kWords> mState{};
    // Starts at the end, so the first Draw reloads and the raw seed words are never handed out.
    int mNext = kWords;
};

constexpr std::uint32_t kInitialSeed = 4357;
constinit ScMersenneTwister gGenerator(kInitialSeed);

}  // namespace

void SrSetRandomSeed(std::int32_t seed, ScIdentifier) {
    gGenerator = ScMersenneTwister(static_cast<std::uint32_t>(seed));
}

std::uint32_t SrRandom(ScIdentifier) { return gGenerator.Draw(); }

float SrRandomSigned(ScIdentifier channel) {
    constexpr float kSignedRange = 2147483648.0f;
    // Both ends can occur: 0x80000000 gives -1, and 0x7FFFFFFF rounds up to 2147483648 as a float,
    // which gives exactly 1.
    return static_cast<float>(static_cast<std::int32_t>(SrRandom(channel))) / kSignedRange;
}

float SrRandomUnit(ScIdentifier channel) { return std::fabs(SrRandomSigned(channel)); }

std::int32_t SrRand() {
    constexpr std::uint32_t kMultiplier = 1103515245;
    constexpr std::uint32_t kIncrement = 12345;
    constexpr std::uint32_t kResultMask = 0x7FFF;
    static std::uint32_t sState = 1;
    sState = sState * kMultiplier + kIncrement;
    // The shift binds before the mask, so bits 16 to 30 are returned. The first call makes the
    // state 1103527590 and returns 16838.
    return static_cast<std::int32_t>(sState >> 16 & kResultMask);
}
