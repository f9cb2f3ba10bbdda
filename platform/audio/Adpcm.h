// The console's two 4-bit encodings. Both code a sample as its difference from a prediction made of the two before
// it; the header byte of each block picks the predictor (high nibble) and the size of a step (low nibble).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {

struct AdpcmHistory {
    std::int32_t last = 0;
    std::int32_t beforeLast = 0;
};

constexpr std::int16_t ClampSample(std::int64_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, INT16_MIN, INT16_MAX));
}

constexpr int LowNibble(std::uint8_t byte) { return byte & 0xF; }
constexpr int HighNibble(std::uint8_t byte) { return byte >> 4; }
constexpr int SignedNibble(int nibble) { return (nibble ^ 8) - 8; }

// Voices and movies: a block is a header and fourteen samples, high nibble first. Each sound has its own predictors.
namespace voice_adpcm {

constexpr int kBlockBytes = 8;
constexpr int kBlockNibbles = 16;
constexpr int kHeaderNibbles = 2;
constexpr int kBlockSamples = 14;
constexpr int kPredictors = 8;
constexpr int kFractionBits = 11;

// A pair for each predictor: the weights of the last sample and of the one before.
using Coefficients = std::array<std::int16_t, 2 * kPredictors>;

constexpr int StepSize(std::uint8_t header) { return 1 << LowNibble(header); }

constexpr std::int16_t Decode(const Coefficients& coefficients, AdpcmHistory& history, std::uint8_t header,
                              int nibble) {
    const int pair = 2 * (HighNibble(header) % kPredictors);
    const std::int64_t prediction =
        std::int64_t{coefficients[pair]} * history.last + std::int64_t{coefficients[pair + 1]} * history.beforeLast;
    const std::int64_t rounded = (prediction + (1 << (kFractionBits - 1))) >> kFractionBits;
    const std::int16_t sample = ClampSample(rounded + SignedNibble(nibble) * StepSize(header));
    history = {sample, history.last};
    return sample;
}

}  // namespace voice_adpcm

// Disc tracks: a block is the left and right headers, both once more, and then a byte for each of 28 stereo frames
// with the left sample in its low nibble. The predictors are the drive's own.
namespace track_adpcm {

constexpr int kRate = 48000;
constexpr int kBlockBytes = 32;
constexpr int kHeaderBytes = 4;
constexpr int kBlockSamples = 28;
constexpr int kPredictors = 4;
constexpr int kFractionBits = 6;  // of the weights, and of the history too

constexpr int kLargestStep = 4096;
constexpr std::int64_t kPredictionLimit = 1 << 21;
constexpr std::int64_t kWeights[kPredictors][2] = {{0, 0}, {60, 0}, {115, -52}, {98, -55}};

constexpr int StepSize(std::uint8_t header) { return kLargestStep >> LowNibble(header); }

constexpr std::int16_t Decode(AdpcmHistory& history, std::uint8_t header, int nibble) {
    const auto& weights = kWeights[HighNibble(header) % kPredictors];
    const std::int64_t prediction = weights[0] * history.last + weights[1] * history.beforeLast;
    const std::int64_t rounded = (prediction + (1 << (kFractionBits - 1))) >> kFractionBits;
    const int difference = (SignedNibble(nibble) * kLargestStep) >> LowNibble(header);
    const std::int64_t fine =
        std::clamp(rounded, -kPredictionLimit, kPredictionLimit - 1) + (difference << kFractionBits);
    history = {static_cast<std::int32_t>(fine), history.last};
    return ClampSample(fine >> kFractionBits);
}

}  // namespace track_adpcm

}  // namespace platform
