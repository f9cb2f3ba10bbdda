/*
 * Reads a table of water surfaces, one fixed-size record to a row, and corrects the rows of the
 * arenas it knows by file name. The constructor fills mRows, and FitToArena then changes them in
 * place, so a surface copied out before that call keeps its stored size and height.
 */
#include "game/characters/water/GfWaterSlk.h"

#include <algorithm>

namespace {

constexpr std::size_t kRowSize = 192;

ScWaterSlk::Row ReadRow(ScTableReader& row) {
    constexpr std::size_t kColorSize = 20;        // padding and a colour, which is not drawn
    constexpr std::size_t kSecondColorSize = 36;  // nor is this one

    ScWaterSlk::Row result;
    ScWaterEntity& surface = result.surface;
    surface.origin = row.Vector();
    row.Skip(kColorSize);
    surface.driftSpeed = row.Vector();
    row.Skip(sizeof(float));
    surface.width = row.F32();
    surface.depth = row.F32();
    // Braces evaluate their values from left to right, so the two reads keep the order of the
    // record.
    surface.repeats = {row.F32(), row.F32()};
    surface.scrollSpeed = {row.F32(), row.F32()};
    row.Skip(sizeof(float));  // an angle, by which nothing turns
    surface.frequency = row.F32();
    surface.amplitude = row.F32();
    row.Skip(kSecondColorSize);
    result.textureA = row.FixedText(ScWaterEntity::kTextureNameSize);
    result.textureB = row.FixedText(ScWaterEntity::kTextureNameSize);
    surface.columns = row.U8();
    surface.rows = row.U8();
    return result;
}

struct GsWaterFix {
    std::string_view file;
    std::size_t numRows = 1;  // from the first
    float stretch = 1;
    float drop = 0;
};

constexpr GsWaterFix kFixes[] = {
    {.file = "water_fort.slb", .numRows = 2, .stretch = 1.1f},
    {.file = "water_ship.slb", .stretch = 1.04f},
    {.file = "water_lake.slb", .drop = 25},
};

}  // namespace

ScWaterSlk::ScWaterSlk(ScTableReader& table) : mRows(table.Array(kRowSize, ReadRow)) {}

void ScWaterSlk::FitToArena(std::string_view path) {
    for (const GsWaterFix& fix : kFixes) {
        if (path.find(fix.file) == std::string_view::npos) continue;
        for (Row& row : std::span(mRows).first(std::min(fix.numRows, mRows.size()))) {
            // The origin stays put, so a stretch of 1.1 takes a width of 100 to 110 towards
            // greater x alone. A second call would stretch it again.
            row.surface.width *= fix.stretch;
            row.surface.depth *= fix.stretch;
            row.surface.origin.y -= fix.drop;
        }
    }
}
