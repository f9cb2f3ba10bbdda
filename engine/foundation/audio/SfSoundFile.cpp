/*
 * Turns a sound file into what a voice needs. Decode reads the big-endian header and refuses
 * addresses that would lead outside the samples. CopyToAram then moves the samples and shifts the
 * addresses, which count nibbles from the start of the samples, to where these now lie.
 */
#include "engine/foundation/audio/SfSoundFile.h"

#include "engine/foundation/audio/SfAudioMemory.h"
#include "engine/foundation/core/SfByteReader.h"
#include "platform/AR.h"

namespace {

constexpr std::size_t kHeaderSize = 96;
constexpr std::uint32_t kAramUnit = 32;

AXAdpcmState ReadAdpcmState(ScByteReader& header) {
    // Braces evaluate from left to right, so the reads follow the order in the file.
    return {.predictorScale = header.U16(), .last = header.S16(), .beforeLast = header.S16()};
}

StSound ReadHeader(ScByteReader header) {
    StSound sound;
    header.Skip(2 * sizeof(std::uint32_t));  // the counts of samples and of nibbles
    sound.sampleRate = header.U32();
    sound.address.looping = header.U16() != 0;
    sound.address.format = header.U16();
    header.Skip(sizeof(std::uint32_t));  // the loop address: there is none but the silence
    sound.address.end = header.U32();
    sound.address.current = header.U32();
    for (std::int16_t& coefficient : sound.adpcm.coefficients) coefficient = header.S16();
    header.Skip(sizeof(std::uint16_t));  // gain
    sound.adpcm.state = ReadAdpcmState(header);
    sound.loopState = ReadAdpcmState(header);
    return sound;
}

bool IsPlayable(const StSound& sound, std::size_t dataSize) {
    const AXAddress& address = sound.address;
    // The end is the last nibble itself, not one past it: with 64 bytes of samples, 127 passes and
    // 128 is refused.
    return sound.sampleRate != 0 && address.current <= address.end && address.end / kNibblesPerByte < dataSize;
}

}  // namespace

std::optional<ScSoundFile> ScSoundFile::Decode(std::string_view name, ScFileData file) {
    if (!file) return std::nullopt;
    ScByteReader reader(file.Bytes(), std::endian::big);
    const StSound sound = ReadHeader(reader.Take(kHeaderSize));
    if (reader.Ok() && IsPlayable(sound, reader.Remaining())) return ScSoundFile(std::move(file), sound);
    SrRefuseFile(name);
    return std::nullopt;
}

// This cannot wrap, since Decode accepts no file shorter than its header.
std::uint32_t ScSoundFile::GetDataSize() const { return static_cast<std::uint32_t>(mFile.Size() - kHeaderSize); }

// Rounded up to whole units: 100 bytes take 128. This also keeps the address of the next cached
// sound aligned.
std::uint32_t ScSoundFile::GetAramSize() const { return (GetDataSize() + kAramUnit - 1) / kAramUnit * kAramUnit; }

StSound ScSoundFile::CopyToAram(std::uint32_t aramAddress) {
    // The transfer is over as soon as it is posted, so the file need not outlive this call.
    ARQPostRequest({.memory = mFile.WritableBytes().subspan(kHeaderSize), .aramAddress = aramAddress}, nullptr);

    StSound sound = mSound;
    sound.address.loop = kSilenceLoopAddress;
    // For a sound copied to 0xD04500, a current address of 2 becomes 0x1A08A02. The loop address
    // is absolute already and is not shifted.
    sound.address.end += aramAddress * kNibblesPerByte;
    sound.address.current += aramAddress * kNibblesPerByte;
    return sound;
}
