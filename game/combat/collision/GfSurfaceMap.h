#pragma once

#include <cstdint>
#include <optional>

#include "engine/foundation/math/SfVector.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "game/combat/collision/GfCollisionFlags.h"

// What the ground under a polygon is like, in layers: a ".bam" file.
class GcSurfaceMap {
public:
    GcSurfaceMap() = default;
    explicit GcSurfaceMap(ScByteReader& file);

    // The point is in the frame of the polygon's owner; beyond a grid it reads the nearest cell. A layer without a grid
    // gives its whole key.
    std::optional<std::int32_t> Find(const ScPoint3d& point, GeSurfaceLayer wanted) const;

private:
    struct Grid {
        ScPoint2d origin;  // x and z
        ScPoint2d cellSize;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        ScHeapVector<std::uint8_t> cells;  // a row along x for each step in z
    };

    struct Layer {
        std::uint32_t key = 0;
        std::optional<Grid> grid;
    };

    static Grid ReadGrid(ScByteReader grid);

    ScHeapVector<Layer> mLayers;
};
