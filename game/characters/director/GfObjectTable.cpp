/*
 * Reads the rows that describe the kinds of object and counts the instances of each kind. A key is
 * looked up by a scan from the top, so the first match wins. The counting methods go through
 * Require, which notes a missing key in the diagnostic instead of failing. GetFirstCount and
 * GetNextCount share one cursor, so only one walk can be under way at a time.
 */
#include "game/characters/director/GfObjectTable.h"

#include <algorithm>

#include "game/characters/GfCharacter.h"

namespace {

constexpr std::size_t kRowSize = 140;

GsShadowCircle ReadShadowCircle(ScTableReader& row) {
    return {.baseRadius = row.F32(),
            .limitRadius = row.F32(),
            .radiusRate = row.F32(),
            .baseTransparency = row.U32(),
            .limitTransparency = row.U32(),
            .transparencyRate = row.F32()};
}

// The last word is room for the count.
GsObjectRow ReadObjectRow(ScTableReader& row) {
    // The order of these reads is the layout of the row, so a field cannot be moved without
    // changing the table.
    GsObjectRow object;
    object.id = row.Identifier();
    object.characterID = row.Identifier();
    object.shown = row.U32() != 0;
    for (std::uint32_t word = 0; word < GcCharacterFlags::kNumWords; ++word) object.flags.SetWord(word, row.U32());
    object.throwValue = row.S32();
    object.dropValue = row.S32();
    for (std::int32_t& value : object.vars) value = row.S32();
    object.shadow = ReadShadowCircle(row);
    return object;
}

}  // namespace

void GsObjectRow::ResetVarsAndFlags(GcCharacter& character) const {
    for (std::size_t i = 0; i < vars.size(); ++i) character.mVars[i].Reset(CreateVariant(vars[i]));
    character.mFlags = flags;
    // This must follow the assignment above, which replaces every flag the character had.
    character.SetFlag(GeCharacterFlag::kObject);
}

GcObjectTable::GcObjectTable(ScTableReader& table) : mRows(table.Array(kRowSize, ReadObjectRow)) {}

const GsObjectRow* GcObjectTable::GetData(ScIdentifier key) const {
    const auto row = std::ranges::find(mRows, key, &GsObjectRow::id);
    return row != mRows.end() ? &*row : nullptr;
}

// A missing key also gives 0, and only the diagnostic tells it from a kind without instances.
std::uint32_t GcObjectTable::GetCount(ScIdentifier key) {
    const GsObjectRow* row = Require(key);
    return row ? row->count : 0;
}

void GcObjectTable::IncCount(ScIdentifier key) {
    if (GsObjectRow* row = Require(key)) ++row->count;
}

void GcObjectTable::ClearCounts() {
    for (GsObjectRow& row : mRows) row.count = 0;
}

const GsObjectRow* GcObjectTable::GetFirstCount() {
    mCursor = 0;
    return FindCountFromCursor();
}

// With counts of 0, 2, 0 and 1 a walk returns rows 1 and 3, then null. The cursor stops at the
// end, so further calls keep returning null.
const GsObjectRow* GcObjectTable::GetNextCount() {
    if (mCursor < mRows.size()) ++mCursor;
    return FindCountFromCursor();
}

const GsObjectRow* GcObjectTable::FindCountFromCursor() {
    while (mCursor < mRows.size() && mRows[mCursor].count == 0) ++mCursor;
    return mCursor < mRows.size() ? &mRows[mCursor] : nullptr;
}

void GcObjectTable::CheckForDuplicates() {
    ScHeapMap<ScIdentifier, int> lastIndex;
    int index = 0;
    for (const GsObjectRow& row : mRows) {
        if (const auto earlier = lastIndex.find(row.id); earlier != lastIndex.end()) {
            mDiagnostic = SrFormat("Object Table Duplicate! ID = %s, item #%d and #%d", SrAsString(row.id).c_str(),
                                   earlier->second, index);
        }
        // Each row is compared with the latest one of its key: the same key at 2, 5 and 9 gives
        // the pairs 2 and 5, then 5 and 9, of which the diagnostic keeps the second.
        lastIndex[row.id] = index++;
    }
}

GsObjectRow* GcObjectTable::Require(ScIdentifier key) {
    const GsObjectRow* row = GetData(key);
    if (!row) mDiagnostic = SrFormat("Object ID not found in Global Object Table! ID = %s", SrAsString(key).c_str());
    return const_cast<GsObjectRow*>(row);
}
