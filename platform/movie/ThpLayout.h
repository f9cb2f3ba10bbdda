// What the reader and the writer of ".thp" movies agree on. MovieFile.cpp tells the layout.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform::thp {

constexpr std::uint32_t kMagic = 0x54485000;  // "THP" and a zero
constexpr std::uint32_t kVersion10 = 0x10000;
constexpr std::uint32_t kVersion11 = 0x11000;  // adds a word to the description of each component
constexpr std::uint32_t kHeaderSize = 48;

constexpr std::uint32_t kMaxComponents = 16;
constexpr std::uint8_t kPicture = 0;
constexpr std::uint8_t kSound = 1;
constexpr std::uint8_t kNoComponent = 0xFF;
constexpr std::uint32_t kMaxChannels = 2;

// A picture is a JPEG file, but that in its scan data no zero is stuffed in after a byte that looks like a marker.
constexpr std::uint8_t kJpegMarker = 0xFF;
constexpr std::uint8_t kJpegStartOfScan = 0xDA;
constexpr std::uint8_t kJpegEndOfImage = 0xD9;

constexpr std::optional<std::size_t> FindScanData(std::span<const std::uint8_t> jpeg) {
    constexpr std::size_t kMarkerSize = 2;
    constexpr std::size_t kLengthSize = 2;
    std::size_t at = kMarkerSize;
    while (at + kMarkerSize + kLengthSize <= jpeg.size() && jpeg[at] == kJpegMarker) {
        const bool isScan = jpeg[at + 1] == kJpegStartOfScan;
        at += kMarkerSize + (jpeg[at + kMarkerSize] << 8 | jpeg[at + kMarkerSize + 1]);
        if (isScan && at <= jpeg.size()) return at;
    }
    return std::nullopt;
}

}  // namespace platform::thp
