#pragma once

#include <array>

#include "engine/foundation/tables/SfSLKManager.h"
#include "game/combat/targeting/GfTargetKinds.h"

class GcBoundingCylinder;
class GcBoundingPoly;

enum class GeTargetReach {
    kOutOfReach,
    kNear,   // within the inner radius, though the owner faces away
    kFaced,  // within either radius, and in front
};

// Where a character looks for one kind of target. It stands on its owner.
struct GcTargetingCylinder {
    void ResetTransform();
    void Transform(const ScVector& move);

    // The distance is to a cylinder's axis, or to a polygon's edge. A test that ends before it has measured one leaves
    // it as it was.
    GeTargetReach CollisionWith(const GcBoundingCylinder& body, const ScVector& forward, float& distance) const;
    GeTargetReach CollisionWith(const GcBoundingPoly& polygon, const ScVector& forward, float& distance) const;

    // The lower the better. What the owner faces comes before what it does not.
    float GetScore(GeTargetReach reach, float distance) const {
        return reach == GeTargetReach::kFaced ? distance : distance + mOuterRadius;
    }

    float mInnerRadius = 0;
    float mOuterRadius = 0;
    float mFacingCosine = 0;  // of the widest angle that counts as in front

    // A candidate must span all heights of the band.
    float mBandBottom = 0;
    float mBandTop = 0;

    // In the world.
    ScPoint3d mCentre;  // y is 0
    float mBottom = 0;
    float mTop = 0;
};

// A character's "_targeting.slb".
class GcTargetingGroup : public ScSLKTable<GcTargetingGroup> {
public:
    explicit GcTargetingGroup(ScTableReader& table);

    const GcTargetingCylinder& operator[](GeTargetKind kind) const {
        return mCylinders[static_cast<std::size_t>(kind)];
    }

    std::array<GcTargetingCylinder, kNumTargetKinds> mCylinders;
};
