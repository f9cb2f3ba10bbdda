#pragma once

#include <cstdint>

#include "tools/ByteWriter.h"
#include "tools/graphics/Image.h"

namespace tools {

// The console's numbers for its texel and palette formats.
enum class TexelFormat : std::uint32_t {
    kI4 = 0,
    kI8 = 1,
    kIA4 = 2,
    kIA8 = 3,
    kRGB565 = 4,
    kRGB5A3 = 5,
    kRGBA8 = 6,
    kC4 = 8,
    kC8 = 9,
    kC14X2 = 10,
    kCMPR = 14,
};

enum class PaletteFormat : std::uint32_t { kIA8 = 0, kRGB565 = 1, kRGB5A3 = 2 };

struct Texels {
    Bytes tiles;
    Bytes palette;  // two bytes an entry, in order of first use; empty unless the format is indexed
};

// Encodes a picture of any size in the console's tiled layout. Intensity is the mean of red, green and blue.
// Throws if an indexed format cannot number all the colours.
Texels EncodeTexels(const Image& image, TexelFormat format, PaletteFormat paletteFormat = PaletteFormat::kRGB5A3);

}  // namespace tools
