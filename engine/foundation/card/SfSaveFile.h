// The layout of the save file: what the console's menu shows of it, a checksum, and the payload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/foundation/files/SfFile.h"
#include "platform/CARD.h"

inline constexpr std::string_view kSaveFileName = "EMBERQUILLON";
inline constexpr std::size_t kMaxSaveIconSize = 12288;

// A whole number of sectors; false if the heap has no room. The icon must not exceed kMaxSaveIconSize.
ScFileData SrBuildSaveFile(std::span<const std::uint8_t> icon, std::span<const std::uint8_t> payload);

// Where such a file has its comments and pictures, and how they are shown.
CARDAppearance SrSaveFileAppearance();

struct StSavePayload {
    std::span<const std::uint8_t> bytes{};  // with the zeros that fill the last sector: the file keeps no length
    bool intact = false;                    // by the checksum
};

// A view into the file; none if that is too short for its header.
std::optional<StSavePayload> SrFindSavePayload(std::span<const std::uint8_t> file);
