/*
 * Reads a cinematic's tables, actions first and then spline names.
 */
#include "game/presentation/cinematics/GfCinematicTables.h"

namespace {

constexpr std::size_t kActionSize = 24;

// The braces read the fields in order: six of 4 bytes, 24 in all.
ActionNode ReadAction(ScTableReader& row) {
    return {.mTime = row.F32(),
            .mType = GeCinematicAction{row.U32()},
            .mParams = {row.U32(), row.U32(), row.U32(), row.U32()}};
}

}  // namespace

GcCinematicSLK::GcCinematicSLK(ScTableReader& table)
    : mActions(table.Array(kActionSize, ReadAction)), mSplineNames(table.StringArray()) {}
