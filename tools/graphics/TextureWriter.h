#pragma once

#include <cstdint>

#include "tools/ByteWriter.h"
#include "tools/graphics/Image.h"
#include "tools/graphics/Texels.h"

namespace tools {

using WrapMode = GXWrapMode;

struct TextureOptions {
    TexelFormat format = TexelFormat::kRGBA8;
    PaletteFormat paletteFormat = PaletteFormat::kRGB5A3;
    WrapMode wrapS = WrapMode::kClamp;
    WrapMode wrapT = WrapMode::kClamp;
};

// A ".mtl" file: a texture palette that holds this one picture.
Bytes WriteTexture(const Image& image, const TextureOptions& options = {});

// The size of a big sprite's corner tiles. The file goes by the sprite's name, without an extension.
Bytes WriteTileSize(std::int16_t width, std::int16_t height);

}  // namespace tools
