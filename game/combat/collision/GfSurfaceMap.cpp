/*
 * Looks up a surface value for a point in the world. The constructor reads a small table of
 * layers, each with a key and possibly a grid of byte cells. Find picks the first layer whose key
 * has the wanted top byte, then answers with the cell under the point, or with the whole key if
 * the layer has no grid.
 */
#include "game/combat/collision/GfSurfaceMap.h"

#include <algorithm>

#include "engine/foundation/core/SfByteReader.h"
#include "engine/foundation/core/SfNumeric.h"

namespace {

constexpr std::uint32_t kMaxLayers = 4;  // a file that claims more has none
constexpr std::uint32_t kLayerMask = 0xFF000000;

// Beyond the far end the last cell answers: of 10 cells of size 2, distance 24 gives 12, cut to 9.
// The count must not be 0, or the subtraction wraps.
std::size_t NearestCell(float distance, float cellSize, std::uint32_t numCells) {
    return std::min(SrToUInt32(distance / cellSize), numCells - 1);
}

}  // namespace

GcSurfaceMap::GcSurfaceMap(ScByteReader& file) {
    const std::uint32_t count = file.U32();
    if (count > kMaxLayers) return;

    mLayers.resize(count);
    for (Layer& layer : mLayers) {
        layer.key = file.U32();
        const bool hasGrid = file.U32() != 0;
        const std::uint32_t gridOffset = file.U32();
        // Without an offset the grid stays unset and Find returns the key; an offset without a
        // grid stores an empty one, for which Find returns nothing.
        if (gridOffset != 0) layer.grid = hasGrid ? ReadGrid(file.At(gridOffset)) : Grid{};
    }
}

GcSurfaceMap::Grid GcSurfaceMap::ReadGrid(ScByteReader grid) {
    const ScPoint2d origin{grid.F32(), grid.F32()};
    const ScPoint2d cellSize{grid.F32(), grid.F32()};
    const std::uint32_t width = grid.U32();
    const std::uint32_t height = grid.U32();
    // Multiplied in 64 bits, as two 32-bit sizes could overflow.
    const auto cells = grid.Bytes(std::uint64_t{width} * height);
    return {origin, cellSize, width, height, {cells.begin(), cells.end()}};
}

std::optional<std::int32_t> GcSurfaceMap::Find(const ScPoint3d& point, GeSurfaceLayer wanted) const {
    const auto layer =
        std::ranges::find(mLayers, wanted, [](const Layer& each) { return GeSurfaceLayer{each.key & kLayerMask}; });
    if (layer == mLayers.end()) return std::nullopt;
    if (!layer->grid) return static_cast<std::int32_t>(layer->key);

    const Grid& grid = *layer->grid;
    if (grid.cells.empty() || grid.cellSize.x == 0 || grid.cellSize.y == 0) return std::nullopt;
    const std::size_t column = NearestCell(point.x - grid.origin.x, grid.cellSize.x, grid.width);
    const std::size_t row = NearestCell(point.z - grid.origin.y, grid.cellSize.y, grid.height);
    return grid.cells[row * grid.width + column];
}
