/*
 * Measures points, spheres and boxes against the planes of the camera's view, whose distances are
 * positive inside. Two tests use just the four walls that hold characters, and report which were
 * reached or how far a point is beyond one. The inside and outside tests take the nearest of all
 * the planes. The overlap measures combine a share across the view with one for the far plane.
 * Nothing here changes the frustum.
 */
#include "game/combat/collision/GfCollisionFrustum.h"

#include <algorithm>

namespace {

using Side = ScBoundingFrustum::Side;

struct Wall {
    Side side = ScBoundingFrustum::kNear;
    GeFrustumWall flag = GeFrustumWall::kNear;
};

// CollisionWithPoint stops at the first wall crossed, so the order of this table is a priority.
constexpr Wall kWalls[] = {{ScBoundingFrustum::kNear, GeFrustumWall::kNear},
                           {ScBoundingFrustum::kFar, GeFrustumWall::kFar},
                           {ScBoundingFrustum::kLeft, GeFrustumWall::kLeft},
                           {ScBoundingFrustum::kRight, GeFrustumWall::kRight}};

// Negative for a point outside.
float DistanceToNearestPlane(const ScBoundingFrustum& frustum, const ScPoint3d& point) {
    float nearest = frustum.GetPlane(ScBoundingFrustum::kNear).DistanceTo(point);
    for (int side = ScBoundingFrustum::kNear + 1; side < ScBoundingFrustum::kNumSides; ++side) {
        nearest = std::min(nearest, frustum.GetPlane(static_cast<Side>(side)).DistanceTo(point));
    }
    return nearest;
}

// Between two opposite planes. About a half for something small in the middle, and more than 1 near the first plane.
float ShareBetween(const ScPlane& first, const ScPlane& second, const ScPoint3d& centre, float halfSize) {
    const float toFirst = first.DistanceTo(centre), toSecond = second.DistanceTo(centre);
    const float width = toFirst + toSecond;
    if (width == 0) return 0;
    for (const float distance : {toFirst, toSecond}) {
        // With planes 100 apart and a half size of 10, a centre in the middle gives (100 - 40) /
        // 100 = 0.6. At 5 beyond the first plane the second distance, 105, is used and gives 0.05;
        // at 20 beyond, neither fits and the share is 0.
        if (distance > 0 && distance < width + halfSize) return (width - (distance - halfSize)) / width;
    }
    return 0;
}

float ShareBefore(const ScPlane& far, const ScPoint3d& centre, float halfSize) {
    const float distance = far.DistanceTo(centre);
    if (distance < -halfSize) return 0;
    // With a half size of 10, a centre on the plane gives 0.5 and one 5 before it gives 0.75. A
    // half size of 0 never reaches the division.
    return distance < halfSize ? (distance + halfSize) / (2 * halfSize) : 1;
}

}  // namespace

ScFlags<GeFrustumWall> GcCollisionFrustum::CollisionWithSphere(const ScPoint3d& centre, float radius) const {
    ScFlags<GeFrustumWall> reached;
    for (const Wall& wall : kWalls) reached.Set(wall.flag, GetPlane(wall.side).DistanceTo(centre) < radius);
    return reached;
}

float GcCollisionFrustum::CollisionWithPoint(const ScPoint3d& point, ScVector& normal) const {
    for (const Wall& wall : kWalls) {
        const ScPlane& plane = GetPlane(wall.side);
        // The first wall crossed is reported, not the deepest. A point exactly on a wall has not
        // crossed it, and the normal is left untouched when the result is 0.
        if (const float distance = plane.DistanceTo(point); distance < 0) {
            normal = plane.normal;
            return -distance;
        }
    }
    return 0;
}

bool GcCollisionFrustum::IsOutside(const ScPoint3d& centre, float radius) const {
    return HitNearPlane(centre, radius) || IsEntirelyOutside(centre, radius);
}

bool GcCollisionFrustum::IsEntirelyOutside(const ScPoint3d& centre, float radius) const {
    // One plane must have the whole sphere behind it. A sphere past a corner can be out of view
    // and still not count as outside.
    return DistanceToNearestPlane(*this, centre) < -radius;
}

bool GcCollisionFrustum::IsEntirelyInside(const ScPoint3d& centre, float radius) const {
    return DistanceToNearestPlane(*this, centre) >= radius;
}

bool GcCollisionFrustum::HitNearPlane(const ScPoint3d& centre, float radius) const {
    return GetPlane(kNear).DistanceTo(centre) < radius;
}

float GcCollisionFrustum::SphereOverlapPercentage(const ScPoint3d& centre, float radius) const {
    return std::min(ShareBetween(GetPlane(kLeft), GetPlane(kRight), centre, radius),
                    ShareBetween(GetPlane(kTop), GetPlane(kBottom), centre, radius)) *
           ShareBefore(GetPlane(kFar), centre, radius);
}

float GcCollisionFrustum::BoundingBoxOverlapPercentage(const ScPoint3d& centre, const ScVector& extents) const {
    const ScVector half = extents / 2;
    return std::max(ShareBetween(GetPlane(kLeft), GetPlane(kRight), centre, half.x),
                    ShareBetween(GetPlane(kTop), GetPlane(kBottom), centre, half.y)) *
           ShareBefore(GetPlane(kFar), centre, half.z);
}
