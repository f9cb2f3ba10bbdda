#pragma once

#include <cstdint>

// How a circle shadow changes with its character's height: from the base, on the floor, towards the limit, by the rate
// for each unit of height.
struct GsShadowCircle {
    float baseRadius = 50;
    float limitRadius = 100;
    float radiusRate = 0.2f;
    std::uint32_t baseTransparency = 0;
    std::uint32_t limitTransparency = 255;
    float transparencyRate = 0.4f;
};
