/*
 * Checks the asset writers against literal bytes. Each test builds a small asset in memory, writes
 * it and compares chosen stretches of the result through ExpectBytes; some also check sizes, or
 * that input beyond a format's limits throws. The hex shows the byte order too: 1.0 reads 3F800000
 * in a model but 0000803F in a material.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/animation/AnimationWriter.h"
#include "tools/animation/ChainWriter.h"
#include "tools/animation/HierarchyWriter.h"
#include "tools/characters/CharacterInfoWriter.h"
#include "tools/graphics/FontWriter.h"
#include "tools/graphics/ModelFiles.h"

namespace tools {
namespace {

// Checks that the bytes at `offset` are those of `hex`, in which spaces mean nothing.
void ExpectBytes(const Bytes& file, std::size_t offset, std::string hex) {
    std::erase(hex, ' ');
    std::string found;
    // Stops at the file's end, so a file that is too short fails the comparison instead of being
    // read out of bounds. The digits are upper case, so those of hex must be too.
    for (std::size_t i = offset; i < file.size() && found.size() < hex.size(); ++i) {
        for (int digit : {file[i] >> 4, file[i] & 15}) found += "0123456789ABCDEF"[digit];
    }
    EXPECT_EQ(found, hex) << "at offset " << offset;
}

TEST(TexelEncoder, PacksAndTilesEveryFormat) {
    // Opaque white, but for a translucent orange texel in the second column and the second row.
    Image image(9, 9, kWhite);
    // The grey of this texel is the mean, (255 + 102 + 0) / 3 = 119, or 77 in hex, and its alpha
    // 68 is 44. RGB565 packs 31, 25, 0 into FB20; RGB5A3 packs alpha 2 and 15, 6, 0 into 2F60.
    image.At(1, 1) = {255, 102, 0, 68};
    const struct {
        TexelFormat format;
        std::size_t size, offset;
        const char* bytes;
    } cases[] = {
        {TexelFormat::kI4, 128, 4, "F7 FF"},         {TexelFormat::kI8, 192, 8, "FF 77"},
        {TexelFormat::kIA4, 192, 8, "FF 47"},        {TexelFormat::kIA8, 288, 8, "FFFF 4477"},
        {TexelFormat::kRGB565, 288, 8, "FFFF FB20"}, {TexelFormat::kRGB5A3, 288, 8, "FFFF 2F60"},
        {TexelFormat::kRGBA8, 576, 8, "FFFF 44FF"},  {TexelFormat::kRGBA8, 576, 40, "FFFF 6600"},
        {TexelFormat::kC4, 128, 4, "01 00"},         {TexelFormat::kC8, 192, 8, "00 01"},
        {TexelFormat::kC14X2, 288, 8, "0000 0001"},  {TexelFormat::kCMPR, 128, 0, "FFFF FFFF 00300000"},
    };
    // Sizes count whole tiles: kI8 has tiles of 8 by 4, so 9 by 9 texels take 2 by 3 tiles of 32
    // bytes, 192 in all. Most offsets lead to the first tile's second row; the 40 of kRGBA8 finds
    // that row's green and blue, which lie in the tile's second half.
    for (const auto& [format, size, offset, bytes] : cases) {
        SCOPED_TRACE(static_cast<int>(format));
        const Bytes tiles = EncodeTexels(image, format).tiles;
        EXPECT_EQ(tiles.size(), size);
        ExpectBytes(tiles, offset, bytes);
    }
}

TEST(TexelEncoder, CompressesBlocksInReadingOrderWithTheGreaterEndFirst) {
    Image image(8, 8, kBlack);
    image.At(4, 0) = {96, 96, 96};
    image.At(7, 0) = kWhite;
    // Offset 8 is the tile's top right block. D4 holds its first row as the indices 3, 1, 1, 0:
    // white is end 0, black is end 1, and 96 is nearest to the colour a third of the way from
    // black to white. The zeros after it are the bottom left block.
    ExpectBytes(EncodeTexels(image, TexelFormat::kCMPR).tiles, 8, "FFFF 0000 D4555555  0000 0000 00000000");
}

TEST(TextureWriter, WritesHeadersAndPalette) {
    const Bytes file = WriteTexture(Image(8, 4, {255, 0, 0}),
                                    {TexelFormat::kC8, PaletteFormat::kRGB565, WrapMode::kRepeat, WrapMode::kMirror});
    ExpectBytes(file, 0, "0020AF30 00000001 0000000C  00000014 00000038");
    ExpectBytes(file, 0x14, "0004 0008 00000009 00000060 00000001 00000002");
    ExpectBytes(file, 0x38, "0001 0000 00000001 00000080");
    ExpectBytes(file, 0x80, "F800");
    ExpectBytes(WriteTileSize(16, 300), 12, "0010 012C");

    // Seventeen different greys are one more than a four-bit index can tell apart.
    const Image greys = Image::Generate(17, 1, [](std::uint8_t x, int) { return Color{x, x, x}; });
    EXPECT_THROW(WriteTexture(greys, {TexelFormat::kC4, PaletteFormat::kIA8}), std::length_error);
}

TEST(MaterialWriter, PutsEachFieldAtItsOffset) {
    constexpr std::size_t kHeader = 16, kLayer = kHeader + 116;
    const MaterialLayer layer{"ab", LayerMode::kOpaque, {1, 2}, {0, 0, 4}, 0.5f, false};
    const Bytes file = WriteMaterials({{.layers = {layer}, .alpha = 2, .animation = 4}});
    EXPECT_EQ(file.size(), kLayer + 144);
    ExpectBytes(file, 0, "01");
    ExpectBytes(file, kHeader + 88, "00008040 00000040");
    ExpectBytes(file, kHeader + 112, "01000000");
    ExpectBytes(file, kLayer + 12, "03000000");
    ExpectBytes(file, kLayer + 44, "0000803F 00000040");
    ExpectBytes(file, kLayer + 72, "00008040");
    ExpectBytes(file, kLayer + 104, "0000003F 01000000 616200");
}

TEST(ModelWriter, WritesAClockwiseQuadWithSharedValues) {
    const Bytes file = WriteModel(WithMaterial(Quad(2, 4), 5));
    ExpectBytes(file, 0, "00000001 00000000  DEADBEEF 00000001 0000000000000000  BAADF00D 00000005 91 0006");
    // Each corner is three 16-bit indices. The triangles 0, 1, 2 and 0, 2, 3 share two corners,
    // and all six entries use normal 0.
    ExpectBytes(file, 35, "000000000000 000100000001 000200000002  000000000000 000200000002 000300000003 00");
    ExpectBytes(file, 72, "BEEFFEED 00000003  00000000 0000000C 00000004 00000000");
    ExpectBytes(file, 96, "BF800000 40000000 00000000  3F800000 40000000 00000000  3F800000 C0000000 00000000");
    ExpectBytes(file, 144, "00000001 0000000C 00000001");
    ExpectBytes(file, 176, "00000004 00000008 00000004");
}

TEST(ModelWriter, StartsANewGroupAfterTenBones) {
    Mesh mesh{std::vector<Triangle>(4)};
    std::uint8_t bone = 0;
    mesh.ForEachVertex([&](Vertex& vertex) { vertex.bone = ++bone; });
    const Bytes file = WriteModel(mesh, VertexColors::kRGBA);
    // Three triangles use nine bones. The fourth would make twelve, so it moves whole to a second
    // group, with bones 10 to 12.
    ExpectBytes(file, 0, "00000003 00000100  DEADBEEF 00000009 0001 0002");
    ExpectBytes(file, 136, "DEADBEEF 00000003 000A 000B 000C 0000  BAADF00D 00000000 93 0003");
    ExpectBytes(file, 163, "00 0000000000000000  03 0000000000000000  06 0000000000000000");
}

TEST(ModelWriter, WritesBoundsWithTheHeightThird) {
    const Bytes file = WriteBounds(BoundsOf(Transformed(Box({2, 4, 4}), Translation({0, 0, 2}))));
    // The centre, the size, and then 3, which is half the diagonal: the root of 1 + 4 + 4.
    ExpectBytes(file, 24, "00000000 00000000 00000040  00000040 00008040 00008040  00004040");
}

TEST(HierarchyWriter, ListsParentsBeforeTheirDescendants) {
    const Bytes file = WriteHierarchy({{}, {.parent = 2, .inverseBind = Translation({1, 2, 4})}, {0}, {0}});
    ExpectBytes(file, 0, "20000000 20010000 20020000 24020000 04 02");
    ExpectBytes(file, 0x120 + 64 + 48, "0000803F 00000040 00008040");
    // First each bone's parent, FF for none. Then come groups of child count, parent and children:
    // bone 0 has 2 and 3, and bone 2 has 1, which is thus reached after its parent despite its
    // lower number.
    ExpectBytes(file, 0x220, "FF 02 00 00  02 00 02 03  01 02 01");
}

TEST(AnimationWriter, WritesAllFourKindsOfKey) {
    const Quaternion turn{0.5f, -0.5f, 0.5f, -0.5f};
    const std::vector<AnimationKey> keys{
        {.frame = 5, .position = Vector3{1, 0, 0}, .rotation = Quaternion{}},
        {.frame = 6, .position = Vector3{1.2f, 0.1f, 0.1f}},
        {.frame = 6, .position = Vector3{1.1f, 0, 0}},
        {.frame = 8, .rotation = turn, .incoming = Quaternion{}},
        {.frame = 71, .position = Vector3{1.1f, 0, 800}, .rotation = turn, .precise = true},
    };
    const Bytes file = WriteAnimation({80, {{7, keys}}});
    ExpectBytes(file, 0, "0400 0300 5000 01  05 07 04 03");
    ExpectBytes(file, 11, "C5 0000803F 00000000 00000000  0000 0000 0000 FF7F  00 00 00 0F F0 00 00 00 FF");
    // A key's first byte has its kind in the top two bits and the frames since the last key in the
    // other six. These positions are differences in tenths, 13 signed bits each: 1 to 1.2 gives 2,
    // and a fall of 0.1 on all three axes gives -1 three times, hence 7FFFFFFFFF.
    ExpectBytes(file, 41, "41 0008002001  40 7FFFFFFFFF");
    ExpectBytes(file, 53, "82 0040 00C0 0040 00C0  40 60 10 18 00 00 00 00 FF  3F");
    // 800 is 8000 tenths, beyond the 4095 that 13 signed bits hold, so the precise key has it as a
    // float.
    ExpectBytes(file, 80, "0000FA45");
    // From frame 5 to 71 is 66 frames, more than the 63 that six bits hold.
    EXPECT_THROW(WriteAnimation({80, {{0, {keys[0], keys[4]}}}}), std::out_of_range);
}

TEST(ChainWriter, PutsStiffnessBeforeMass) {
    const BoneChain chain{.firstBone = 73, .kind = ChainKind::kWorldRope, .boneCount = 3, .stiffness = 2, .mass = 4};
    ExpectBytes(WriteChains({chain}), 0, "01000000 4900 0200 0300 0000 0000803F 00000040 00008040 0000803F 00007544");
}

TEST(CharacterInfoWriter, PutsTheWeightBeforeTheHeadsTurnAndTilt) {
    const Bytes file = WriteCharacterInfo({.weight = -2, .headTurnLimit = 0.5f, .headTilt = -3});
    ExpectBytes(file, 0, "FFFFFFFE 3F000000 C0400000");
    ExpectBytes(file, 12, std::string(2 * 48, '0'));
}

TEST(FontWriter, SpreadsGlyphsOverPages) {
    Font font{.cellWidth = 4, .cellHeight = 4, .kerning = -1, .baseline = 3, .spaceWidth = 2};
    font.glyphs.resize(74);
    font.glyphs[0] = {0xF123, {}, 1, 2, 3, 4, 5, true};
    font.glyphs[73].picture = Image(1, 1, kWhite);  // second page, second row, second column
    const NamedFiles files = FontFiles("fonts/f", font);
    ASSERT_EQ(files.size(), 5u);
    ExpectBytes(files[0].bytes, 0, "4A000000 01000000 4A000000 04000000 04000000 FFFFFFFF 03000000 02000000");
    ExpectBytes(files[0].bytes, 32, "23F1 0100 0000 0200 0300 0400 0000 0500 0100");
    EXPECT_EQ(files[4].name, "fonts/f1.mtl");
    // A page has 8 by 8 cells, and 73 is 64 + 8 + 1. A cell of 4 by 4 texels fills one 32-byte
    // tile, so the glyph is tile 9 of the second page.
    ExpectBytes(files[4].bytes, 96 + 9 * 32, "FFFF 00FF");
}

}  // namespace
}  // namespace tools
