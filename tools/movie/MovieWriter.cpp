/*
 * Builds a movie file from drawn frames, compressed as JPEG, and optional stereo sound, compressed
 * as ADPCM. Each frame is encoded into its own buffer and then linked to its neighbours by their
 * sizes. The file's header is written last, from the finished parts. The two sound encoders carry
 * their state from frame to frame, so frames have to be encoded once each, in ascending order.
 */
#include "tools/movie/MovieWriter.h"

#include <turbojpeg.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/movie/ThpLayout.h"

namespace tools {
namespace {

namespace thp = platform::thp;
namespace voice = platform::voice_adpcm;

constexpr int kJpegQuality = 90;
constexpr std::uint32_t kMacroblock = 16;
constexpr std::uint32_t kFrameAlignment = 32;
constexpr std::uint32_t kProgressive = 0;

Bytes CompressJpeg(const Movie& movie, const Bytes& pixels) {
    // The compressor reads width * height * 3 bytes whatever the buffer holds, so a short frame
    // would be read past its end.
    if (pixels.size() != movie.width * movie.height * tjPixelSize[TJPF_RGB]) {
        throw std::invalid_argument("a frame is not of the movie's size");
    }
    const auto width = static_cast<int>(movie.width);
    const auto height = static_cast<int>(movie.height);
    const std::unique_ptr<void, decltype(&tjDestroy)> compressor(tjInitCompress(), tjDestroy);
    // This is the worst case for the size. TJFLAG_NOREALLOC keeps the library from replacing the
    // vector's memory, so the buffer must be large enough beforehand; the call then sets size to
    // the length used.
    unsigned long size = tjBufSize(width, height, TJSAMP_420);
    Bytes jpeg(size);
    unsigned char* output = jpeg.data();
    if (tjCompress2(compressor.get(), pixels.data(), width, 0, height, TJPF_RGB, &output, &size, TJSAMP_420,
                    kJpegQuality, TJFLAG_NOREALLOC) != 0) {
        throw std::runtime_error(tjGetErrorStr2(compressor.get()));
    }
    jpeg.resize(size);
    return jpeg;
}

Bytes EncodePicture(const Movie& movie, std::uint32_t frame) {
    const Bytes jpeg = CompressJpeg(movie, movie.drawFrame(frame));
    const std::size_t scan = thp::FindScanData(jpeg).value();
    ByteWriter picture(std::endian::big);
    for (std::size_t i = 0; i < jpeg.size(); ++i) {
        // JPEG puts a zero after each 0xFF in the scan data, and THP leaves it out. The test looks
        // at the input, not at what was written, so of FF 00 00 only the first zero goes. Bytes
        // before the scan data are copied unchanged.
        const bool isStuffing = i > scan && jpeg[i - 1] == thp::kJpegMarker && jpeg[i] == 0;
        if (!isStuffing) picture.U8(jpeg[i]);
    }
    return picture.Align(sizeof(std::uint32_t)).Take();
}

// Deals the sound out to the frames, in whole blocks.
class SoundTrack {
public:
    explicit SoundTrack(const Movie& movie)
        : mBlocksPerFrame(static_cast<double>(movie.soundRate) / movie.frameRate / voice::kBlockSamples),
          mChannels{{AdpcmEncoder::Encoding::kVoice, movie.sound.left},
                    {AdpcmEncoder::Encoding::kVoice, movie.sound.right}} {}

    // Rounds the running total up to whole blocks, not each frame's share, so the error does not
    // add up. At 2.5 blocks a frame, the totals 3, 5, 8 and 10 give the frames 3, 2, 3 and 2
    // blocks.
    std::uint32_t SamplesBefore(std::uint32_t frame) const {
        return static_cast<std::uint32_t>(std::ceil(frame * mBlocksPerFrame)) * voice::kBlockSamples;
    }
    // The first frame rounds up from zero, and no later one can get more than that.
    std::uint32_t MostSamplesInAFrame() const { return SamplesBefore(1); }

    // To be called for each frame in turn.
    Bytes Encode(std::uint32_t frame) {
        const std::uint32_t samples = SamplesBefore(frame + 1) - SamplesBefore(frame);
        const std::uint32_t blocks = samples / voice::kBlockSamples;
        ByteWriter sound(std::endian::big);
        // The first field is the size of one channel's blocks, not of both.
        sound.U32(blocks * voice::kBlockBytes).U32(samples);
        for (std::uint32_t channel = 0; channel < thp::kMaxChannels; ++channel) {
            for (const std::int16_t coefficient : kVoiceCoefficients) sound.S16(coefficient);
        }
        // The decoder starts each frame from these two earlier samples, so they must be written
        // before the encoders move on through this frame's blocks.
        for (const AdpcmEncoder& channel : mChannels) {
            sound.S16(platform::ClampSample(channel.History().last));
            sound.S16(platform::ClampSample(channel.History().beforeLast));
        }
        // One channel's blocks all come before the other's; they are not interleaved.
        for (AdpcmEncoder& channel : mChannels) sound.Append(NextVoiceBlocks(channel, blocks));
        return sound.Take();
    }

private:
    double mBlocksPerFrame = 0;
    AdpcmEncoder mChannels[thp::kMaxChannels];
};

bool HasSound(const Movie& movie) { return !movie.sound.left.empty(); }

// A frame starts with the sizes of the next and the previous one, round the ends.
std::vector<Bytes> EncodeFrames(const Movie& movie, SoundTrack& soundTrack) {
    std::vector<ByteWriter> frames(movie.frameCount, ByteWriter(std::endian::big));
    for (std::uint32_t i = 0; i < movie.frameCount; ++i) {
        const Bytes picture = EncodePicture(movie, i);
        const Bytes sound = HasSound(movie) ? soundTrack.Encode(i) : Bytes{};
        // The two zeros hold the places of the neighbours' sizes, which are known only once all
        // frames are encoded.
        frames[i].U32(0).U32(0).U32(static_cast<std::uint32_t>(picture.size()));
        if (HasSound(movie)) frames[i].U32(static_cast<std::uint32_t>(sound.size()));
        frames[i].Append(picture).Append(sound).Align(kFrameAlignment);
    }
    std::vector<Bytes> linked;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i].PatchU32(0, frames[(i + 1) % frames.size()].Size());
        // Adding the count before subtracting 1 keeps the unsigned index from wrapping at frame 0,
        // which gets the last frame's size. A single frame is its own neighbour on both sides.
        frames[i].PatchU32(sizeof(std::uint32_t), frames[(i + frames.size() - 1) % frames.size()].Size());
        linked.push_back(frames[i].Data());
    }
    return linked;
}

Bytes DescribeComponents(const Movie& movie, const SoundTrack& soundTrack) {
    ByteWriter table(std::endian::big);
    table.U32(HasSound(movie) ? 2 : 1).U8(thp::kPicture).U8(HasSound(movie) ? thp::kSound : thp::kNoComponent);
    // The parentheses matter: this is a run of filler bytes for the unused places in the table,
    // where braces would make a list of two bytes.
    table.Append(Bytes(thp::kMaxComponents - 2, thp::kNoComponent));
    table.U32(movie.width).U32(movie.height).U32(kProgressive);
    if (HasSound(movie)) {
        constexpr std::uint32_t kTracks = 1;
        table.U32(thp::kMaxChannels).U32(movie.soundRate).U32(soundTrack.SamplesBefore(movie.frameCount)).U32(kTracks);
    }
    return table.Take();
}

}  // namespace

Bytes WriteThp(const Movie& movie) {
    if (movie.frameCount == 0 || movie.width % kMacroblock != 0 || movie.height % kMacroblock != 0) {
        throw std::invalid_argument("a movie needs a frame, and sides that are multiples of 16");
    }
    SoundTrack soundTrack(movie);
    const std::vector<Bytes> frames = EncodeFrames(movie, soundTrack);
    const Bytes components = DescribeComponents(movie, soundTrack);

    const auto sizeOf = [](const Bytes& bytes) { return static_cast<std::uint32_t>(bytes.size()); };
    ByteWriter data(std::endian::big);
    for (const Bytes& frame : frames) data.Append(frame);
    // Offsets count from the start of the file, and the frames begin right after the header and
    // the component table.
    const std::uint32_t firstFrame = thp::kHeaderSize + sizeOf(components);
    constexpr std::uint32_t kNoSeekTable = 0;

    ByteWriter file(std::endian::big);
    file.U32(thp::kMagic).U32(thp::kVersion11).U32(sizeOf(std::ranges::max(frames, {}, sizeOf)));
    file.U32(HasSound(movie) ? soundTrack.MostSamplesInAFrame() : 0).F32(movie.frameRate).U32(movie.frameCount);
    file.U32(sizeOf(frames.front())).U32(data.Size()).U32(thp::kHeaderSize).U32(kNoSeekTable);
    // The last frame starts its own size before the end of the data.
    file.U32(firstFrame).U32(firstFrame + data.Size() - sizeOf(frames.back()));
    return file.Append(components).Append(data.Data()).Take();
}

}  // namespace tools
