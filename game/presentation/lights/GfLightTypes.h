// The type word of a light, as scripts and lights tables give it.
#pragma once

#include <cstdint>

enum class GeLightType : std::uint8_t { kNone, kPoint, kDirectional };

inline constexpr std::uint32_t kLightTypeMask = 0xF;

// Such a point light leaves the arena alone, and counts half when a character's lights are chosen.
inline constexpr std::uint32_t kLightForCharactersOnly = 0x10;

constexpr GeLightType GrLightType(std::uint32_t typeWord) {
    return static_cast<GeLightType>(typeWord & kLightTypeMask);
}
