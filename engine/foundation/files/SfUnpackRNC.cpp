// RNC ProPack. In both packing methods, groups of bits and whole bytes share one input stream: a group is fetched at
// the moment when its first bit is needed.
#include <algorithm>
#include <array>

#include "engine/foundation/core/SfByteReader.h"
#include "engine/foundation/files/SfPackFormats.h"
#include "engine/foundation/files/SfUnpack.h"

namespace {

constexpr std::array<std::uint8_t, 3> kSignature = {'R', 'N', 'C'};
constexpr std::size_t kHeaderSize = 18;

// The input and output of one unpacking. A step outside either fails it for good.
class ScStreams {
public:
    ScStreams(std::span<const std::uint8_t> input, std::span<std::uint8_t> output) : mInput(input), mOutput(output) {}

    bool Failed() const { return mFailed; }
    void Fail() { mFailed = true; }
    bool WantsMore() const { return !mFailed && mWritten < mOutput.size(); }
    bool HasInput() const { return !mInput.empty(); }

    // Zero beyond the end, which is no failure.
    std::uint32_t PeekByte(std::size_t ahead) const { return ahead < mInput.size() ? mInput[ahead] : 0; }

    std::uint32_t ReadByte() {
        if (mInput.empty()) {
            Fail();
            return 0;
        }
        const std::uint8_t byte = mInput.front();
        mInput = mInput.subspan(1);
        return byte;
    }

    void CopyLiterals(std::size_t count) {
        if (count > mInput.size() || count > mOutput.size() - mWritten) return Fail();
        std::copy_n(mInput.data(), count, mOutput.data() + mWritten);
        mInput = mInput.subspan(count);
        mWritten += count;
    }

    // Byte by byte, so that a match longer than its distance repeats itself.
    void CopyMatch(std::size_t distance, std::size_t length) {
        if (distance > mWritten || length > mOutput.size() - mWritten) return Fail();
        for (; length > 0; --length, ++mWritten) mOutput[mWritten] = mOutput[mWritten - distance];
    }

private:
    std::span<const std::uint8_t> mInput;
    std::span<std::uint8_t> mOutput;
    std::size_t mWritten = 0;
    bool mFailed = false;
};

constexpr std::uint32_t LowBits(std::uint32_t value, unsigned count) { return value & ((1u << count) - 1); }

std::uint32_t SwapBits(std::uint32_t value, unsigned count) {
    std::uint32_t swapped = 0;
    for (; count > 0; --count, value >>= 1) swapped = swapped << 1 | (value & 1);
    return swapped;
}

// Method 1: chunks of literal runs and matches, each chunk with three Huffman tables of its own. Bits come in
// little-endian 16-bit groups, low bit first.
class ScMethod1 {
public:
    explicit ScMethod1(ScStreams& streams) : mStreams(streams) {}

    void Unpack() {
        InputBits(kRNCUnusedLeadingBits);
        while (mStreams.WantsMore()) UnpackChunk();
    }

private:
    static constexpr unsigned kSymbolCountBits = 5;
    static constexpr unsigned kCodeLengthBits = 4;
    static constexpr unsigned kMaxCodeLength = 15;
    static constexpr unsigned kRunCountBits = 16;

    struct StCode {
        std::uint32_t bits = 0;
        unsigned length = 0;  // 0: the symbol does not occur
    };
    using HuffmanTable = std::array<StCode, 16>;

    void UnpackChunk() {
        const HuffmanTable runLengths = InputHuffmanTable();
        const HuffmanTable distances = InputHuffmanTable();
        const HuffmanTable matchLengths = InputHuffmanTable();
        for (std::uint32_t runs = InputBits(kRunCountBits); runs > 0 && !mStreams.Failed(); --runs) {
            mStreams.CopyLiterals(InputValue(runLengths));
            if (runs == 1) break;
            const std::uint32_t distance = InputValue(distances) + 1;
            mStreams.CopyMatch(distance, InputValue(matchLengths) + kRNCMinMatch);
        }
    }

    HuffmanTable InputHuffmanTable() {
        HuffmanTable table;
        const std::uint32_t count = InputBits(kSymbolCountBits);
        if (count > table.size()) {
            mStreams.Fail();
            return table;
        }
        for (StCode& code : std::span(table).first(count)) code.length = InputBits(kCodeLengthBits);
        MakeHuffmanCodes(table);
        return table;
    }

    static void MakeHuffmanCodes(HuffmanTable& table) {
        std::uint32_t next = 0;
        for (unsigned length = 1; length <= kMaxCodeLength; ++length, next <<= 1) {
            for (StCode& code : table) {
                if (code.length == length) code.bits = SwapBits(next++, length);
            }
        }
    }

    // A symbol is the bit width of its value; the bits below the top one follow it.
    std::uint32_t InputValue(const HuffmanTable& table) {
        const std::uint32_t ahead = mBits | (mStreams.PeekByte(0) | mStreams.PeekByte(1) << 8) << mBitCount;
        for (unsigned symbol = 0; symbol < table.size(); ++symbol) {
            const StCode& code = table[symbol];
            if (code.length == 0 || LowBits(ahead, code.length) != code.bits) continue;
            InputBits(code.length);
            return symbol < 2 ? symbol : 1u << (symbol - 1) | InputBits(symbol - 1);
        }
        mStreams.Fail();
        return 0;
    }

    std::uint32_t InputBits(unsigned count) {
        while (mBitCount < count) {
            FetchByte();
            if (mStreams.HasInput()) FetchByte();  // the last group may lack a half that is never used
        }
        const std::uint32_t value = LowBits(mBits, count);
        mBits >>= count;
        mBitCount -= count;
        return value;
    }

    void FetchByte() {
        mBits |= mStreams.ReadByte() << mBitCount;
        mBitCount += 8;
    }

    ScStreams& mStreams;
    std::uint32_t mBits = 0;
    unsigned mBitCount = 0;
};

// Method 2: fixed codes. Bits come in groups of one byte, high bit first.
class ScMethod2 {
public:
    explicit ScMethod2(ScStreams& streams) : mStreams(streams) {}

    void Unpack() {
        InputBits(kRNCUnusedLeadingBits);
        while (mStreams.WantsMore()) {
            if (!InputBit()) {  // 0
                mStreams.CopyLiterals(1);
            } else if (!InputBit()) {  // 10
                UnpackMediumMatchOrRun();
            } else if (!InputBit()) {  // 110
                mStreams.CopyMatch(mStreams.ReadByte() + 1, 2);
            } else if (!InputBit()) {  // 1110
                mStreams.CopyMatch(InputDistance(), 3);
            } else {  // 1111
                UnpackLongMatchOrChunkEnd();
            }
        }
    }

private:
    static constexpr std::uint32_t kLiteralRunMark = 9;  // in place of a medium length
    static constexpr std::uint32_t kMinLiteralRun = 12;
    static constexpr std::uint32_t kLiteralRunStep = 4;
    static constexpr unsigned kLiteralRunBits = 4;
    static constexpr std::uint32_t kLongMatchBase = 8;

    void UnpackMediumMatchOrRun() {
        const std::uint32_t length = InputMediumLength();
        if (length == kLiteralRunMark) {
            mStreams.CopyLiterals(kMinLiteralRun + InputBits(kLiteralRunBits) * kLiteralRunStep);
        } else {
            mStreams.CopyMatch(InputDistance(), length);
        }
    }

    void UnpackLongMatchOrChunkEnd() {
        const std::uint32_t extra = mStreams.ReadByte();
        if (extra == 0) {
            InputBit();  // whether another chunk follows, which the unpacked size tells as well
        } else {
            mStreams.CopyMatch(InputDistance(), kLongMatchBase + extra);
        }
    }

    // a0 is 4 + a, a1b is 6 + ab.
    std::uint32_t InputMediumLength() {
        const std::uint32_t first = InputBit();
        return InputBit() ? 6 + (first << 1 | InputBit()) : 4 + first;
    }

    std::uint32_t InputDistance() {
        const std::uint32_t high = InputDistanceHigh();
        return (high << 8 | mStreams.ReadByte()) + 1;
    }

    // 0 is 0, 110 is 1, 100a is 2 + a, 1a1b1 is 4 + ab, 1a1b0c is 8 + abc.
    std::uint32_t InputDistanceHigh() {
        if (!InputBit()) return 0;
        const std::uint32_t first = InputBit();
        if (!InputBit()) return first ? 1 : 2 + InputBit();
        const std::uint32_t high = 4 + (first << 1 | InputBit());
        return InputBit() ? high : high << 1 | InputBit();
    }

    std::uint32_t InputBit() {
        if (mBitCount == 0) {
            mBits = mStreams.ReadByte();
            mBitCount = 8;
        }
        return mBits >> --mBitCount & 1;
    }

    std::uint32_t InputBits(unsigned count) {
        std::uint32_t value = 0;
        for (; count > 0; --count) value = value << 1 | InputBit();
        return value;
    }

    ScStreams& mStreams;
    std::uint32_t mBits = 0;
    unsigned mBitCount = 0;
};

}  // namespace

SeRNCResult UnpackRNC(std::span<const std::uint8_t> source, std::span<std::uint8_t> dest, std::endian sizeOrder) {
    ScByteReader header(source, sizeOrder);
    if (!std::ranges::equal(header.Bytes(kSignature.size()), kSignature)) return SeRNCResult::kNotRNC;
    const auto method = static_cast<SeRNCMethod>(header.U8());
    if (method > SeRNCMethod::kFixedCodes) return SeRNCResult::kUnknownMethod;
    const std::uint32_t unpackedSize = header.U32();
    if (source.size() < kHeaderSize || unpackedSize != dest.size()) return SeRNCResult::kDamaged;
    if (dest.empty()) return SeRNCResult::kOk;

    ScStreams streams(source.subspan(kHeaderSize), dest);
    switch (method) {
    case SeRNCMethod::kStored: streams.CopyLiterals(dest.size()); break;
    case SeRNCMethod::kHuffman: ScMethod1(streams).Unpack(); break;
    case SeRNCMethod::kFixedCodes: ScMethod2(streams).Unpack(); break;
    }
    return streams.Failed() ? SeRNCResult::kDamaged : SeRNCResult::kOk;
}
