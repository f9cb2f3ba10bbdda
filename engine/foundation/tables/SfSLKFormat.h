// What the reader and the writer of ".slb" tables agree on.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t kSLKWordSize = 4;
inline constexpr std::uint32_t kSLKTrailerMagic = 0x00C0FFEE;
