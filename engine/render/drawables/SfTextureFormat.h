// What the reader and the writer of texture palettes (".mtl" files) agree on.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::uint32_t kTexturePaletteVersion = 2142000;
inline constexpr std::size_t kTextureDescriptorSize = 8;  // the offsets of a texture's header and of its colour table's
inline constexpr std::uint32_t kNoTextureHeader = 0;      // in place of an offset
