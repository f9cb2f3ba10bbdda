/*
 * Splits data into literals and repeats for the packers. FindPhrases walks forward and asks the
 * Matcher at each position for the longest earlier match, taking the first it gets and jumping
 * past it. The Matcher links all positions beforehand, so a search follows one chain backwards.
 * Phrases hold views of the input, which must outlive them.
 */
#include "tools/archive/Matcher.h"

#include <algorithm>

namespace tools {
namespace {

// Chains together the positions that begin with the same two bytes, latest first.
class Matcher {
public:
    Matcher(std::span<const std::uint8_t> data, const MatchLimits& limits)
        : mData(data), mLimits(limits), mEarlier(data.size(), kNone) {
        std::vector<std::size_t> latest(1 << 16, kNone);
        for (std::size_t at = 0; at + 1 < data.size(); ++at) {
            std::size_t& chain = latest[data[at] << 8 | data[at + 1]];
            // The last byte starts no pair and keeps kNone, so no match begins there.
            mEarlier[at] = chain;
            chain = at;
        }
    }

    Phrase LongestMatch(std::size_t at) const {
        const std::uint8_t* const wanted = mData.data() + at;
        const std::size_t limit = std::min(mLimits.maxLength, mData.size() - at);
        Phrase best;
        std::size_t from = mEarlier[at];
        for (int tries = 0; tries < kMaxTries && from != kNone && best.length < limit; ++tries, from = mEarlier[from]) {
            const std::size_t distance = at - from;
            // Distances grow along the chain, so everything further on is too far as well.
            if (distance > mLimits.maxDistance) break;
            // The source may run into the bytes being matched. In "aaaa", position 1 matches 3
            // bytes at distance 1.
            const std::size_t length = std::mismatch(wanted, wanted + limit, wanted - distance).first - wanted;
            // On equal length the earlier find stays, which is the nearer one.
            if (length <= best.length || length < mLimits.minLength) continue;
            if (length == 2 && distance > kMaxPairDistance) continue;
            best.length = static_cast<std::uint32_t>(length);
            best.distance = static_cast<std::uint32_t>(distance);
        }
        return best;
    }

private:
    static constexpr std::size_t kNone = SIZE_MAX;
    static constexpr int kMaxTries = 32;

    std::span<const std::uint8_t> mData;
    MatchLimits mLimits;
    std::vector<std::size_t> mEarlier;
};

}  // namespace

std::vector<Phrase> FindPhrases(std::span<const std::uint8_t> data, const MatchLimits& limits) {
    const Matcher matcher(data, limits);
    std::vector<Phrase> phrases;
    std::size_t start = 0;
    for (std::size_t at = 0; at < data.size();) {
        Phrase phrase = matcher.LongestMatch(at);
        if (phrase.length == 0) {
            ++at;
            continue;
        }
        phrase.literals = data.subspan(start, at - start);
        phrases.push_back(phrase);
        at += phrase.length;
        start = at;
    }
    // Added even when no literals are left, so empty data still gives one phrase.
    phrases.push_back({.literals = data.subspan(start)});
    return phrases;
}

}  // namespace tools
