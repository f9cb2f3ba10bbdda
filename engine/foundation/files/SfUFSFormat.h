// A UFS archive is a header, a directory of entries, and then the entries' data.
#pragma once

#include <bit>
#include <cstdint>

constexpr std::endian kUFSByteOrder = std::endian::little;  // also of the size in an entry's RNC header
constexpr std::uint32_t kUFSHeaderSize = 36;
constexpr std::uint32_t kUFSEntrySize = 48;
constexpr std::uint32_t kUFSNameSize = 32;  // with the terminator

enum class SeUFSHeaderFlag : std::uint32_t { kUnusable = 0x02 };

enum class SeUFSEntryFlag : std::uint32_t { kValid = 0x01, kLZSS = 0x10, kRNC = 0x40 };
