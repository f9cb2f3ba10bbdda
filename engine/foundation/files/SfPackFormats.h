// What the packers and the unpackers of archive entries agree on.
#pragma once

#include <cstdint>

// LZSS: a match is two bytes, 12 bits of ring position and 4 of length above the shortest.
inline constexpr int kLZSSRingSize = 4096;
inline constexpr int kLZSSMinMatch = 3;
inline constexpr int kLZSSMaxMatch = 18;
inline constexpr int kLZSSRingStart = kLZSSRingSize - kLZSSMaxMatch;  // where the first byte of output goes

// RNC ProPack: the method is the byte after the signature.
enum class SeRNCMethod : std::uint8_t { kStored, kHuffman, kFixedCodes };
inline constexpr unsigned kRNCUnusedLeadingBits = 2;  // at the start of a packed stream
inline constexpr unsigned kRNCMinMatch = 2;
