// How auxiliary memory is shared out: animations below, then sound effects upward, and the mono stream at the very top.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t kSoundAramStart = 0xD04000;
inline constexpr std::uint32_t kSilenceSize = 1280;  // kept at the start
inline constexpr std::uint32_t kFirstEffectAddress = kSoundAramStart + kSilenceSize;
