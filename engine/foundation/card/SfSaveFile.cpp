/*
 * Builds a save file as one block of whole sectors and finds the payload in it again. The builder,
 * the appearance record and the reader share the offsets below, so a change to the layout reaches
 * all three, but files already written would no longer be understood.
 */
#include "engine/foundation/card/SfSaveFile.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/foundation/core/SfByteReader.h"

namespace {

constexpr std::string_view kTitle = "Emberquillon";
constexpr std::string_view kDescription = "save data";

constexpr std::uint32_t kCommentSize = 32;
constexpr std::uint32_t kTitleOffset = 0;
constexpr std::uint32_t kDescriptionOffset = kTitleOffset + kCommentSize;
constexpr std::uint32_t kIconOffset = kDescriptionOffset + kCommentSize;
// The icon's room is reserved in full however short the icon is, so the checksum stays at 64 +
// 12288 = 12352 and the payload at 12356.
constexpr std::uint32_t kChecksumOffset = kIconOffset + kMaxSaveIconSize;
constexpr std::uint32_t kPayloadOffset = kChecksumOffset + sizeof(std::uint32_t);

constexpr std::uint8_t kIndexedBannerAndLoopingIcons = 1;
// Two bits for each icon: 0x5555 is 01 eight times over, 0xAAAA is 10.
constexpr std::uint16_t kEightIndexedIcons = 0x5555;
constexpr std::uint16_t kEightIconsAtMiddleSpeed = 0xAAAA;

// Zeros add nothing to the sum, so the payload gives the same result with or without its padding.
std::uint32_t Checksum(std::span<const std::uint8_t> payload) {
    return std::accumulate(payload.begin(), payload.end(), std::uint32_t{0});
}

std::array<std::uint8_t, 4> BigEndian(std::uint32_t word) {
    const auto byte = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace

ScFileData SrBuildSaveFile(std::span<const std::uint8_t> icon, std::span<const std::uint8_t> payload) {
    const std::size_t sectors = (kPayloadOffset + payload.size() + kCARDSectorSize - 1) / kCARDSectorSize;
    ScFileData file = ScFileData::Allocate(sectors * kCARDSectorSize);
    if (!file) return file;

    const std::span<std::uint8_t> bytes = file.WritableBytes();
    // Must come before the copies: padding that was not zero would spoil the checksum on reading.
    std::ranges::fill(bytes, 0);
    std::ranges::copy(kTitle, bytes.begin() + kTitleOffset);
    std::ranges::copy(kDescription, bytes.begin() + kDescriptionOffset);
    std::ranges::copy(icon, bytes.begin() + kIconOffset);
    std::ranges::copy(BigEndian(Checksum(payload)), bytes.begin() + kChecksumOffset);
    std::ranges::copy(payload, bytes.begin() + kPayloadOffset);
    return file;
}

CARDAppearance SrSaveFileAppearance() {
    return {.iconAddress = kIconOffset,
            .commentAddress = kTitleOffset,
            .bannerFormat = kIndexedBannerAndLoopingIcons,
            .iconFormat = kEightIndexedIcons,
            .iconSpeed = kEightIconsAtMiddleSpeed};
}

std::optional<StSavePayload> SrFindSavePayload(std::span<const std::uint8_t> file) {
    ScByteReader reader(file, std::endian::big);
    reader.Skip(kChecksumOffset);
    const std::uint32_t checksum = reader.U32();
    const std::span<const std::uint8_t> payload = reader.Bytes(reader.Remaining());
    // Failure sticks, so one test covers all the reads. A file of exactly 12356 bytes passes, with
    // an empty payload.
    if (!reader.Ok()) return std::nullopt;
    return StSavePayload{.bytes = payload, .intact = Checksum(payload) == checksum};
}
