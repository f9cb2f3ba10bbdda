/*
 * Packs data into an RNC container: a header with sizes and checksums, then the packed bytes.
 * PackChunks cuts the data into chunks and parses each on its own, so matches don't reach back
 * into an earlier chunk. Method 1 counts a chunk's values, writes three Huffman tables and then
 * the phrases; method 2 uses fixed codes. Both write to one MixedStream, whose bit groups run on
 * from chunk to chunk, so the order of calls on it is the format itself.
 */
#include <algorithm>
#include <array>
#include <map>

#include "tools/archive/Matcher.h"
#include "tools/archive/Packers.h"

namespace tools {
namespace {

using ByteSpan = std::span<const std::uint8_t>;

constexpr std::size_t kChunkSize = 0x3000;  // keeps every value of method 1 within its 15 bits

// Bits and whole bytes in one stream. A group of bits takes its place when its first bit is written, which is when
// the decoder will fetch it.
class MixedStream {
public:
    explicit MixedStream(RncMethod method) : mLowBitFirst(method == RncMethod::kHuffman) {}

    // The first bit of a group reserves its bytes, and later bits fill them in even after whole
    // bytes have been appended behind. Method 1 uses groups of 16 bits, low byte and low bit
    // first; the other order uses single bytes, high bit first.
    void Bit(bool bit) {
        const unsigned groupBits = mLowBitFirst ? 16 : 8;
        const unsigned index = mBitCount++ % groupBits;
        if (index == 0) {
            mGroupAt = mBytes.size();
            mBytes.resize(mGroupAt + groupBits / 8);
        }
        mBytes[mGroupAt + index / 8] |= bit << (mLowBitFirst ? index % 8 : 7 - index);
    }
    // Codes go out highest bit first under both methods, because a decoder must be able to tell
    // them apart by their first bits. Number follows the bit order of the stream instead.
    void Code(std::uint32_t bits, unsigned length) {
        while (length > 0) Bit(bits >> --length & 1);
    }
    void Number(std::uint32_t value, unsigned width) {
        if (!mLowBitFirst) return Code(value, width);
        for (unsigned i = 0; i < width; ++i) Bit(value >> i & 1);
    }
    void Byte(std::uint32_t value) { mBytes.push_back(static_cast<std::uint8_t>(value)); }
    void Append(ByteSpan bytes) { mBytes.insert(mBytes.end(), bytes.begin(), bytes.end()); }
    Bytes Take() { return std::move(mBytes); }

private:
    Bytes mBytes;
    bool mLowBitFirst = false;
    std::size_t mGroupAt = 0;
    unsigned mBitCount = 0;
};

// One table of method 1. A value's symbol is its bit width.
class HuffmanTable {
public:
    void Count(std::size_t value) { ++mCounts[std::bit_width(value)]; }

    // After all values are counted, and before any is written.
    void WriteTable(MixedStream& out) {
        ChooseLengths();
        AssignCodes();
        // Unused symbols at the end are left out. Up to 16 lengths fit the 5-bit count, and a tree
        // of 16 symbols is at most 15 deep, which fits 4 bits.
        unsigned used = kSymbols;
        while (used > 0 && mLengths[used - 1] == 0) --used;
        out.Number(used, 5);
        for (const unsigned length : std::span(mLengths).first(used)) out.Number(length, 4);
    }

    void WriteValue(MixedStream& out, std::size_t value) const {
        const auto symbol = static_cast<unsigned>(std::bit_width(value));
        out.Code(mCodes[symbol], mLengths[symbol]);
        // The symbol already implies the top bit, so just the bits below it follow. Value 5
        // (binary 101) is the code of symbol 3 and then the two bits 01; values 0 and 1 need no
        // more than their code.
        if (symbol >= 2) out.Number(static_cast<std::uint32_t>(value), symbol - 1);
    }

private:
    static constexpr unsigned kSymbols = 16;

    // Joins the two lightest trees until one is left; each join makes the codes of their symbols a bit longer.
    void ChooseLengths() {
        std::multimap<std::size_t, std::uint32_t> trees;  // weight, set of symbols
        for (unsigned symbol = 0; symbol < kSymbols; ++symbol) {
            if (mCounts[symbol] > 0) trees.emplace(mCounts[symbol], 1u << symbol);
        }
        // The added tree is an empty set of weight 0, so the join gives the real symbol a length
        // of 1 and nothing else a code. A table without any counts stays empty.
        if (trees.size() == 1) trees.emplace(0, 0);  // a lone symbol still needs a code
        while (trees.size() > 1) {
            const auto first = trees.extract(trees.begin());
            const auto second = trees.extract(trees.begin());
            const std::uint32_t symbols = first.mapped() | second.mapped();
            for (unsigned symbol = 0; symbol < kSymbols; ++symbol) mLengths[symbol] += symbols >> symbol & 1;
            trees.emplace(first.key() + second.key(), symbols);
        }
    }

    // Codes rise by length and then by symbol, so the lengths alone determine them. Lengths 1, 2,
    // 2 for symbols 0, 1, 2 give 0, 10 and 11.
    void AssignCodes() {
        std::uint32_t next = 0;
        for (unsigned length = 1; length < kSymbols; ++length, next <<= 1) {
            for (unsigned symbol = 0; symbol < kSymbols; ++symbol) {
                if (mLengths[symbol] == length) mCodes[symbol] = next++;
            }
        }
    }

    std::array<std::size_t, kSymbols> mCounts{};
    std::array<unsigned, kSymbols> mLengths{};
    std::array<std::uint32_t, kSymbols> mCodes{};
};

// The phrases are gone through twice, and both loops must treat the same values in the same way,
// or a value could lack a code. Distances and lengths are stored less their minimum, so the
// smallest becomes 0.
void WriteHuffmanChunk(MixedStream& out, ByteSpan chunk) {
    const std::vector<Phrase> phrases = FindPhrases(chunk, {kRNCMinMatch, kChunkSize, kChunkSize});
    HuffmanTable runLengths, distances, matchLengths;
    for (const Phrase& phrase : phrases) {
        runLengths.Count(phrase.literals.size());
        if (phrase.length == 0) break;
        distances.Count(phrase.distance - 1);
        matchLengths.Count(phrase.length - kRNCMinMatch);
    }
    for (HuffmanTable* table : {&runLengths, &distances, &matchLengths}) table->WriteTable(out);
    // Includes the last phrase, which has literals but no match. Matches of at least 2 bytes keep
    // a chunk of 12288 bytes to 6145 phrases.
    out.Number(static_cast<std::uint32_t>(phrases.size()), 16);
    for (const Phrase& phrase : phrases) {
        runLengths.WriteValue(out, phrase.literals.size());
        out.Append(phrase.literals);
        if (phrase.length == 0) break;
        distances.WriteValue(out, phrase.distance - 1);
        matchLengths.WriteValue(out, phrase.length - kRNCMinMatch);
    }
}

// The codes of method 2.
struct FixedCode {
    std::uint32_t bits = 0;
    unsigned length = 0;
};
constexpr FixedCode kLiteral = {0b0, 1};
constexpr FixedCode kLiteralRun = {0b10111, 5};
constexpr FixedCode kLongMatchOrChunkEnd = {0b1111, 4};
constexpr FixedCode kShortMatches[] = {{0b110, 3},   {0b1110, 4},  {0b1000, 4}, {0b1010, 4},
                                       {0b10010, 5}, {0b10011, 5}, {0b10110, 5}};  // 2 to 8 bytes
constexpr FixedCode kDistanceHighs[] = {{0b0, 1},      {0b110, 3},    {0b1000, 4},   {0b1001, 4},
                                        {0b10101, 5},  {0b10111, 5},  {0b11101, 5},  {0b11111, 5},
                                        {0b101000, 6}, {0b101001, 6}, {0b101100, 6}, {0b101101, 6},
                                        {0b111000, 6}, {0b111001, 6}, {0b111100, 6}, {0b111101, 6}};
constexpr std::size_t kLongestShortMatch = 8;
// The length byte of a long match reaches 8 + 255 = 263 bytes. Sixteen codes for the high part of
// a distance, with 256 low parts each, reach 4096.
constexpr MatchLimits kFixedCodeLimits = {kRNCMinMatch, kLongestShortMatch + 255, std::size(kDistanceHighs) << 8};

void Write(MixedStream& out, FixedCode code) { out.Code(code.bits, code.length); }

void WriteFixedLiterals(MixedStream& out, ByteSpan literals) {
    constexpr std::size_t kMinRun = 12, kRunStep = 4, kMaxSteps = 15;
    while (literals.size() >= kMinRun) {
        // Runs are 12 to 72 bytes long, in steps of 4. Thirty literals give 4 steps, a run of 28,
        // and two single literals.
        const std::size_t steps = std::min((literals.size() - kMinRun) / kRunStep, kMaxSteps);
        const std::size_t run = kMinRun + steps * kRunStep;
        Write(out, kLiteralRun);
        out.Number(static_cast<std::uint32_t>(steps), 4);
        out.Append(literals.first(run));
        literals = literals.subspan(run);
    }
    for (const std::uint8_t byte : literals) {
        Write(out, kLiteral);
        out.Byte(byte);
    }
}

void WriteFixedMatch(MixedStream& out, const Phrase& match) {
    if (match.length <= kLongestShortMatch) {
        Write(out, kShortMatches[match.length - kRNCMinMatch]);
    } else {
        Write(out, kLongMatchOrChunkEnd);
        // At least 1 here, since 0 after this code marks the end of a chunk.
        out.Byte(match.length - kLongestShortMatch);
    }
    // A two-byte match has no high part; kMaxPairDistance keeps its distance within one byte. For
    // longer ones, distance 300 is stored as 299, high part 1 and low byte 43.
    if (match.length > kRNCMinMatch) Write(out, kDistanceHighs[(match.distance - 1) >> 8]);
    out.Byte(match.distance - 1);
}

void WriteFixedChunk(MixedStream& out, ByteSpan chunk, bool moreFollow) {
    for (const Phrase& phrase : FindPhrases(chunk, kFixedCodeLimits)) {
        WriteFixedLiterals(out, phrase.literals);
        if (phrase.length > 0) WriteFixedMatch(out, phrase);
    }
    Write(out, kLongMatchOrChunkEnd);
    out.Byte(0);
    out.Bit(moreFollow);
}

Bytes PackChunks(ByteSpan data, RncMethod method) {
    // One stream serves all chunks, since a chunk may end in the middle of a bit group.
    MixedStream out(method);
    out.Number(0, kRNCUnusedLeadingBits);
    while (!data.empty()) {
        const ByteSpan chunk = data.first(std::min(data.size(), kChunkSize));
        data = data.subspan(chunk.size());
        if (method == RncMethod::kHuffman) {
            WriteHuffmanChunk(out, chunk);
        } else {
            WriteFixedChunk(out, chunk, !data.empty());
        }
    }
    return out.Take();
}

std::uint16_t Crc16(ByteSpan bytes) {
    constexpr std::uint16_t kPolynomial = 0xA001;
    std::uint16_t crc = 0;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        // Works from the low bit up, so the polynomial is in its bit-reversed form.
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? kPolynomial : 0);
    }
    return crc;
}

}  // namespace

Bytes PackRnc(ByteSpan data, RncMethod method, std::endian headerOrder) {
    const Bytes packed = method == RncMethod::kStored ? Bytes(data.begin(), data.end()) : PackChunks(data, method);
    // Rounds up, so 0x3001 bytes count as 2 chunks and empty data as 0.
    const auto chunks = static_cast<std::uint8_t>((data.size() + kChunkSize - 1) / kChunkSize);
    constexpr std::uint8_t kLeeway = 0;  // matters only to a decoder that unpacks in place

    ByteWriter out(headerOrder);
    out.Text("RNC").U8(static_cast<std::uint8_t>(method));
    out.U32(static_cast<std::uint32_t>(data.size())).U32(static_cast<std::uint32_t>(packed.size()));
    // The first checksum covers the data before packing, the second the bytes that follow the
    // header.
    out.U16(Crc16(data)).U16(Crc16(packed)).U8(kLeeway).U8(chunks);
    return out.Append(packed).Take();
}

}  // namespace tools
