#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tools {

struct MatchLimits {
    std::size_t minLength = 0;  // at least 2
    std::size_t maxLength = 0;
    std::size_t maxDistance = 0;
};

// Literal bytes, then a repeat of earlier data.
struct Phrase {
    std::span<const std::uint8_t> literals;
    std::uint32_t length = 0;
    std::uint32_t distance = 0;
};

// A match of two bytes is taken only from this near, where it still saves something.
constexpr std::size_t kMaxPairDistance = 256;

// Greedy parse for the packers. The last phrase, and no other, has no match (length 0).
std::vector<Phrase> FindPhrases(std::span<const std::uint8_t> data, const MatchLimits& limits);

}  // namespace tools
