/*
 * Reads the rows of an arena's lights table and finds one by its identifier.
 */
#include "game/presentation/lights/GfLightsSLK.h"

#include <algorithm>

namespace {

constexpr std::size_t kRowSize = 40;

GsLightInfo ReadLight(ScTableReader& row) {
    // Braced initialisers run from left to right, so the order of these fields is the order in
    // which the row is read.
    return {.id = row.Identifier(),
            .posDir = row.Vector(),
            .nearAttenStart = row.F32(),
            .nearAttenEnd = row.F32(),
            .farAttenStart = row.F32(),
            .farAttenEnd = row.F32(),
            .intensity = row.F32(),
            .red = row.U8(),
            .green = row.U8(),
            .blue = row.U8(),
            .type = row.U8()};
}

}  // namespace

GcLightsSLK::GcLightsSLK(ScTableReader& table) : mRows(table.Array(kRowSize, ReadLight)) {}

const GsLightInfo* GcLightsSLK::GetLightInfo(ScIdentifier id) const {
    // The pointer leads into mRows, so it lasts only as long as the table.
    const auto row = std::ranges::find(mRows, id, &GsLightInfo::id);
    return row != mRows.end() ? &*row : nullptr;
}
