#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/Adpcm.h"
#include "tools/ByteWriter.h"

namespace tools {

using Samples = std::vector<std::int16_t>;

// The two channels are of one length.
struct StereoSamples {
    Samples left;
    Samples right;
};

// The predictors of every voice sound that we encode: silence or noise, then resonances from low to high.
constexpr platform::voice_adpcm::Coefficients kVoiceCoefficients = {0,    0,     1920, 0,     3680, -1664, 3712,  -1856,
                                                                    3136, -1760, 2048, -1536, 0,    -1536, -1536, 0};

// Encodes one channel, block by block, following the decoder's state so that errors do not add up.
class AdpcmEncoder {
public:
    enum class Encoding { kVoice, kTrack };

    struct Block {
        std::uint8_t header = 0;
        std::array<std::uint8_t, platform::track_adpcm::kBlockSamples> nibbles{};  // a voice block uses the first 14
    };

    // The samples must outlive the encoder. Silence follows them.
    AdpcmEncoder(Encoding encoding, std::span<const std::int16_t> samples) : mEncoding(encoding), mSamples(samples) {}

    Block NextBlock();
    const platform::AdpcmHistory& History() const { return mHistory; }

private:
    struct Trial {
        Block block;
        platform::AdpcmHistory history;
        std::int64_t error = 0;
    };

    bool IsVoice() const { return mEncoding == Encoding::kVoice; }
    std::size_t BlockSamples() const;
    std::int16_t Decode(platform::AdpcmHistory& history, std::uint8_t header, int nibble) const;
    Trial Try(std::uint8_t header, std::int64_t errorToBeat) const;

    Encoding mEncoding = Encoding::kVoice;
    std::span<const std::int16_t> mSamples;
    std::size_t mPosition = 0;
    platform::AdpcmHistory mHistory;
    std::uint8_t mLastHeader = 0;
};

constexpr std::size_t BlocksFor(std::size_t samples, std::size_t blockSamples) {
    return (samples + blockSamples - 1) / blockSamples;
}

// The next blocks of a voice encoder, as a file holds them.
Bytes NextVoiceBlocks(AdpcmEncoder& encoder, std::size_t count);

}  // namespace tools
