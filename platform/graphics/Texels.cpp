/*
 * Decodes tiled pictures into plain rows of RGBA pixels. IsValid must have accepted a source
 * before DecodeTexels takes it, because decoding checks neither the format nor the amount of data.
 * Each pixel is traced to its tile and its place there, and TexelOfTile reads it as the format
 * demands, going through the colour table where texels are indices. Values of 16 bits are stored
 * with the high byte first.
 */
#include "platform/graphics/Texels.h"

#include <algorithm>

namespace platform {
namespace {

using Bytes = std::span<const std::byte>;

constexpr int kLargestSide = 1024;
constexpr std::uint8_t kOpaque = 255;

// A picture is stored as whole tiles, row by row, and so are the texels of a tile.
struct TileShape {
    int width = 0;
    int height = 0;
    // In bytes. 8 x 8 texels of 4 bits, 8 x 4 of 8 bits and 4 x 4 of 16 bits all come to 32.
    std::size_t size = 32;
};

std::optional<TileShape> TileOf(GXTexFormat format) {
    using enum GXTexFormat;
    switch (format) {
    case kI4:
    case kC4:
    case kCMPR: return TileShape{.width = 8, .height = 8};
    case kI8:
    case kIA4:
    case kC8: return TileShape{.width = 8, .height = 4};
    case kIA8:
    case kRGB565:
    case kRGB5A3:
    case kC14X2: return TileShape{.width = 4, .height = 4};
    case kRGBA8: return TileShape{.width = 4, .height = 4, .size = 64};
    }
    // Formats arrive as unchecked values, and IsValid relies on this to refuse unknown ones.
    return std::nullopt;
}

std::size_t TilesAlong(int texels, int tileSide) {
    // Rounds up, as a partly used tile is stored whole: 10 texels in tiles of 8 need (10 + 7) / 8
    // = 2.
    return static_cast<std::size_t>((texels + tileSide - 1) / tileSide);
}

std::uint8_t ByteAt(Bytes bytes, std::size_t index) { return std::to_integer<std::uint8_t>(bytes[index]); }

// The high half comes first: byte 0xA7 holds 0xA at index 0 and 7 at index 1.
unsigned NibbleAt(Bytes bytes, std::size_t index) { return (ByteAt(bytes, index / 2) >> (index % 2 ? 0 : 4)) & 0xFu; }

unsigned WordAt(Bytes bytes, std::size_t index) { return ByteAt(bytes, 2 * index) << 8 | ByteAt(bytes, 2 * index + 1); }

// Takes a field out of a texel and widens it to a byte by repeating its bits, so that all ones stay all ones.
std::uint8_t Field(unsigned texel, int lowestBit, int bitCount) {
    // The shift puts the field at the top of the byte and the mask drops the bits above it. The
    // three bits 101 become 10100000, then 10110100, then 10110110.
    unsigned value = ((texel >> lowestBit) << (8 - bitCount)) & 0xFFu;
    for (int filled = bitCount; filled < 8; filled *= 2) value |= value >> filled;
    return static_cast<std::uint8_t>(value);
}

GXColor Grey(std::uint8_t intensity, std::uint8_t alpha) { return {intensity, intensity, intensity, alpha}; }

GXColor FromIA8(unsigned texel) { return Grey(Field(texel, 0, 8), Field(texel, 8, 8)); }

GXColor FromRGB565(unsigned texel) { return {Field(texel, 11, 5), Field(texel, 5, 6), Field(texel, 0, 5), kOpaque}; }

GXColor FromRGB5A3(unsigned texel) {
    // The top bit chooses the layout: five bits for each colour, or four for each with three bits
    // of alpha. So 0x7FFF is opaque white and 0x0FFF is white with alpha 0.
    constexpr unsigned kIsOpaque = 0x8000;
    if (texel & kIsOpaque) return {Field(texel, 10, 5), Field(texel, 5, 5), Field(texel, 0, 5), kOpaque};
    return {Field(texel, 8, 4), Field(texel, 4, 4), Field(texel, 0, 4), Field(texel, 12, 3)};
}

GXColor FromTlut(const GXTexImage& source, std::size_t index) {
    // An index may point past a short table, which then gives a default colour instead of a read
    // beyond its end.
    if (index >= source.tlut.size() / 2) return {};
    const unsigned entry = WordAt(source.tlut, index);
    if (source.tlutFormat == GXTlutFormat::kIA8) return FromIA8(entry);
    return source.tlutFormat == GXTlutFormat::kRGB565 ? FromRGB565(entry) : FromRGB5A3(entry);
}

// The tile holds sixteen pairs of alpha and red, then sixteen of green and blue.
GXColor FromRGBA8(Bytes tile, std::size_t index) {
    // For index 3 the first pair starts at byte 6 and the second at 6 + 32 = 38.
    const Bytes alphaRed = tile.subspan(2 * index);
    const Bytes greenBlue = alphaRed.subspan(tile.size() / 2);
    return {ByteAt(alphaRed, 1), ByteAt(greenBlue, 0), ByteAt(greenBlue, 1), ByteAt(alphaRed, 0)};
}

GXColor Mix(GXColor a, int partsOfA, GXColor b, int partsOfB, std::uint8_t alpha) {
    const auto mix = [&](int ofA, int ofB) {
        // Rounds down: 255 and 0 mixed 2 to 1 give 510 / 3 = 170.
        return static_cast<std::uint8_t>((ofA * partsOfA + ofB * partsOfB) / (partsOfA + partsOfB));
    };
    return {mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue), alpha};
}

// The tile holds four blocks of 4 x 4 texels. A block is two RGB565 colours, then a byte of two-bit choices for each
// row. The order of the colours says whether choices 2 and 3 are two mixtures, or one and a hole.
GXColor FromCMPR(Bytes tile, std::size_t x, std::size_t y) {
    constexpr std::size_t kBlockSize = 8;
    constexpr std::size_t kFirstRow = 4;
    // Blocks run left to right, then down: x = 1, y = 6 lies in block 2, at byte 16.
    const Bytes block = tile.subspan((y / 4 * 2 + x / 4) * kBlockSize);
    // The leftmost texel has the two highest bits of its row's byte.
    const unsigned choice = (ByteAt(block, kFirstRow + y % 4) >> (6 - 2 * (x % 4))) & 3u;
    if (choice < 2) return FromRGB565(WordAt(block, choice));

    const GXColor first = FromRGB565(WordAt(block, 0));
    const GXColor second = FromRGB565(WordAt(block, 1));
    // The stored words are compared, not the widened colours, and equal words count as the case
    // with a hole. Choice 3 then has the same even mixture as choice 2, but with alpha 0.
    if (WordAt(block, 0) <= WordAt(block, 1)) return Mix(first, 1, second, 1, choice == 2 ? kOpaque : 0);
    return choice == 2 ? Mix(first, 2, second, 1, kOpaque) : Mix(first, 1, second, 2, kOpaque);
}

GXColor TexelOfTile(const GXTexImage& source, Bytes tile, std::size_t tileWidth, std::size_t index) {
    constexpr unsigned kC14Mask = 0x3FFF;
    using enum GXTexFormat;
    switch (source.format) {
    // Formats with intensity alone use it as alpha as well.
    case kI4: return Grey(Field(NibbleAt(tile, index), 0, 4), Field(NibbleAt(tile, index), 0, 4));
    case kI8: return Grey(ByteAt(tile, index), ByteAt(tile, index));
    case kIA4: return Grey(Field(ByteAt(tile, index), 0, 4), Field(ByteAt(tile, index), 4, 4));
    case kIA8: return FromIA8(WordAt(tile, index));
    case kRGB565: return FromRGB565(WordAt(tile, index));
    case kRGB5A3: return FromRGB5A3(WordAt(tile, index));
    case kRGBA8: return FromRGBA8(tile, index);
    case kC4: return FromTlut(source, NibbleAt(tile, index));
    case kC8: return FromTlut(source, ByteAt(tile, index));
    case kC14X2: return FromTlut(source, WordAt(tile, index) & kC14Mask);
    // The block format needs coordinates again: index 13 in a tile 8 wide is x = 5, y = 1.
    case kCMPR: return FromCMPR(tile, index % tileWidth, index / tileWidth);
    }
    return {};
}

bool HasTlutIfIndexed(const GXTexImage& source) {
    using enum GXTexFormat;
    const bool indexed = source.format == kC4 || source.format == kC8 || source.format == kC14X2;
    return !indexed || (!source.tlut.empty() && source.tlutFormat <= GXTlutFormat::kRGB5A3);
}

}  // namespace

bool IsValid(const GXTexImage& source) {
    const std::optional<TileShape> tile = TileOf(source.format);
    // The shape is tested first, since it is dereferenced below.
    if (!tile || !HasTlutIfIndexed(source) || std::max(source.wrapS, source.wrapT) > GXWrapMode::kMirror) return false;
    if (std::min(source.width, source.height) == 0 || std::max(source.width, source.height) > kLargestSide)
        return false;
    // Tiles at the edges count in full: a kI8 picture of 10 x 4 needs 2 * 1 * 32 = 64 bytes.
    return source.texels.size() >=
           TilesAlong(source.width, tile->width) * TilesAlong(source.height, tile->height) * tile->size;
}

Image DecodeTexels(const GXTexImage& source) {
    const TileShape shape = *TileOf(source.format);
    const std::size_t tilesInRow = TilesAlong(source.width, shape.width);

    Image image(source.width, source.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // In a kRGB565 picture 10 wide, a row has 3 tiles. The pixel x = 5, y = 6 is in tile 1
            // * 3 + 1 = 4, at texel 2 * 4 + 1 = 9.
            const std::size_t tileIndex = y / shape.height * tilesInRow + x / shape.width;
            const Bytes tile = source.texels.subspan(tileIndex * shape.size, shape.size);
            image.At(x, y) = TexelOfTile(source, tile, shape.width, y % shape.height * shape.width + x % shape.width);
        }
    }
    return image;
}

}  // namespace platform
