/*
 * Makes damaged copies of a file in two ways, by cutting it short and by flipping bits, and
 * DamagedCopies joins the two lists, cuts first. The fixed seed makes a failure repeatable.
 */
#include "tests/support/Damage.h"

#include <algorithm>
#include <random>

namespace {

constexpr std::uint32_t kSeed = 1;
constexpr std::size_t kEdgeSize = 128;

// Half the picks fall anywhere, a quarter in the first 128 bytes and a quarter in the last. `size`
// must not be 0, as it is a divisor.
std::size_t PickByte(std::mt19937& random, std::size_t size) {
    if (random() % 2) return random() % size;
    const std::size_t fromEdge = random() % std::min(size, kEdgeSize);
    return random() % 2 ? fromEdge : size - 1 - fromEdge;
}

}  // namespace

std::vector<tools::Bytes> CutCopies(std::span<const std::uint8_t> file, std::size_t count) {
    count = std::min(count, file.size());
    std::vector<tools::Bytes> copies;
    // For 1000 bytes and 64 copies the lengths are 0, 15, 31 and so on up to 984, never the whole
    // file.
    for (std::size_t i = 0; i < count; ++i) copies.emplace_back(file.data(), file.data() + i * file.size() / count);
    return copies;
}

std::vector<tools::Bytes> FlippedCopies(std::span<const std::uint8_t> file, std::size_t count) {
    std::mt19937 random(kSeed);
    std::vector<tools::Bytes> copies(file.empty() ? 0 : count, tools::Bytes(file.begin(), file.end()));
    for (tools::Bytes& copy : copies) {
        for (auto flips = 1 + random() % 3; flips > 0; --flips) {
            const std::size_t at = PickByte(random, copy.size());
            copy[at] ^= 1 << random() % 8;
        }
    }
    return copies;
}

std::vector<tools::Bytes> DamagedCopies(std::span<const std::uint8_t> file) {
    std::vector<tools::Bytes> copies = CutCopies(file);
    std::ranges::move(FlippedCopies(file), std::back_inserter(copies));
    return copies;
}
