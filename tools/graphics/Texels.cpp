/*
 * Encodes a picture as the console's texture tiles. CutTiles puts the pixels in tile order, and
 * small converters turn a colour into the number that a format stores. EncodePacked joins the two
 * for the plain formats. Indexed formats use it too, but build a palette first and pass a lookup
 * in place of a converter. RGBA8 and the compressed format lay out their tiles themselves.
 */
#include "tools/graphics/Texels.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace tools {
namespace {

using Pixels = std::vector<Color>;

// Rescales 0 to 255 onto the smaller range, rounded to the nearest step: 128 in 5 bits is (128 *
// 31 + 127) / 255 = 16, and 255 becomes 31.
unsigned Narrow(unsigned channel, int bits) { return (channel * ((1u << bits) - 1) + 127) / 255; }
unsigned Intensity(Color c) { return (c.r + c.g + c.b) / 3; }

unsigned ToI4(Color c) { return Narrow(Intensity(c), 4); }
unsigned ToIA4(Color c) { return Narrow(c.a, 4) << 4 | ToI4(c); }
unsigned ToIA8(Color c) { return c.a << 8 | Intensity(c); }
unsigned ToRGB565(Color c) { return Narrow(c.r, 5) << 11 | Narrow(c.g, 6) << 5 | Narrow(c.b, 5); }

// The top bit selects one of two layouts. Alpha that rounds to 7 in three bits, from 237 up, is
// dropped and each colour gets 5 bits; lower alpha is kept in 3 bits, with 4 for each colour.
unsigned ToRGB5A3(Color c) {
    constexpr unsigned kOpaqueBit = 0x8000;
    if (Narrow(c.a, 3) == Narrow(255, 3)) {
        return kOpaqueBit | Narrow(c.r, 5) << 10 | Narrow(c.g, 5) << 5 | Narrow(c.b, 5);
    }
    return Narrow(c.a, 3) << 12 | Narrow(c.r, 4) << 8 | Narrow(c.g, 4) << 4 | Narrow(c.b, 4);
}

// The picture cut into tiles, all in reading order. Its last row and column fill the tiles that overhang.
std::vector<Pixels> CutTiles(const Image& image, int width, int height) {
    std::vector<Pixels> tiles;
    for (int top = 0; top < image.Height(); top += height) {
        for (int left = 0; left < image.Width(); left += width) {
            Pixels& tile = tiles.emplace_back();
            for (int i = 0; i < width * height; ++i) {
                // Clamping repeats the edge: in a picture 10 pixels wide, the second tile of 8
                // holds columns 8 and 9, then 9 six more times.
                tile.push_back(image.At(std::min(left + i % width, image.Width() - 1),
                                        std::min(top + i / width, image.Height() - 1)));
            }
        }
    }
    return tiles;
}

// The formats of 4, 8 or 16 bits a texel, whose tiles all hold 32 bytes.
template <typename Encode>
Bytes EncodePacked(const Image& image, int bits, Encode encode) {
    ByteWriter out(std::endian::big);
    // Tiles are 8x8 texels at 4 bits, 8x4 at 8 bits and 4x4 at 16 bits.
    for (const Pixels& tile : CutTiles(image, bits == 16 ? 4 : 8, bits == 4 ? 8 : 4)) {
        unsigned word = 0;
        for (std::size_t i = 0; i < tile.size(); ++i) {
            // The first texel ends up in the highest bits. The word is not cleared between writes;
            // older texels just move up beyond its low 16 bits.
            word = word << bits | encode(tile[i]);
            if ((i + 1) * bits % 16 == 0) out.U16(word);
        }
    }
    return out.Take();
}

Bytes EncodeRGBA8(const Image& image) {
    ByteWriter out(std::endian::big);
    // A tile takes 64 bytes in two halves: alpha and red of all 16 texels, then green and blue.
    for (const Pixels& tile : CutTiles(image, 4, 4)) {
        for (Color c : tile) out.U8(c.a).U8(c.r);
        for (Color c : tile) out.U8(c.g).U8(c.b);
    }
    return out.Take();
}

unsigned ToPaletteEntry(Color c, PaletteFormat format) {
    if (format == PaletteFormat::kIA8) return ToIA8(c);
    return format == PaletteFormat::kRGB565 ? ToRGB565(c) : ToRGB5A3(c);
}

Texels EncodeIndexed(const Image& image, int texelBits, int indexBits, PaletteFormat format) {
    ByteWriter palette(std::endian::big);
    std::map<unsigned, unsigned> indices;
    for (Color c : image.Pixels()) {
        const unsigned entry = ToPaletteEntry(c, format);
        // Colours are told apart after conversion, so two that narrow to the same entry share one
        // index. The map's size before the insertion is the new entry's number.
        if (indices.try_emplace(entry, indices.size()).second) palette.U16(entry);
    }
    // Exactly 16 entries still fit 4 bits, and 16384 fit 14.
    if (indices.size() > 1u << indexBits) throw std::length_error("too many colours for the texture's palette");
    // The lookup cannot miss: even the texels that fill overhanging tiles are copies of the
    // picture's own pixels.
    const auto indexOf = [&](Color c) { return indices.at(ToPaletteEntry(c, format)); };
    return {EncodePacked(image, texelBits, indexOf), palette.Take()};
}

constexpr int kBlockSide = 4;
using Block = std::array<Color, kBlockSide * kBlockSide>;

bool IsSolid(Color c) { return c.a >= 128; }

int SquaredDistance(Color a, Color b) {
    const int red = a.r - b.r, green = a.g - b.g, blue = a.b - b.b;
    return red * red + green * green + blue * blue;
}

// Mixes with whole eighths and rounds down: 3 eighths of the way from 0 to 255 is 765 / 8 = 95.
Color Between(Color from, Color to, int eighths) {
    const auto mix = [&](int a, int b) { return static_cast<std::uint8_t>((a * (8 - eighths) + b * eighths) / 8); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

std::pair<Color, Color> FarthestSolidPair(const Block& block) {
    std::pair<Color, Color> best;
    // Starting below zero lets a pixel pair with itself, so a block with a single solid colour
    // yields that colour twice. A block with no solid pixel keeps the default pair.
    int bestDistance = -1;
    for (Color a : block) {
        for (Color b : block) {
            if (!IsSolid(a) || !IsSolid(b) || SquaredDistance(a, b) <= bestDistance) continue;
            bestDistance = SquaredDistance(a, b);
            best = {a, b};
        }
    }
    return best;
}

// Two end colours, then two bits a texel. With the greater end first the other two codes lie between the ends;
// otherwise one is their mean and the last is transparent.
void WriteCompressedBlock(ByteWriter& out, const Block& block) {
    constexpr unsigned kTransparentCode = 3;
    auto [first, second] = FarthestSolidPair(block);
    // The order of the ends selects the mode, so a block with a transparent texel must not have
    // the greater end first. The ends are compared as RGB565, the form in which they are stored.
    // If they are equal, the swap changes nothing and the three-colour mode applies, where solid
    // texels use only codes 0 to 2.
    if ((ToRGB565(first) > ToRGB565(second)) != std::ranges::all_of(block, IsSolid)) std::swap(first, second);
    const Pixels choices = ToRGB565(first) > ToRGB565(second)
                               ? Pixels{first, second, Between(first, second, 3), Between(first, second, 5)}
                               : Pixels{first, second, Between(first, second, 4)};
    std::uint32_t codes = 0;
    for (Color c : block) {
        const auto nearest = std::ranges::min_element(choices, {}, [c](Color to) { return SquaredDistance(c, to); });
        // Sixteen codes of two bits fill the word, the first texel highest. Code 3 for a clear
        // texel is right because such a block is in the three-colour mode.
        codes = codes << 2 | (IsSolid(c) ? nearest - choices.begin() : kTransparentCode);
    }
    out.U16(ToRGB565(first)).U16(ToRGB565(second)).U32(codes);
}

Bytes EncodeCompressed(const Image& image) {
    constexpr int kTileSide = 2 * kBlockSide;
    ByteWriter out(std::endian::big);
    for (const Pixels& tile : CutTiles(image, kTileSide, kTileSide)) {
        // A tile of 8x8 holds four blocks, which start at pixels 0, 4, 32 and 36: top left, top
        // right, bottom left, bottom right.
        for (int corner : {0, kBlockSide, kBlockSide * kTileSide, kBlockSide * kTileSide + kBlockSide}) {
            Block block;
            for (std::size_t i = 0; i < block.size(); ++i) {
                // Steps a whole tile row for every four texels: texel 5 of the second block is
                // pixel 4 + 8 + 1 = 13.
                block[i] = tile[corner + i / kBlockSide * kTileSide + i % kBlockSide];
            }
            WriteCompressedBlock(out, block);
        }
    }
    return out.Take();
}

}  // namespace

Texels EncodeTexels(const Image& image, TexelFormat format, PaletteFormat paletteFormat) {
    switch (format) {
    case TexelFormat::kI4: return {EncodePacked(image, 4, ToI4), {}};
    case TexelFormat::kI8: return {EncodePacked(image, 8, Intensity), {}};
    case TexelFormat::kIA4: return {EncodePacked(image, 8, ToIA4), {}};
    case TexelFormat::kIA8: return {EncodePacked(image, 16, ToIA8), {}};
    case TexelFormat::kRGB565: return {EncodePacked(image, 16, ToRGB565), {}};
    case TexelFormat::kRGB5A3: return {EncodePacked(image, 16, ToRGB5A3), {}};
    case TexelFormat::kRGBA8: return {EncodeRGBA8(image), {}};
    case TexelFormat::kC4: return EncodeIndexed(image, 4, 4, paletteFormat);
    case TexelFormat::kC8: return EncodeIndexed(image, 8, 8, paletteFormat);
    case TexelFormat::kC14X2: return EncodeIndexed(image, 16, 14, paletteFormat);
    case TexelFormat::kCMPR: return {EncodeCompressed(image), {}};
    }
    throw std::invalid_argument("unknown texel format");
}

}  // namespace tools
