/*
 * Turns object kinds, placements and named positions into three tables, each a count and a pointer
 * to rows. The order of the calls in a row function is the layout of the row, so a field moved
 * there moves in the file.
 */
#include "tools/tables/ArenaTables.h"

#include "tools/tables/SlbWriter.h"

namespace tools {
namespace {

// After its header, an object table keeps room for a cursor and a diagnostic.
constexpr std::size_t kScratchSize = 4 + 72;

void WriteObjectKind(SlbWriter& row, const ObjectKind& kind) {
    row.U32(kind.id).U32(kind.characterID).U32(kind.shown);
    // The flag words and the vars have counts fixed by their types, so they are written without a
    // count.
    for (std::uint32_t word = 0; word < GcCharacterFlags::kNumWords; ++word) row.U32(kind.flags.GetWord(word));
    row.S32(kind.throwValue).S32(kind.dropValue);
    for (std::int32_t value : kind.vars) row.S32(value);

    const GsShadowCircle& shadow = kind.shadow;
    row.F32(shadow.baseRadius).F32(shadow.limitRadius).F32(shadow.radiusRate);
    row.U32(shadow.baseTransparency).U32(shadow.limitTransparency).F32(shadow.transparencyRate);
    row.U32(0);  // the count of instances
}

void WritePlacement(SlbWriter& row, const Placement& placement) {
    row.U32(placement.object).Vector(placement.position);
    row.F32(placement.pitch).F32(placement.yaw).F32(placement.roll).U32(placement.tier);
}

void WritePosition(SlbWriter& row, const NamedPosition& place) {
    row.U32(place.id).Vector(place.position).F32(place.orientation);
}

}  // namespace

Bytes WriteObjectTable(const std::vector<ObjectKind>& kinds) {
    // Array puts the rows in a writer of their own, so these zeros directly follow the 8-byte
    // header and the rows come after them.
    return SlbWriter().Array(kinds, WriteObjectKind).Zeros(kScratchSize).Finish();
}

Bytes WriteArenaTable(const std::vector<Placement>& placements) {
    return SlbWriter().Array(placements, WritePlacement).Finish();
}

Bytes WritePositionTable(const std::vector<NamedPosition>& positions) {
    return SlbWriter().Array(positions, WritePosition).Finish();
}

}  // namespace tools
