#pragma once

#include <cstdint>

#include "platform/GXTexture.h"
#include "tools/ByteWriter.h"
#include "tools/graphics/Image.h"

namespace tools {

// The console's numbers for its texel and palette formats, as texture files hold them.
using TexelFormat = GXTexFormat;
using PaletteFormat = GXTlutFormat;

struct Texels {
    Bytes tiles;
    Bytes palette;  // two bytes an entry, in order of first use; empty unless the format is indexed
};

// Encodes a picture of any size in the console's tiled layout. Intensity is the mean of red, green and blue.
// Throws if an indexed format cannot number all the colours.
Texels EncodeTexels(const Image& image, TexelFormat format, PaletteFormat paletteFormat = PaletteFormat::kRGB5A3);

}  // namespace tools
