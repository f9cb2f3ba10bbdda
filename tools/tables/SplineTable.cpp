/*
 * Writes splines as nested arrays, each spline leading to its own knots.
 */
#include "tools/tables/SplineTable.h"

#include "tools/tables/SlbWriter.h"

namespace tools {
namespace {

void WriteKnot(SlbWriter& row, const ScPoint2d& knot) { row.F32(knot.x).F32(knot.y); }

// A row is three words: count, pointer and a null.
void WriteSpline(SlbWriter& row, const SplineKnots& knots) { row.Array(knots, WriteKnot).Null(); }

}  // namespace

Bytes WriteSplineTable(const std::vector<SplineKnots>& splines) {
    return SlbWriter().Array(splines, WriteSpline).Finish();
}

}  // namespace tools
