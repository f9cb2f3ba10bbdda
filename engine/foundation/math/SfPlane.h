#pragma once

#include "engine/foundation/math/SfVector.h"

// The points p for which normal · p + distance is 0.
struct ScPlane {
    constexpr ScPlane() = default;
    constexpr ScPlane(const ScVector& newNormal, float newDistance) : normal(newNormal), distance(newDistance) {}

    // The normal points to the side from which the corners run anticlockwise.
    ScPlane(const ScPoint3d& p1, const ScPoint3d& p2, const ScPoint3d& p3)
        : normal(SrCrossProduct(p3 - p2, p1 - p2).Normalized()), distance(-SrDotProduct(normal, p1)) {}

    // Positive on the side to which the normal points.
    constexpr float DistanceTo(const ScPoint3d& point) const { return SrDotProduct(normal, point) + distance; }

    ScVector normal{1, 1, 1};
    float distance = 0;
};
