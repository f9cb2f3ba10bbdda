/*
 * Packs data into groups of up to eight items, each group led by a flag byte, lowest bit first,
 * where 1 marks a literal byte and 0 a two-byte match.
 */
#include "engine/foundation/files/SfPackFormats.h"
#include "tools/archive/Matcher.h"
#include "tools/archive/Packers.h"

namespace tools {

Bytes PackLzss(std::span<const std::uint8_t> data) {
    Bytes packed;
    std::size_t flagsAt = 0;
    std::size_t items = 0;
    const auto beginItem = [&](bool literal) {
        const std::size_t bit = items++ % 8;
        if (bit == 0) {
            flagsAt = packed.size();
            packed.push_back(0);
        }
        packed[flagsAt] |= literal << bit;
    };

    std::size_t done = 0;
    for (const Phrase& phrase : FindPhrases(data, {kLZSSMinMatch, kLZSSMaxMatch, kLZSSRingStart})) {
        for (const std::uint8_t byte : phrase.literals) {
            beginItem(true);
            packed.push_back(byte);
        }
        if (phrase.length == 0) break;
        done += phrase.literals.size();
        // A match is stored as a place in the ring, not as a distance, so `done` must already
        // include the phrase's literals. Place 0x123 with a length 2 over the minimum becomes
        // 0x23, 0x12.
        const std::size_t position = (kLZSSRingStart + done - phrase.distance) % kLZSSRingSize;
        beginItem(false);
        packed.push_back(static_cast<std::uint8_t>(position));
        packed.push_back(static_cast<std::uint8_t>(position >> 8 << 4 | (phrase.length - kLZSSMinMatch)));
        done += phrase.length;
    }
    return packed;
}

}  // namespace tools
