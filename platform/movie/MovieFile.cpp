/*
 * Reads a movie's header, finds its frames and decodes their pictures to RGBA and their sound to
 * stereo samples. Open must come first, and once per object, since it appends to the list of
 * components. Each frame states the size of the next, so Reaches follows that chain from the last
 * frame found and keeps the extents in mFrames. ReadPicture and ReadSound call it themselves, then
 * fetch the bytes through Read, which stays within the file. Counts and sizes from the file are
 * checked before they set the size of a buffer or an index.
 */
#include "platform/movie/MovieFile.h"

#include <turbojpeg.h>

#include <bit>
#include <memory>

#include "platform/audio/Adpcm.h"
#include "platform/movie/ThpLayout.h"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kWord = 4;
constexpr std::uint32_t kLongestSide = 1024;  // that of a texture
constexpr float kLowestFrameRate = 1;
constexpr float kHighestFrameRate = 60;
constexpr std::uint32_t kHighestSoundRate = 48000;

// Big-endian fields, one after the other; zeros past the end.
class Fields {
public:
    explicit Fields(Bytes bytes) : mBytes(std::move(bytes)) {}

    // The position moves on even past the end, which is how Overran can tell a missing byte from a
    // real zero.
    std::uint8_t U8() { return mAt++ < mBytes.size() ? mBytes[mAt - 1] : 0; }
    std::int16_t S16() { return static_cast<std::int16_t>(Unsigned(2)); }
    std::uint32_t U32() { return Unsigned(kWord); }
    void Skip(std::size_t count) { mAt += count; }
    // The position may lie past the end, so it is capped to keep the subtraction from wrapping.
    std::size_t Left() const { return mBytes.size() - std::min(mAt, mBytes.size()); }
    bool Overran() const { return mAt > mBytes.size(); }

private:
    std::uint32_t Unsigned(std::uint32_t width) {
        std::uint32_t value = 0;
        // The first byte ends up highest: 0x12 and then 0x34 give 0x1234.
        for (; width > 0; --width) value = value << 8 | U8();
        return value;
    }

    Bytes mBytes;
    std::size_t mAt = 0;
};

// Puts back the stuffing that a JPEG decoder expects; empty if the picture has no scan or no end.
Bytes ToJpeg(const Bytes& picture) {
    const std::optional<std::size_t> scan = thp::FindScanData(picture);
    if (!scan) return {};
    constexpr std::uint8_t kEnd[] = {thp::kJpegMarker, thp::kJpegEndOfImage};
    const auto scanBegin = picture.begin() + static_cast<std::ptrdiff_t>(*scan);
    // Unstuffed scan data can itself contain the bytes of an end marker, so the last one counts.
    // Whatever follows it is left out.
    const auto scanEnd = std::find_end(scanBegin, picture.end(), std::begin(kEnd), std::end(kEnd));
    if (scanEnd == picture.end()) return {};

    Bytes jpeg(picture.begin(), scanBegin);
    for (const std::uint8_t byte : std::span(scanBegin, scanEnd)) {
        jpeg.push_back(byte);
        // In JPEG scan data, a marker byte stands for itself only if a zero follows; FF 3A becomes
        // FF 00 3A.
        if (byte == thp::kJpegMarker) jpeg.push_back(0);
    }
    for (const std::uint8_t byte : kEnd) jpeg.push_back(byte);
    return jpeg;
}

struct SoundChannel {
    voice_adpcm::Coefficients coefficients{};
    AdpcmHistory history;
};

// The channel is passed by value, so decoding the same one for both sides starts from the same
// history each time. The data moves on as it is read. A block is a header byte followed by bytes
// of two samples each, high nibble first, which relies on kBlockSamples being even.
void DecodeChannel(Fields& data, SoundChannel channel, std::span<Stereo> sound, float Stereo::*side) {
    std::uint8_t header = 0;
    std::uint8_t pair = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        if (i % voice_adpcm::kBlockSamples == 0) header = data.U8();
        if (i % 2 == 0) pair = data.U8();
        const int nibble = i % 2 == 0 ? HighNibble(pair) : LowNibble(pair);
        sound[i].*side = voice_adpcm::Decode(channel.coefficients, channel.history, header, nibble);
    }
}

}  // namespace

bool MovieFile::Open(const std::filesystem::path& path) {
    std::error_code error;
    // Read limits itself by mFileSize, so the size must be known before the header is read.
    mFileSize = std::filesystem::file_size(path, error);
    if (error) return false;
    mFile.open(path, std::ios::binary);

    Fields header(Read({0, thp::kHeaderSize}));
    const std::uint32_t magic = header.U32();
    const std::uint32_t version = header.U32();
    header.Skip(2 * kWord);  // the largest frame, in bytes and in samples
    mFrameRate = std::bit_cast<float>(header.U32());
    // This is only the header's claim; Reaches finds out whether the frames are there.
    mFrameCount = header.U32();
    mNextFrame.size = header.U32();
    header.Skip(kWord);  // the size of all frames
    const std::uint32_t components = header.U32();
    header.Skip(kWord);  // where the seek table is
    mNextFrame.offset = header.U32();

    // A header that is cut short reads as zeros and fails at least the frame rate test. A rate
    // that is not a number fails it too, since both comparisons are then false.
    return magic == thp::kMagic && (version == thp::kVersion10 || version == thp::kVersion11) &&
           mFrameRate >= kLowestFrameRate && mFrameRate <= kHighestFrameRate &&
           ReadComponents(components, version == thp::kVersion11);
}

// A count, the kind of each component, and then a description of each.
bool MovieFile::ReadComponents(std::uint32_t offset, bool extended) {
    // The longest is an extended sound component: channels, rate, samples and tracks.
    constexpr std::uint32_t kLongestDescription = 4 * kWord;
    Fields table(Read({offset, kWord + thp::kMaxComponents * (1 + kLongestDescription)}));
    const std::uint32_t count = table.U32();
    // Must precede the Skip below, whose unsigned difference would otherwise wrap.
    if (count > thp::kMaxComponents) return false;
    for (std::uint32_t i = 0; i < count; ++i) mComponents.push_back(table.U8());
    // The list of kinds has a fixed length, so unused places are passed over to reach the
    // descriptions.
    table.Skip(thp::kMaxComponents - count);

    for (const std::uint8_t kind : mComponents) {
        if (kind == thp::kPicture) {
            mWidth = table.U32();
            mHeight = table.U32();
        } else if (kind == thp::kSound) {
            mChannels = table.U32();
            mSoundRate = table.U32();
            table.Skip(kWord);  // the count of all samples
            // ReadSound has room for kMaxChannels channels and no more.
            if (mChannels > thp::kMaxChannels || mSoundRate == 0 || mSoundRate > kHighestSoundRate) return false;
        } else {
            return false;
        }
        if (extended) table.Skip(kWord);  // the field order, or the count of sound tracks; we play the first
    }
    // A width above zero also means that a picture component was found. The limit keeps
    // PictureSize within 32 bits: 1024 * 1024 * 4 is 4 MiB.
    return !table.Overran() && mWidth > 0 && mWidth <= kLongestSide && mHeight > 0 && mHeight <= kLongestSide;
}

// With three frames known, asking for frame 5 finds frames 3, 4 and 5; later calls for them cost
// nothing. A frame at or beyond mFrameCount gives false.
bool MovieFile::Reaches(std::uint32_t frame) {
    while (mFrames.size() <= frame) {
        if (mFrames.size() == mFrameCount || !FindNextFrame()) return false;
    }
    return true;
}

// The sizes of the next frame, of the previous one and of each component, and then the components.
bool MovieFile::FindNextFrame() {
    // With a picture and a sound component this is four words, 16 bytes, and the first component
    // starts right after them.
    const Extent sizes{mNextFrame.offset, (2 + mComponents.size()) * kWord};
    Fields fields(Read(sizes));
    const std::uint32_t nextSize = fields.U32();
    fields.Skip(kWord);

    Frame frame;
    Extent component = sizes;
    for (const std::uint8_t kind : mComponents) {
        component = {component.End(), fields.U32()};
        (kind == thp::kPicture ? frame.picture : frame.sound) = component;
    }
    // The components must fit both the frame and the file. As they start after the sizes, this
    // also ensures that the next offset lies further on, so the chain cannot loop.
    if (component.End() > std::min(mNextFrame.End(), mFileSize)) return false;
    mFrames.push_back(frame);
    mNextFrame = {mNextFrame.End(), nextSize};
    return true;
}

bool MovieFile::ReadPicture(std::uint32_t frame, std::span<std::uint8_t> pixels) {
    // The decoder writes a whole picture, so the buffer is checked before any work is done.
    if (pixels.size() < PictureSize() || !Reaches(frame)) return false;
    const Bytes jpeg = ToJpeg(Read(mFrames[frame].picture));
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    int width = 0, height = 0, subsampling = 0, colorSpace = 0;
    if (tjDecompressHeader3(decoder.get(), jpeg.data(), jpeg.size(), &width, &height, &subsampling, &colorSpace) != 0) {
        return false;
    }
    // PictureSize comes from the movie's header, so a JPEG of another size could overrun the
    // buffer.
    if (width != static_cast<int>(mWidth) || height != static_cast<int>(mHeight)) return false;
    // A pitch of 0 packs the rows without gaps.
    return tjDecompress2(decoder.get(), jpeg.data(), jpeg.size(), pixels.data(), width, 0, height, TJPF_RGBA,
                         TJFLAG_FASTUPSAMPLE | TJFLAG_LIMITSCANS) == 0;
}

// The bytes and the samples of a channel, the predictors of both channels, their histories, and then each one's blocks.
std::vector<Stereo> MovieFile::ReadSound(std::uint32_t frame) {
    if (!Reaches(frame)) return {};
    Fields data(Read(mFrames[frame].sound));
    // Kept in 64 bits so that the products in the checks below cannot overflow.
    const std::uint64_t channelSize = data.U32();
    const std::uint64_t samples = data.U32();
    SoundChannel channels[thp::kMaxChannels];
    for (SoundChannel& channel : channels) {
        for (std::int16_t& coefficient : channel.coefficients) coefficient = data.S16();
    }
    // Braces guarantee that the two reads happen from left to right.
    for (SoundChannel& channel : channels) channel.history = {data.S16(), data.S16()};
    // The first test keeps the channels within the data. The second compares samples per block
    // with bytes per block without dividing, so the samples allocated are bounded by bytes really
    // present.
    if (!HasSound() || channelSize * mChannels > data.Left() ||
        samples * voice_adpcm::kBlockBytes > channelSize * voice_adpcm::kBlockSamples) {
        return {};
    }

    const bool stereo = mChannels == thp::kMaxChannels;
    // A second reader at the start of the blocks. For stereo it skips the left channel; for mono
    // both readers decode channel 0, and the sides come out alike.
    Fields rightData = data;
    if (stereo) rightData.Skip(channelSize);
    std::vector<Stereo> sound(samples);
    DecodeChannel(data, channels[0], sound, &Stereo::left);
    DecodeChannel(rightData, channels[stereo ? 1 : 0], sound, &Stereo::right);
    return sound;
}

// As much of the extent as the file holds.
Bytes MovieFile::Read(Extent extent) {
    // An offset past the end gives no bytes. In a file of 110 bytes, 20 bytes from offset 100
    // become 10, so a false size cannot cause a huge allocation.
    Bytes bytes(std::min(extent.size, mFileSize - std::min(extent.offset, mFileSize)));
    // An earlier short read leaves the stream in a failed state, in which the next read would
    // fetch nothing.
    mFile.clear();
    mFile.seekg(static_cast<std::streamoff>(extent.offset));
    mFile.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    bytes.resize(static_cast<std::size_t>(mFile.gcount()));
    return bytes;
}

}  // namespace platform
