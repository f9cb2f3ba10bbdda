/*
 * Feeds hand-made and damaged packed data to the LZSS and RNC decoders. Two wrappers give each
 * decoder an output buffer of exactly the stated size, so room is a limit that the tests can set.
 * Literal streams pin down the format, and the packers supply real data that is then cut short or
 * altered.
 */
#include <gtest/gtest.h>

#include "engine/foundation/files/SfUnpack.h"
#include "tests/support/Damage.h"
#include "tests/support/PackableData.h"
#include "tools/archive/Packers.h"

namespace {

using namespace std::string_literals;
using tools::Bytes;

std::optional<std::string> Lzss(const Bytes& packed, std::size_t capacity) {
    Bytes out(capacity);
    const auto size = DecodeLZSS(packed, out);
    if (!size) return std::nullopt;
    return std::string(out.begin(), out.begin() + *size);
}

// The header comes to 18 bytes, 3 + 1 + 4 + 10, in the byte order that Rnc() asks for.
Bytes Container(std::uint8_t method, std::uint32_t size, const Bytes& packed) {
    return tools::ByteWriter(std::endian::little).Text("RNC").U8(method).U32(size).Zeros(10).Append(packed).Take();
}

SeRNCResult Rnc(const Bytes& container, std::size_t size) {
    Bytes out(size);
    return UnpackRNC(container, out, std::endian::little);
}

TEST(Unpack, LzssStartsFromItsPresetRingAndEndsWithItsSource) {
    EXPECT_EQ(Lzss({0xFF, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}, 8), "abcdefgh");
    // A clear flag bit means a match, whose length is the low four bits of its second byte plus 3:
    // 1 + 3 gives four spaces.
    EXPECT_EQ(Lzss({0x00, 0x00, 0x01}, 64), "    ");
    EXPECT_EQ(Lzss({0x00, 0xFE, 0xF1}, 64), "\0\0  "s);         // positions 4094, 4095, 0, 1
    EXPECT_EQ(Lzss({0x01, 'x', 0xED, 0xF1}, 64), "x x x");      // from 4077 on, into its own output
    EXPECT_EQ(Lzss({0x01, 'x', 0xEE}, 64), "x");                // half a match
    EXPECT_EQ(Lzss({0x03, 'x', 'y'}, 1), std::nullopt);         // no room for a literal
    EXPECT_EQ(Lzss({0x01, 'x', 0xEE, 0xF0}, 3), std::nullopt);  // nor for a match
}

TEST(Unpack, RncTellsWhatIsWrong) {
    EXPECT_EQ(Rnc({'R', 'N', 'X', 0}, 0), SeRNCResult::kNotRNC);
    EXPECT_EQ(Rnc(Container(3, 1, {0}), 1), SeRNCResult::kUnknownMethod);

    const std::pair<const char*, Bytes> damaged[] = {
        {"another size", Container(0, 3, {1, 2, 3})},
        {"stored bytes missing", Container(0, 2, {1})},
        {"nothing but empty chunks", Container(1, 2, Bytes(64, 0))},
        {"17 symbols", Container(1, 2, {17 << 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"a run from an empty table", Container(1, 2, {0, 0, 0x02, 0, 0, 0, 'a', 'b'})},
        {"a match before the start", Container(2, 2, {0b00'110'000, 0})},
        {"a run past the end", Container(2, 2, {0b00'10111'0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
    };
    for (const auto& [fault, container] : damaged) EXPECT_EQ(Rnc(container, 2), SeRNCResult::kDamaged) << fault;
}

TEST(Unpack, DamagedDataStaysInsideItsBuffers) {
    const Bytes data = PackableData(1500);
    // The result is dropped, as a damaged stream may still decode: half a match, above, counts as
    // a plain end.
    for (const Bytes& packed : DamagedCopies(tools::PackLzss(data))) Lzss(packed, data.size());

    for (const auto method : {tools::RncMethod::kStored, tools::RncMethod::kHuffman, tools::RncMethod::kFixedCodes}) {
        const Bytes packed = tools::PackRnc(data, method, std::endian::little);
        // A cut container must be refused, whatever the method; an altered one only has to stay
        // within its buffers.
        for (const Bytes& cut : CutCopies(packed)) EXPECT_NE(Rnc(cut, data.size()), SeRNCResult::kOk);
        for (const Bytes& flipped : FlippedCopies(packed, 1000)) Rnc(flipped, data.size());
    }
}

}  // namespace
