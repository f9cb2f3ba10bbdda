// How auxiliary memory is shared out: animations below, then sound effects upward, and the mono stream at the very top.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t kSoundAramStart = 0xD04000;
inline constexpr std::uint32_t kSilenceSize = 1280;  // kept at the start
inline constexpr std::uint32_t kFirstEffectAddress = kSoundAramStart + kSilenceSize;

// Voices count nibbles. Every sound that loops goes back to the silence's first sample, past its block's header.
inline constexpr std::uint32_t kNibblesPerByte = 2;
inline constexpr std::uint32_t kSilenceLoopAddress = kSoundAramStart * kNibblesPerByte + 2;
inline constexpr std::uint32_t kSilenceEndAddress = kFirstEffectAddress * kNibblesPerByte - 1;
