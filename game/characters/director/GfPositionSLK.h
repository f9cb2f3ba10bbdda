#pragma once

#include <string_view>

#include "engine/foundation/tables/SfSLKManager.h"

struct GsNamedPosition {
    ScIdentifier id;
    ScPoint3d position;
    float orientation = 0;
};

// A table of named places.
class GcPositionSLK : public ScSLKTable<GcPositionSLK> {
public:
    explicit GcPositionSLK(ScTableReader& table);

    // The first row with this id, or null.
    const GsNamedPosition* Find(ScIdentifier id) const;

private:
    ScHeapVector<GsNamedPosition> mRows;
};

// The script's handle on a position table. Without the table, or for an id that it lacks, every answer is 0.
class GcPositionFile : public SxReferenceCountable {
public:
    explicit GcPositionFile(std::string_view name);

    bool IsNULL() const { return mTable.IsNULL(); }
    ScPoint3d GetPosition(ScIdentifier id) const;
    float GetOrientation(ScIdentifier id) const;
    float PositionIdExist(ScIdentifier id) const;  // 1 or 0: scripts expect a float

private:
    const GsNamedPosition* Find(ScIdentifier id) const { return mTable ? mTable->Find(id) : nullptr; }

    ScAutoRefPtr<GcPositionSLK> mTable;
};
