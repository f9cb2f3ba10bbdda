/*
 * Encodes samples by trial: for each block it tries combinations of predictor and step size,
 * decodes the result as a player would, and keeps the one with the least squared error. NextBlock
 * then carries the winner's decoder history into the next block, so blocks must be used in the
 * order they are made.
 */
#include "tools/audio/AdpcmEncoder.h"

#include <cmath>

namespace tools {
namespace {

namespace voice = platform::voice_adpcm;
namespace track = platform::track_adpcm;

constexpr int kStepSizes = 13;  // 1 to 4096
constexpr long kLowestDifference = -8;
constexpr long kHighestDifference = 7;

}  // namespace

AdpcmEncoder::Block AdpcmEncoder::NextBlock() {
    // The last block's header is nearly always good, which lets most other trials give up early.
    Trial best = Try(mLastHeader, INT64_MAX);
    const int predictors = IsVoice() ? voice::kPredictors : track::kPredictors;
    for (int predictor = 0; predictor < predictors && best.error > 0; ++predictor) {
        for (int step = 0; step < kStepSizes; ++step) {
            const Trial trial = Try(static_cast<std::uint8_t>(predictor << 4 | step), best.error);
            if (trial.error < best.error) best = trial;
        }
    }
    // May pass the end of the samples; Try then reads silence.
    mPosition += BlockSamples();
    mHistory = best.history;
    mLastHeader = best.block.header;
    return best.block;
}

std::size_t AdpcmEncoder::BlockSamples() const { return IsVoice() ? voice::kBlockSamples : track::kBlockSamples; }

std::int16_t AdpcmEncoder::Decode(platform::AdpcmHistory& history, std::uint8_t header, int nibble) const {
    return IsVoice() ? voice::Decode(kVoiceCoefficients, history, header, nibble)
                     : track::Decode(history, header, nibble);
}

AdpcmEncoder::Trial AdpcmEncoder::Try(std::uint8_t header, std::int64_t errorToBeat) const {
    Trial trial{.block = {.header = header}, .history = mHistory};
    const double stepSize = IsVoice() ? voice::StepSize(header) : track::StepSize(header);
    // A trial that stops early has unfinished nibbles, but its error is no longer below the one to
    // beat, so NextBlock rejects it.
    for (std::size_t i = 0; i < BlockSamples() && trial.error < errorToBeat; ++i) {
        const int wanted = mPosition + i < mSamples.size() ? mSamples[mPosition + i] : 0;
        // Decoding a zero nibble on a copy shows the bare prediction without advancing the real
        // history.
        platform::AdpcmHistory scratch = trial.history;
        const int predicted = Decode(scratch, header, 0);
        // The gap in steps, rounded and held to a signed nibble. A gap of 60 at step size 16 is
        // 3.75 and becomes 4.
        const long difference =
            std::clamp(std::lround((wanted - predicted) / stepSize), kLowestDifference, kHighestDifference);
        const int nibble = platform::LowNibble(static_cast<std::uint8_t>(difference));
        // Measured against the decoded sample, so it includes rounding and clamping, and this call
        // advances the history.
        const std::int64_t miss = wanted - Decode(trial.history, header, nibble);
        trial.block.nibbles[i] = static_cast<std::uint8_t>(nibble);
        trial.error += miss * miss;
    }
    return trial;
}

Bytes NextVoiceBlocks(AdpcmEncoder& encoder, std::size_t count) {
    Bytes bytes;
    for (; count > 0; --count) {
        const AdpcmEncoder::Block block = encoder.NextBlock();
        bytes.push_back(block.header);
        for (int i = 0; i < voice::kBlockSamples; i += 2) {
            // The earlier sample takes the high nibble. Fourteen samples and the header make 8
            // bytes.
            bytes.push_back(static_cast<std::uint8_t>(block.nibbles[i] << 4 | block.nibbles[i + 1]));
        }
    }
    return bytes;
}

}  // namespace tools
