/*
 * Multiplies by a transposed copy, so the caller's matrix stays unchanged.
 */
#include "game/shell/GfGameUtils.h"

void GrVectorXTransposeMatrix(ScVector& vector, const ScMatrix& matrix) {
    SrVectorXMatrix(vector, matrix.Transposed());
}
