#pragma once

#include <array>
#include <cstdint>

#include "engine/foundation/math/SfVector.h"
#include "engine/render/driver/SfMultiColor.h"

// The engine's general description of a light. Drawing does not read it: see StContextLight.
struct ScLightSource {
    static constexpr std::uint8_t kNoLight = 255;

    std::uint8_t type = kNoLight;
    ScPoint3d position;
    ScMultiColor firstColor;
    float firstParameter = 0;
    ScMultiColor secondColor;
    std::array<float, 4> parameters{};
};
