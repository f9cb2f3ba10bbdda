/*
 * Keeps a view volume as corners and as planes derived from them, and tests points, spheres and
 * hulls against the planes. SetCorners only marks the planes as outdated, so ChangeFrustumPlanes
 * must run before the next test, while Transform calls it itself when needed.
 */
#include "engine/render/bounds/SfBoundingFrustum.h"

#include <algorithm>

#include "engine/foundation/math/SfMatrix.h"
#include "engine/render/bounds/SfBoundingSphere.h"

namespace {

bool IsInside(const ScPlane& plane, const ScPoint3d& point) { return plane.DistanceTo(point) >= 0; }

}  // namespace

void ScBoundingFrustum::SetCorners(const Corners& corners) {
    mCorners = corners;
    mPlanesChanged = true;
}

void ScBoundingFrustum::ChangeFrustumPlanes() {
    if (!mPlanesChanged) return;
    const auto through = [this](Corner a, Corner b, Corner c) {
        return ScPlane(mCorners[a], mCorners[b], mCorners[c]);
    };
    // The order of the three corners decides which way a plane faces. Seen from outside, each
    // triple runs clockwise, and swapping two corners would turn its plane outwards.
    mPlanes[kNear] = through(kNearTopLeft, kNearTopRight, kNearBottomRight);
    mPlanes[kFar] = through(kFarBottomRight, kFarTopRight, kFarTopLeft);
    mPlanes[kTop] = through(kFarTopRight, kNearTopRight, kNearTopLeft);
    mPlanes[kBottom] = through(kNearBottomLeft, kNearBottomRight, kFarBottomRight);
    mPlanes[kRight] = through(kFarBottomRight, kNearBottomRight, kNearTopRight);
    mPlanes[kLeft] = through(kNearTopLeft, kNearBottomLeft, kFarBottomLeft);
    mPlanesChanged = false;
}

void ScBoundingFrustum::Offset(const ScPoint3d& offset) {
    for (ScPoint3d& corner : mCorners) corner += offset;
}

bool ScBoundingFrustum::ContainsPoint(const ScPoint3d& point) const {
    // The point must also lie in the sphere that has this diagonal as its diameter.
    const ScPoint3d middle = (mCorners[kNearBottomRight] + mCorners[kFarTopLeft]) * 0.5f;
    const ScBoundingSphere aroundDiagonal(middle, (mCorners[kNearBottomRight] - middle).LengthSquared());
    return aroundDiagonal.ContainsPoint(point) &&
           std::ranges::all_of(mPlanes, [&](const ScPlane& plane) { return IsInside(plane, point); });
}

bool ScBoundingFrustum::ContainsPoint(const ScPoint3d& point, float squaredRadius) const {
    return std::ranges::all_of(mPlanes, [&](const ScPlane& plane) {
        const float distance = plane.DistanceTo(point);
        // Squaring loses the sign, so the inner side is tested first. With a squared radius of 4,
        // a distance of -2 passes and -3 fails.
        return distance >= 0 || squaredRadius >= distance * distance;
    });
}

// False once all points lie beyond one plane. A hull outside near an edge can still pass, and an
// empty span fails.
bool ScBoundingFrustum::IntersectsHull(std::span<const ScPoint3d> points) const {
    return std::ranges::all_of(mPlanes, [&](const ScPlane& plane) {
        return std::ranges::any_of(points, [&](const ScPoint3d& point) { return IsInside(plane, point); });
    });
}

void ScBoundingFrustum::Transform(const ScMatrix& matrix) {
    SrPointXMatrix(mCorners, mCorners, matrix);
    if (!SrPointsDiffer(mCorners[kNearTopLeft], mReferencePoint)) return;
    // Without this mark ChangeFrustumPlanes would return at once.
    mPlanesChanged = true;
    ChangeFrustumPlanes();
    mReferencePoint = mCorners[kNearTopLeft];
}
