/*
 * Feeds hand-made bytes to the two decoders, that of textures and that of display lists. For
 * textures, one texel of a small picture is set and read back as a colour. For lists, the x of
 * each position equals its index, so a list of x values names the vertices that formed the
 * triangles. Both parts also give damaged input and expect it to be refused or dropped without a
 * read outside the given arrays.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "platform/graphics/Mesh.h"
#include "platform/graphics/Texels.h"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAre;

// Only a view: the vector must outlive the result.
std::span<const std::byte> AsBytes(const Bytes& bytes) { return std::as_bytes(std::span(bytes)); }

TEST(Texels, EachFormatFindsItsTexelInTheTilesAndWidensIt) {
    // Texel (13, 9) of a picture of 14 x 10, which fills none of its last tiles.
    //   8 x 8 tiles: tile 3, texel 13;  8 x 4 tiles: tile 5, texel 13;  4 x 4 tiles: tile 11, texel 5.
    struct Case {
        GXTexFormat format;
        std::size_t size;
        // Offsets and values to set; the other bytes stay zero.
        std::vector<std::pair<std::size_t, std::uint8_t>> bytes;
        GXColor expected;
        GXTlutFormat tlutFormat = GXTlutFormat::kIA8;
    };
    using enum GXTexFormat;
    // Tiles take 32 bytes, except 64 in kRGBA8. Thus kI4 is read at 3 * 32 + 13 / 2 = 102, in the
    // low half as 13 is odd, and kRGB565 at 11 * 32 + 5 * 2 = 362. For kRGBA8 alpha and red are at
    // 11 * 64 + 10 = 714, green and blue 32 bytes on. Narrow channels widen by repeating their top
    // bits: five bits of 1 become 8, six bits of 32 become 130. In kCMPR the texel's two index
    // bits are bits 5 and 4 of byte 109.
    const Case cases[] = {
        {kI4, 128, {{102, 0x1A}}, {0xAA, 0xAA, 0xAA, 0xAA}},
        {kI8, 192, {{173, 0x7B}}, {0x7B, 0x7B, 0x7B, 0x7B}},
        {kIA4, 192, {{173, 0x3C}}, {0xCC, 0xCC, 0xCC, 0x33}},
        {kIA8, 384, {{362, 0x40}, {363, 0x90}}, {0x90, 0x90, 0x90, 0x40}},
        {kRGB565, 384, {{362, 0xFC}, {363, 0x01}}, {255, 130, 8, 255}},
        {kRGB5A3, 384, {{362, 0xFE}, {363, 0x01}}, {255, 132, 8, 255}},
        {kRGB5A3, 384, {{362, 0x41}, {363, 0x2F}}, {0x11, 0x22, 0xFF, 146}},
        {kRGBA8, 768, {{714, 4}, {715, 1}, {746, 2}, {747, 3}}, {1, 2, 3, 4}},
        {kC4, 128, {{102, 0x01}}, {0x1F, 0x1F, 0x1F, 0xF8}, GXTlutFormat::kIA8},
        {kC8, 192, {{173, 0x01}}, {255, 0, 255, 255}, GXTlutFormat::kRGB565},
        {kC14X2, 384, {{362, 0xC0}, {363, 0x01}}, {247, 0, 255, 255}, GXTlutFormat::kRGB5A3},
        {kC8, 192, {{173, 0x02}}, {0, 0, 0, 0}},
        // The second block of the tile. Red over blue has two mixtures; blue over red has one, and a hole.
        {kCMPR, 128, {{104, 0xF8}, {107, 0x1F}, {109, 0x10}}, {0, 0, 255, 255}},
        {kCMPR, 128, {{104, 0xF8}, {107, 0x1F}, {109, 0x20}}, {170, 0, 85, 255}},
        {kCMPR, 128, {{104, 0xF8}, {107, 0x1F}, {109, 0x30}}, {85, 0, 170, 255}},
        {kCMPR, 128, {{105, 0x1F}, {106, 0xF8}, {109, 0x20}}, {127, 0, 127, 255}},
        {kCMPR, 128, {{105, 0x1F}, {106, 0xF8}, {109, 0x30}}, {127, 0, 127, 0}},
    };
    // Two entries of two bytes. Index 1 selects 0xF81F, which each palette format reads
    // differently; index 2 lies past the end and must give transparent black.
    const Bytes tlut = {0x12, 0x34, 0xF8, 0x1F};

    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        Bytes texels(test.size);
        for (const auto& [offset, value] : test.bytes) texels[offset] = value;
        GXTexImage image{.texels = AsBytes(texels),
                         .width = 14,
                         .height = 10,
                         .format = test.format,
                         .tlut = AsBytes(tlut),
                         .tlutFormat = test.tlutFormat};
        ASSERT_TRUE(IsValid(image));
        EXPECT_EQ(DecodeTexels(image).At(13, 9), test.expected);

        // The sizes above are exact, so a single missing byte makes the image invalid.
        image.texels = image.texels.first(test.size - 1);
        EXPECT_FALSE(IsValid(image));
    }
}

TEST(Texels, SenselessHeadersAreRefused) {
    // 64 KiB exceeds what any of these sizes needs, so a refusal must come from the header and not
    // from a lack of texels.
    const Bytes plenty(1 << 16);
    const auto texels = AsBytes(plenty);
    const GXTexImage images[] = {
        {.texels = texels, .width = 0, .height = 4},
        {.texels = texels, .width = 1028, .height = 4},
        {.texels = texels, .width = 4, .height = 4, .format = GXTexFormat{7}},
        {.texels = texels, .width = 4, .height = 4, .wrapT = GXWrapMode{3}},
        {.texels = texels, .width = 4, .height = 4, .format = GXTexFormat::kC8},
        {.texels = texels,
         .width = 4,
         .height = 4,
         .format = GXTexFormat::kC8,
         .tlut = texels,
         .tlutFormat = GXTlutFormat{3}},
    };
    for (const GXTexImage& image : images) EXPECT_FALSE(GXTexObj::Create(image)) << &image - images;
}

class DisplayListDecoding : public testing::Test {
protected:
    DisplayListDecoding() {
        mInput[GXAttr::kPosition] = {GXAttrType::kIndex8, std::as_bytes(std::span(kPositions)), sizeof(Vec)};
    }

    // Takes the attributes as mInput describes them at the moment of the call, so a test changes
    // mInput first.
    Mesh Decode(const Bytes& commands) const {
        Mesh mesh;
        DecodeDisplayList(AsBytes(commands), mInput, mesh);
        return mesh;
    }

    // The position indices of the triangles' corners.
    std::vector<float> Corners(const Bytes& commands) const {
        const Mesh mesh = Welded(Decode(commands));
        std::vector<float> corners;
        // The checked at() turns a corner that refers to no vertex into an exception.
        for (const std::uint32_t corner : mesh.corners) corners.push_back(mesh.vertices.at(corner).position[0]);
        return corners;
    }

    static constexpr Vec kPositions[] = {{0}, {1}, {2}, {3}, {4}};
    VertexInput mInput{};
};

// A command is one byte for the primitive, two for the count, high byte first, then the vertices.
// Vertices that complete no primitive are dropped, like the fifth of the quads. Every second
// triangle of a strip swaps two corners (2, 1, 3) to keep the winding. Zero bytes between commands
// are skipped.
TEST_F(DisplayListDecoding, PrimitivesBecomeTrianglesOfOneWinding) {
    EXPECT_THAT(Corners({0x80, 0, 5, 0, 1, 2, 3, 4}), ElementsAre(0, 1, 2, 0, 2, 3));
    EXPECT_THAT(Corners({0x90, 0, 4, 4, 3, 2, 1}), ElementsAre(4, 3, 2));
    EXPECT_THAT(Corners({0x98, 0, 5, 0, 1, 2, 3, 4}), ElementsAre(0, 1, 2, 2, 1, 3, 2, 3, 4));
    EXPECT_THAT(Corners({0, 0, 0xA0, 0, 4, 4, 1, 2, 3, 0, 0}), ElementsAre(4, 1, 2, 4, 2, 3));
}

TEST_F(DisplayListDecoding, ReadsDirectAndIndexedAttributesInOrder) {
    const Bytes colors = {9, 9, 9, 10, 20, 30};
    mInput[GXAttr::kMatrixIndex].type = GXAttrType::kDirect;
    mInput[GXAttr::kNormal] = {GXAttrType::kIndex16, std::as_bytes(std::span(kPositions)), sizeof(Vec)};
    mInput[GXAttr::kColor0] = {GXAttrType::kIndex16, AsBytes(colors), 3};
    mInput[GXAttr::kTexCoord0].type = GXAttrType::kDirect;
    // The low bits of the command 0x92 below select vertex format 2, and with it this colour type.
    mInput.colorTypes[2] = GXColorType::kRGB8;

    // One vertex: matrix row 27, position 4, normal 3, colour 1, then two big-endian floats,
    // 0x3F800000 for 1 and 0xC0000000 for -2. Colour 1 starts at byte 3 of its array, and the
    // alpha it lacks becomes 255.
    const Mesh mesh = Decode({0x92, 0, 1, 27, 4, 0, 3, 0, 1, 0x3F, 0x80, 0, 0, 0xC0, 0, 0, 0});
    ASSERT_EQ(mesh.vertices.size(), 1u);
    EXPECT_EQ(mesh.vertices[0].matrixRow, 27);
    EXPECT_THAT(mesh.vertices[0].position, ElementsAre(4, 0, 0));
    EXPECT_THAT(mesh.vertices[0].normal, ElementsAre(3, 0, 0));
    EXPECT_THAT(mesh.vertices[0].color, ElementsAre(10, 20, 30, 255));
    EXPECT_THAT(mesh.vertices[0].texCoord, ElementsAre(1, -2));
}

// A bad index costs the whole primitive, even its sound triangle 0, 1, 2, but the next command is
// still decoded. After an unknown command nothing more is, since its length cannot be told.
TEST_F(DisplayListDecoding, DamageCostsOnlyWhatItTouches) {
    EXPECT_THAT(Corners({0x98, 0, 4, 0, 1, 2, 5, 0x90, 0, 3, 2, 3, 4}), ElementsAre(2, 3, 4)) << "index past the array";
    EXPECT_THAT(Corners({0x90, 0, 3, 2, 3, 4, 0x98, 0, 4, 0, 1, 2}), ElementsAre(2, 3, 4)) << "cut short";
    EXPECT_THAT(Corners({0x90, 0, 3, 2, 3, 4, 0x61, 0x90, 0, 3, 0, 1, 2}), ElementsAre(2, 3, 4)) << "unknown command";

    mInput[GXAttr::kMatrixIndex].type = GXAttrType::kDirect;
    // Row 30 follows the last matrix, which starts at row 27.
    EXPECT_THAT(Corners({0x90, 0, 3, 0, 0, 30, 1, 0, 2}), ElementsAre()) << "matrix past the palette";
}

TEST_F(DisplayListDecoding, NoiseStaysInsideTheListAndItsArrays) {
    // Chiefly real commands and small numbers, so that many lists get past their first bytes;
    // plain random bytes would mostly stop at once.
    const Bytes alphabet = {0, 0, 0, 1, 3, 4, 5, 0x80, 0x91, 0x98, 0xA7, 0xFF};
    // Seeded by default, so every run makes the same lists and a failure can be repeated.
    std::mt19937 random;
    for (int round = 0; round < 2000; ++round) {
        Bytes commands(random() % 40);
        for (std::uint8_t& byte : commands) byte = alphabet[random() % alphabet.size()];
        for (const float corner : Corners(commands)) ASSERT_LE(corner, 4);
    }
}

}  // namespace
}  // namespace platform
