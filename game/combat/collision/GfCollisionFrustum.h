#pragma once

#include "engine/foundation/core/SfReferenceCountable.h"
#include "engine/render/bounds/SfBoundingFrustum.h"
#include "game/combat/collision/GfCollisionFlags.h"

// The fighting camera's view, as walls that keep characters in the picture. Its top and bottom are not walls.
class GcCollisionFrustum : public ScBoundingFrustum, public SxReferenceCountable {
public:
    // The walls that a sphere reaches.
    ScFlags<GeFrustumWall> CollisionWithSphere(const ScPoint3d& centre, float radius) const;
    // How far a point is beyond the first wall that it has crossed, with that wall's normal; else 0.
    float CollisionWithPoint(const ScPoint3d& point, ScVector& normal) const;

    bool IsOutside(const ScPoint3d& centre, float radius) const;  // also when it only reaches the near plane
    bool IsEntirelyOutside(const ScPoint3d& centre, float radius) const;
    bool IsEntirelyInside(const ScPoint3d& centre, float radius) const;
    bool HitNearPlane(const ScPoint3d& centre, float radius) const;

    // Rough measures of how much is inside.
    float SphereOverlapPercentage(const ScPoint3d& centre, float radius) const;
    float BoundingBoxOverlapPercentage(const ScPoint3d& centre, const ScVector& extents) const;
};
