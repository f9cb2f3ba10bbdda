/*
 * Declares the writer for a table of splines, each a list of points.
 */
#pragma once

#include "engine/foundation/math/SfVector.h"
#include "tools/ByteWriter.h"

namespace tools {

using SplineKnots = std::vector<ScPoint2d>;

Bytes WriteSplineTable(const std::vector<SplineKnots>& splines);

}  // namespace tools
