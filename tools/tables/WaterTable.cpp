#include "tools/tables/WaterTable.h"

#include "tools/tables/SlbWriter.h"

namespace tools {
namespace {

// The zeros stand for two colours, an angle and padding, none of which the game uses.
void WriteWater(SlbWriter& row, const Water& water) {
    const ScWaterEntity& surface = water.surface;
    row.Vector(surface.origin).Zeros(20).Vector(surface.driftSpeed).Zeros(4);
    row.F32(surface.width).F32(surface.depth).F32(surface.repeats.x).F32(surface.repeats.y);
    row.F32(surface.scrollSpeed.x).F32(surface.scrollSpeed.y).Zeros(4);
    row.F32(surface.frequency).F32(surface.amplitude).Zeros(36);
    row.FixedText(water.texture, ScWaterEntity::kTextureNameSize);
    row.FixedText(water.slopeTexture, ScWaterEntity::kTextureNameSize);
    row.U8(surface.columns).U8(surface.rows).Zeros(6);
}

}  // namespace

Bytes WriteWaterTable(const std::vector<Water>& surfaces) { return SlbWriter().Array(surfaces, WriteWater).Finish(); }

}  // namespace tools
