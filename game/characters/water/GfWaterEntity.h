#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/foundation/math/SfVector.h"

// The shape and motion of one surface of water: a level grid in world space.
struct ScWaterEntity {
    static constexpr std::size_t kTextureNameSize = 32;

    ScPoint3d origin{};     // the corner with the least x and z
    ScVector driftSpeed{};  // of the waves, in units a second; y is not used
    float width = 0;        // along x
    float depth = 0;        // along z
    ScPoint2d repeats{};    // of the first texture, along x and z
    ScPoint2d scrollSpeed{};
    float frequency = 0;  // waves to a unit
    float amplitude = 0;
    std::uint8_t columns = 0;
    std::uint8_t rows = 0;
};
