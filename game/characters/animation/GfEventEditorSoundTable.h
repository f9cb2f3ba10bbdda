#pragma once

#include "engine/foundation/tables/SfSLKManager.h"
#include "game/characters/animation/GfSoundPlayback.h"

struct GsSoundRow {
    ScHeapString name;  // without its extension
    GsSoundPlayback playback;
};

// The sounds that animation events name by row.
class GcEventEditorSoundTable : public ScSLKTable<GcEventEditorSoundTable> {
public:
    explicit GcEventEditorSoundTable(ScTableReader& table);

    // The row, or the one of its variants that a draw from 0 to 1 picks. A row that the table lacks counts as row 0.
    // Null if the table is empty.
    const GsSoundRow* Choose(std::uint32_t row, float draw) const;

private:
    const GsSoundRow& GetRow(std::uint32_t row) const { return mRows[row < mRows.size() ? row : 0]; }

    ScHeapVector<GsSoundRow> mRows;
};
