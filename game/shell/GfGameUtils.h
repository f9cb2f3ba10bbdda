#pragma once

#include <array>

#include "engine/foundation/core/SfReferenceCountable.h"
#include "engine/foundation/math/SfMatrix.h"

// Switches for a debugger to set; nothing in the game reads them.
struct GcDebugOptions : SxReferenceCountable {
    std::array<bool, 3> options{};
};

// Multiplies in place by the transpose of the matrix's 3×3 part: for a rotation, that undoes SrVectorXMatrix.
void GrVectorXTransposeMatrix(ScVector& vector, const ScMatrix& matrix);
