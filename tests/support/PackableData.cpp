/*
 * Builds test data for the packers by alternating runs of noise with copies of earlier bytes,
 * until the size is reached.
 */
#include "tests/support/PackableData.h"

#include <algorithm>
#include <random>

tools::Bytes PackableData(std::size_t size) {
    std::mt19937 random(1);
    const auto length = [&random] {
        const std::size_t limit = random() % 64 == 0 ? 300 : 10;  // mostly short, as in real data
        return random() % limit;
    };
    // The first repeat needs a byte to copy even if no noise precedes it.
    tools::Bytes data = {0};
    while (data.size() < size) {
        for (std::size_t noise = length(); noise > 0; --noise) data.push_back(static_cast<std::uint8_t>(random()));
        const std::size_t reach = std::min<std::size_t>(data.size(), random() % 4 == 0 ? 16 : 5000);
        const std::size_t distance = 1 + random() % reach;
        // A repeat may overlap itself: at distance 1 it writes the last byte again and again.
        for (std::size_t repeat = 2 + length(); repeat > 0; --repeat) data.push_back(data[data.size() - distance]);
    }
    data.resize(size);
    return data;
}
