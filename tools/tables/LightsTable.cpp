/*
 * Writes lights as rows behind a count and a pointer.
 */
#include "tools/tables/LightsTable.h"

#include "tools/tables/SlbWriter.h"

namespace tools {
namespace {

void WriteLight(SlbWriter& row, const Light& light) {
    // The flag shares one byte with the type, so both must fit in 8 bits; the cast below drops
    // anything higher.
    const auto type = static_cast<std::uint32_t>(light.type) | (light.charactersOnly ? kLightForCharactersOnly : 0);
    row.U32(light.id).Vector(light.posDir);
    row.F32(light.nearStart).F32(light.nearEnd).F32(light.farStart).F32(light.farEnd).F32(light.intensity);
    row.U8(light.color.red).U8(light.color.green).U8(light.color.blue).U8(static_cast<std::uint8_t>(type));
}

}  // namespace

Bytes WriteLightsTable(const std::vector<Light>& lights) { return SlbWriter().Array(lights, WriteLight).Finish(); }

}  // namespace tools
