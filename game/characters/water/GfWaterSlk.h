#pragma once

#include <span>

#include "engine/foundation/tables/SfSLKManager.h"
#include "game/characters/water/GfWaterEntity.h"

// The table of a character's water surfaces.
class ScWaterSlk : public ScSLKTable<ScWaterSlk> {
public:
    struct Row {
        ScWaterEntity surface{};
        ScHeapString textureA{};
        ScHeapString textureB{};
    };

    explicit ScWaterSlk(ScTableReader& table);

    // Three arenas' water does not fit its basin as it is stored. They are known by their paths.
    void FitToArena(std::string_view path);

    std::span<const Row> GetRows() const { return mRows; }

private:
    ScHeapVector<Row> mRows;
};
