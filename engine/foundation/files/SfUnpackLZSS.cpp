// LZSS over a ring of the last 4096 bytes. A flag byte, low bit first, says what each of the next eight items is:
// 1 a literal byte, 0 a match of two bytes (12 bits of ring position, 4 of length).
//
// The ring holds nothing but recent output, so matches are copied from the output itself and no ring is kept.
#include <cstring>

#include "engine/foundation/files/SfPackFormats.h"
#include "engine/foundation/files/SfUnpack.h"

namespace {

constexpr unsigned kFlagsEndMark = 0x100;     // rides above the flags; alone, they are used up
constexpr unsigned kPositionHighBits = 0xF0;  // of a match's second byte; its low byte is the first
constexpr unsigned kPositionHighShift = 4;
constexpr unsigned kLengthBits = 0x0F;

// Before the first byte of output, the ring is spaces up to its start and zeros from there on.
std::uint8_t ByteAt(const std::uint8_t* output, std::ptrdiff_t index) {
    if (index >= 0) return output[index];
    return index >= -kLZSSRingStart ? ' ' : 0;
}

}  // namespace

std::optional<std::size_t> DecodeLZSS(std::span<const std::uint8_t> source, std::span<std::uint8_t> dest) {
    const std::uint8_t* in = source.data();
    const std::uint8_t* const inEnd = in + source.size();
    std::uint8_t* const out = dest.data();
    const std::ptrdiff_t capacity = std::ssize(dest);
    std::ptrdiff_t written = 0;

    while (in != inEnd) {
        for (unsigned flags = *in++ | kFlagsEndMark; flags != 1 && in != inEnd; flags >>= 1) {
            if (flags & 1) {
                if (written == capacity) return std::nullopt;
                out[written++] = *in++;
                continue;
            }
            if (inEnd - in < 2) return written;
            const std::ptrdiff_t position = in[0] | (in[1] & kPositionHighBits) << kPositionHighShift;
            const std::ptrdiff_t length = (in[1] & kLengthBits) + kLZSSMinMatch;
            in += 2;
            if (length > capacity - written) return std::nullopt;

            const std::ptrdiff_t distance = ((kLZSSRingStart + written - position - 1) & (kLZSSRingSize - 1)) + 1;
            const std::ptrdiff_t from = written - distance;
            if (from >= 0 && distance >= kLZSSMaxMatch && capacity - written >= kLZSSMaxMatch) {
                // A fixed size is far quicker to copy; what follows overwrites the excess.
                std::memcpy(out + written, out + from, kLZSSMaxMatch);
            } else {
                for (std::ptrdiff_t i = 0; i < length; ++i) out[written + i] = ByteAt(out, from + i);
            }
            written += length;
        }
    }
    return written;
}
