#pragma once

#include <optional>
#include <string_view>

#include "engine/foundation/math/SfVector.h"
#include "engine/foundation/memory/SfAllocator.h"

struct StMaterialLayer {
    ScHeapString texture{};  // its name, folder included
    bool hasAlpha = false;

    // Up to 1: textures a second. Above 1: frames between steps, plus a thousandth for each texel of a step.
    ScPoint2d scrollSpeed{};

    ScVector offset{};  // of the quad, when the material draws itself

    // These two count in the reflection pass only.
    float alpha = 1;
    bool additive = false;
};

struct StMaterialRecord {
    ScHeapVector<StMaterialLayer> layers{};
    float alpha = 1;
    bool animated = false;
};

// The materials of NAME.tng, in order. Nothing if the file is missing or damaged.
std::optional<ScHeapVector<StMaterialRecord>> SrLoadMaterialFile(std::string_view name);
