#include "game/presentation/cinematics/GfCinematicTables.h"

namespace {

constexpr std::size_t kActionSize = 24;

GsCinematicAction ReadAction(ScTableReader& row) {
    return {.time = row.F32(),
            .type = GeCinematicAction{row.U32()},
            .params = {row.U32(), row.U32(), row.U32(), row.U32()}};
}

}  // namespace

GcCinematicSLK::GcCinematicSLK(ScTableReader& table)
    : mActions(table.Array(kActionSize, ReadAction)), mSplineNames(table.StringArray()) {}
