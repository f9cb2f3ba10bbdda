#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/foundation/math/SfColor.h"
#include "engine/foundation/math/SfVector.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "platform/GXGeometry.h"

// The display lists that are drawn with one filling of the matrix palette.
struct StStripGroup {
    struct List {
        std::uint8_t material = 0;
        GXDisplayList commands{};
    };

    ScHeapVector<std::uint16_t> bones{};  // the bone in each slot of the palette
    ScHeapVector<List> lists{};
};

struct StModelGeometry {
    bool skinned = false;  // every vertex names a slot of the palette
    bool hasColorAlpha = false;
    ScHeapVector<StStripGroup> groups{};

    // Vertices hold a 16-bit index for each of these that is not empty.
    ScHeapVector<ScPoint3d> positions{};
    ScHeapVector<ScVector> normals{};
    ScHeapVector<StRGBABytes> colors{};
    ScHeapVector<ScPoint2d> texCoords{};
};

// With y up, unlike the model's vertices.
struct StBoundingInfo {
    ScPoint3d minimum{};
    ScPoint3d maximum{};
    ScPoint3d centre{};
    ScVector size{};  // width, height, length
    float radius = 0;
};

// NAME.mdl and NAME.bbb. Nothing if the file is missing or damaged.
std::optional<StModelGeometry> SrLoadModelFile(std::string_view name);
std::optional<StBoundingInfo> SrLoadBoundsFile(std::string_view name);
