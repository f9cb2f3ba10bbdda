/*
 * Encodes 16-bit samples as ADPCM and lays them out in big-endian files. A mono voice gets a
 * header in front of its blocks, while a stereo track is nothing but blocks with its two channels
 * interleaved. In both cases an encoder hands out the blocks one after another, so they must be
 * taken in playing order.
 */
#include "tools/audio/SoundWriter.h"

#include <stdexcept>

namespace tools {
namespace {

namespace voice = platform::voice_adpcm;
namespace track = platform::track_adpcm;

constexpr std::size_t kDspHeaderSize = 96;
constexpr std::uint16_t kPlayOnce = 0;
constexpr std::uint16_t kAdpcmFormat = 0;

// Addresses count nibbles, those of the block headers among them.
std::uint32_t NibbleAddress(std::uint32_t sample) {
    // Whole blocks before the sample come first, then the header of its own block, then its place
    // inside. With 14 samples to a block of 16 nibbles, 2 of them header, sample 14 lands at 16 +
    // 2 + 0 = 18.
    return sample / voice::kBlockSamples * voice::kBlockNibbles + voice::kHeaderNibbles + sample % voice::kBlockSamples;
}

}  // namespace

Bytes WriteDsp(std::span<const std::int16_t> samples, std::uint32_t rate) {
    // Has to come first: with no samples, count - 1 would wrap around and data.front() would have
    // nothing to read.
    if (samples.empty()) throw std::invalid_argument("a sound needs at least one sample");
    AdpcmEncoder encoder(AdpcmEncoder::Encoding::kVoice, samples);
    const Bytes data = NextVoiceBlocks(encoder, BlocksFor(samples.size(), voice::kBlockSamples));

    const auto count = static_cast<std::uint32_t>(samples.size());
    const std::uint32_t first = NibbleAddress(0);
    const std::uint32_t last = NibbleAddress(count - 1);
    ByteWriter file(std::endian::big);
    // Addresses start at 0, so the last one plus 1 is the length in nibbles, block headers
    // included.
    file.U32(count).U32(last + 1).U32(rate);
    file.U16(kPlayOnce).U16(kAdpcmFormat).U32(first).U32(last).U32(first);  // loop, end and current addresses
    for (const std::int16_t coefficient : kVoiceCoefficients) file.S16(coefficient);
    file.U16(0).U16(data.front());  // gain, first block header; the histories and the loop state are all zero
    return file.Zeros(kDspHeaderSize - file.Size()).Append(data).Take();
}

Bytes WriteAdp(const StereoSamples& sound) {
    AdpcmEncoder leftEncoder(AdpcmEncoder::Encoding::kTrack, sound.left);
    AdpcmEncoder rightEncoder(AdpcmEncoder::Encoding::kTrack, sound.right);
    ByteWriter file(std::endian::big);
    // The length of the left channel sets the number of blocks for both.
    for (std::size_t blocks = BlocksFor(sound.left.size(), track::kBlockSamples); blocks > 0; --blocks) {
        const AdpcmEncoder::Block left = leftEncoder.NextBlock();
        const AdpcmEncoder::Block right = rightEncoder.NextBlock();
        // Four header bytes and 28 sample bytes make a block of 32 bytes. Each sample byte holds
        // one moment of both channels, the right one in the high nibble.
        file.U8(left.header).U8(right.header).U8(left.header).U8(right.header);
        for (int i = 0; i < track::kBlockSamples; ++i) {
            file.U8(static_cast<std::uint8_t>(right.nibbles[i] << 4 | left.nibbles[i]));
        }
    }
    return file.Take();
}

}  // namespace tools
