/*
 * Describes a light by plain values and declares the writer for a table of them.
 */
#pragma once

#include "engine/foundation/core/SfIdentifier.h"
#include "engine/foundation/math/SfColor.h"
#include "engine/foundation/math/SfVector.h"
#include "game/presentation/lights/GfLightTypes.h"
#include "tools/ByteWriter.h"

namespace tools {

// The defaults give a white point light that is not limited to characters.
struct Light {
    ScIdentifier id{};
    GeLightType type = GeLightType::kPoint;
    bool charactersOnly = false;
    ScVector posDir{};
    StRGBABytes color{255, 255, 255};
    float intensity = 1;
    float nearStart = 0;
    float nearEnd = 0;
    float farStart = 1000;
    float farEnd = 2000;
};

// Rows keep the order of the vector.
Bytes WriteLightsTable(const std::vector<Light>& lights);

}  // namespace tools
