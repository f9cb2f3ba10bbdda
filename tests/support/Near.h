/*
 * Helpers for checking vectors and points, with a failure message that gives the actual value.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/foundation/math/SfMatrix.h"

// EXPECT_TRUE(Near(position, {1, 2, 3}))
inline testing::AssertionResult Near(const ScVector& actual, const ScVector& expected, float tolerance = 1e-4f) {
    if ((actual - expected).Length() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Takes the point by value because SrPointXMatrix changes it in place, so the caller's stays as it
// was.
inline ScPoint3d Carried(ScPoint3d point, const ScMatrix& matrix) {
    SrPointXMatrix(point, matrix);
    return point;
}
