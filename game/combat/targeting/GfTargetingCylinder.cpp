/*
 * Reads a character's targeting cylinders and tests whether a candidate's cylinder or polygon lies
 * in their reach. ResetTransform and then Transform place the cylinders in the world, and the
 * CollisionWith tests rely on that placement. Height is tested first, then distance, then facing,
 * and the outer radius counts only for what the owner faces.
 */
#include "game/combat/targeting/GfTargetingCylinder.h"

#include "game/combat/collision/GfBoundingCylinder.h"
#include "game/combat/collision/GfBoundingPoly.h"

using enum GeTargetReach;

namespace {

constexpr std::size_t kRowSize = 60;

// Uses 16 + 12 + 4 + 8 = 40 bytes of the row's 60 and leaves the rest unread.
GcTargetingCylinder ReadCylinder(ScTableReader row) {
    constexpr std::size_t kUnusedStartSize = 16;

    GcTargetingCylinder cylinder;
    row.Skip(kUnusedStartSize);
    cylinder.mInnerRadius = row.F32();
    cylinder.mBandBottom = row.F32();
    cylinder.mBandTop = row.F32();
    row.Skip(sizeof(float));
    cylinder.mOuterRadius = row.F32();
    cylinder.mFacingCosine = row.F32();
    return cylinder;
}

// The edge is lengthened by the radius at both ends: with length 50 and radius 10, positions from
// -10 to 60 along it pass.
bool IsWithin(const GcBoundaryLine& edge, const ScPoint3d& point, float radius) {
    if (edge.BoxMisses(point, radius) || std::abs(edge.DistanceTo(point)) > radius) return false;
    const float along = edge.DistanceAlong(point);
    return along >= -radius && along <= edge.mLength + radius;
}

}  // namespace

GcTargetingGroup::GcTargetingGroup(ScTableReader& table) {
    table.Skip(sizeof(ScIdentifier));
    for (GcTargetingCylinder& cylinder : mCylinders) cylinder = ReadCylinder(table.Take(kRowSize));
}

void GcTargetingCylinder::ResetTransform() {
    mCentre = kZeroPoint3d;
    mBottom = mBandBottom;
    mTop = mBandTop;
}

// Moves add up, so a new placement has to start from ResetTransform. A band from 0 to 100 moved up
// by 30 spans 30 to 130.
void GcTargetingCylinder::Transform(const ScVector& move) {
    mCentre += move.Horizontal();
    mBottom += move.y;
    mTop += move.y;
}

GeTargetReach GcTargetingCylinder::CollisionWith(const GcBoundingCylinder& body, const ScVector& forward,
                                                 float& distance) const {
    if (mBottom < body.mBottom || body.mTop < mTop) return kOutOfReach;

    distance = SrDistanceBetweenPoints(mCentre, body.mCentre);
    const bool isNear = distance <= mInnerRadius + body.mRadius;
    if (!isNear && distance > mOuterRadius + body.mRadius) return kOutOfReach;

    // The vector runs from the body to the owner, hence the minus sign. With a cosine of 0.5, a
    // body straight ahead gives -1 and is faced, while one at a right angle gives 0 and is not.
    if (SrDotProduct(forward, (mCentre - body.mCentre).Normalized()) < -mFacingCosine) return kFaced;
    return isNear ? kNear : kOutOfReach;
}

// The first edge within the outer radius decides, even if another is nearer.
GeTargetReach GcTargetingCylinder::CollisionWith(const GcBoundingPoly& polygon, const ScVector& forward,
                                                 float& distance) const {
    if (polygon.IsEnclosure()) return kOutOfReach;
    // Unlike the test against a body, equal heights fail here.
    if (polygon.mTop <= mTop || mBottom <= polygon.mBottom) return kOutOfReach;
    if (polygon.InteriorPt(mCentre)) return kNear;

    for (const GcBoundaryLine& edge : polygon.mWorldLines) {
        if (!IsWithin(edge, mCentre, mOuterRadius)) continue;

        const float side = edge.DistanceTo(mCentre);
        // The normal is turned so that it points from the centre to the edge, whichever side the
        // centre is on.
        const ScVector towardsEdge = side > 0 ? -edge.GetNormal() : edge.GetNormal();
        distance = std::abs(side);
        if (SrDotProduct(forward, towardsEdge) > mFacingCosine) return kFaced;
        return distance < mInnerRadius ? kNear : kOutOfReach;
    }
    return kOutOfReach;
}
