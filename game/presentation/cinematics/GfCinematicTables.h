#pragma once

#include <span>

#include "engine/foundation/tables/SfSLKManager.h"
#include "game/presentation/cinematics/GfCinematicAction.h"

// A cinematic's actions in the order of their times, and the names of the splines that they refer to.
class GcCinematicSLK : public ScSLKTable<GcCinematicSLK> {
public:
    explicit GcCinematicSLK(ScTableReader& table);

    std::span<const ActionNode> GetActions() const { return mActions; }
    std::span<const ScHeapString> GetSplineNames() const { return mSplineNames; }

private:
    ScHeapVector<ActionNode> mActions;
    ScHeapVector<ScHeapString> mSplineNames;
};

// A cinematic's subtitles.
class GcCinematicStringTable : public ScSLKTable<GcCinematicStringTable> {
public:
    explicit GcCinematicStringTable(ScTableReader& table) : mStrings(table.StringArray()) {}

    std::span<const ScHeapString> GetStrings() const { return mStrings; }

private:
    ScHeapVector<ScHeapString> mStrings;
};
