/*
 * Writes a one-picture texture file as headers at fixed offsets, followed by the tiles and the
 * palette. Gaps are filled by subtracting the current size from the next part's offset, so the
 * fields must be written in file order and must not run past that offset.
 */
#include "tools/graphics/TextureWriter.h"

#include "engine/render/drawables/SfTextureFormat.h"

namespace tools {
namespace {

constexpr std::uint32_t kLinearFilter = 1;
constexpr std::uint32_t kDataAlignment = 32;

// The headers follow one another; the palette's is left blank when there is no palette.
constexpr std::uint32_t kDescriptorOffset = 12;
constexpr std::uint32_t kTextureHeaderOffset = kDescriptorOffset + kTextureDescriptorSize;
constexpr std::uint32_t kPaletteHeaderOffset = 56;
constexpr std::uint32_t kTilesOffset = 96;

}  // namespace

Bytes WriteTexture(const Image& image, const TextureOptions& options) {
    const Texels texels = EncodeTexels(image, options.format, options.paletteFormat);
    const bool indexed = !texels.palette.empty();

    ByteWriter out(std::endian::big);
    out.U32(kTexturePaletteVersion).U32(1).U32(kDescriptorOffset);
    out.U32(kTextureHeaderOffset).U32(indexed ? kPaletteHeaderOffset : kNoTextureHeader);

    out.U16(image.Height()).U16(image.Width()).U32(static_cast<std::uint32_t>(options.format)).U32(kTilesOffset);
    out.U32(static_cast<std::uint32_t>(options.wrapS)).U32(static_cast<std::uint32_t>(options.wrapT));
    // The chained writes come before out.Size() is read, since C++17 evaluates the object of a
    // call before its arguments.
    out.U32(kLinearFilter).U32(kLinearFilter).Zeros(kPaletteHeaderOffset - out.Size());  // no levels of detail

    if (indexed) {
        out.U16(texels.palette.size() / sizeof(std::uint16_t)).Zeros(2);
        // The palette directly follows the tiles. They start at 96 and come in multiples of 32
        // bytes, so it stays aligned to 32 without padding.
        out.U32(static_cast<std::uint32_t>(options.paletteFormat)).U32(kTilesOffset + texels.tiles.size());
    }
    out.Zeros(kTilesOffset - out.Size()).Append(texels.tiles).Append(texels.palette).Align(kDataAlignment);
    return out.Take();
}

Bytes WriteTileSize(std::int16_t width, std::int16_t height) {
    constexpr std::size_t kUnreadBytes = 12;
    return ByteWriter(std::endian::big).Zeros(kUnreadBytes).S16(width).S16(height).Take();
}

}  // namespace tools
