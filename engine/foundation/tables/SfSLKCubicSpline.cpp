/*
 * Decodes a table of splines, each stored as a count and a pointer to its knots, and accelerates
 * them once the file has proved sound.
 */
#include "engine/foundation/tables/SfSLKCubicSpline.h"

namespace {

constexpr std::size_t kKnotSize = 8;
constexpr std::size_t kSplineSize = 12;  // its last word is unused

// Braces fix the order of evaluation, so x takes the first word and y the second.
ScPoint2d ReadKnot(ScTableReader& row) { return {.x = row.F32(), .y = row.F32()}; }

ScCubicSpline ReadSpline(ScTableReader& row) { return ScCubicSpline(row.Array(kKnotSize, ReadKnot)); }

}  // namespace

ScSLKCubicSpline::ScSLKCubicSpline(ScTableReader& table) : mSplines(table.Array(kSplineSize, ReadSpline)) {}

void ScSLKCubicSpline::AfterConstruction() {
    for (ScCubicSpline& spline : mSplines) spline.Accelerate();
}
