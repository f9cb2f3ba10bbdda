// What the reader and the writer of materials (".tng" files) agree on.
#pragma once

#include <cstddef>
#include <cstdint>

// Every mode but the transparent two is opaque.
enum class SeMaterialLayerMode : std::uint32_t { kTransparent = 0, kTransparentAlternative = 2, kOpaque = 3 };

inline constexpr std::uint32_t kMaterialAdditiveBlend = 0;
inline constexpr std::uint32_t kMaterialNormalBlend = 1;
inline constexpr std::size_t kMaterialTextureNameSize = 32;  // with the terminator
