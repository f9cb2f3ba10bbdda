/*
 * Loads tables of named places and lets scripts query them. GcPositionSLK holds the rows and finds
 * one by its id; GcPositionFile wraps such a table for the script and turns a missing table or row
 * into zeros.
 */
#include "game/characters/director/GfPositionSLK.h"

#include <algorithm>

#include "engine/script/SfOSIClass.h"
#include "game/shell/GfScriptClasses.h"

namespace {

constexpr std::size_t kRowSize = 20;

GsNamedPosition ReadPosition(ScTableReader& row) {
    // Braced initialisers run from left to right, so the fields are read in the order of the row.
    return {.id = row.Identifier(), .position = row.Vector(), .orientation = row.F32()};
}

ScAutoRefPtr<GcPositionFile> OSIGcPositionFileCreate(std::string_view name) { return SrNew<GcPositionFile>(name); }

}  // namespace

GcPositionSLK::GcPositionSLK(ScTableReader& table) : mRows(table.Array(kRowSize, ReadPosition)) {}

const GsNamedPosition* GcPositionSLK::Find(ScIdentifier id) const {
    const auto row = std::ranges::find(mRows, id, &GsNamedPosition::id);
    return row != mRows.end() ? &*row : nullptr;
}

GcPositionFile::GcPositionFile(std::string_view name) : mTable(GcPositionSLK::GetSLKFile(name)) {}

// The origin may also be a real place, so a script that must know the difference asks
// PositionIdExist.
ScPoint3d GcPositionFile::GetPosition(ScIdentifier id) const {
    const GsNamedPosition* row = Find(id);
    return row ? row->position : kZeroPoint3d;
}

float GcPositionFile::GetOrientation(ScIdentifier id) const {
    const GsNamedPosition* row = Find(id);
    return row ? row->orientation : 0;
}

float GcPositionFile::PositionIdExist(ScIdentifier id) const { return Find(id) ? 1 : 0; }

void GrRegisterPositionFile() {
    ScOSIClass<GcPositionFile>("GcPositionFile")
        .Function<&OSIGcPositionFileCreate>("Create")
        .Function<&GcPositionFile::IsNULL>("IsNULL")
        .Components<&GcPositionFile::GetPosition>("GetPositionX", "GetPositionY", "GetPositionZ")
        .Function<&GcPositionFile::GetOrientation>("GetOrientation")
        .Function<&GcPositionFile::PositionIdExist>("PositionIdExist");
}
