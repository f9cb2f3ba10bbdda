/*
 * Grows, scales and tests a sphere, using the squared radius where it can to save a root. The
 * constructor and SetRadius keep both forms of the radius in step.
 */
#include "engine/render/bounds/SfBoundingSphere.h"

#include <algorithm>

#include "engine/foundation/math/SfMatrix.h"

namespace {

// Zero and negative values pass through unchanged.
float RootIfPositive(float value) { return value > 0 ? std::sqrt(value) : value; }

}  // namespace

ScBoundingSphere::ScBoundingSphere(const ScPoint3d& center, float squaredRadius)
    : mCenter(center), mSquaredRadius(squaredRadius), mRadius(RootIfPositive(squaredRadius)) {}

void ScBoundingSphere::ExtendToPoint(const ScPoint3d& point) {
    const float squaredDistance = (point - mCenter).LengthSquared();
    // A sphere of radius 2 at the origin, extended to (3, 4, 0), gets radius 5.
    if (squaredDistance > mSquaredRadius) *this = {mCenter, squaredDistance};
}

bool ScBoundingSphere::ContainsPoint(const ScPoint3d& point) const {
    return (point - mCenter).LengthSquared() <= mSquaredRadius;
}

bool ScBoundingSphere::ContainsPoint(const ScPoint3d& point, float squaredRadius) const {
    // Radii can be added but their squares cannot: 3 and 4 reach 7, while the root of 9 + 16 is 5.
    return SrDistanceBetweenPoints(point, mCenter) <= mRadius + RootIfPositive(squaredRadius);
}

bool ScBoundingSphere::Intersects(const ScBoundingGeometry& other) const {
    return mSquaredRadius > 0 ? other.ContainsPoint(mCenter, mSquaredRadius) : other.ContainsPoint(mCenter);
}

void ScBoundingSphere::Transform(const ScMatrix& matrix) {
    // Comparing squares leaves a single root to take. Rows of length 1, 2 and 3 turn a radius of 2
    // into 6.
    const float squaredScale = std::max(
        {matrix.GetRow(0).LengthSquared(), matrix.GetRow(1).LengthSquared(), matrix.GetRow(2).LengthSquared()});
    SrPointXMatrix(mCenter, matrix);
    SetRadius(mRadius * std::sqrt(squaredScale));
}

void ScBoundingSphere::SetRadius(float radius) {
    if (radius > 0) {
        mRadius = radius;
        mSquaredRadius = radius * radius;
    } else {
        *this = {};
    }
}
