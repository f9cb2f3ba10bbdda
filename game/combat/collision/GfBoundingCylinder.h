#pragma once

#include "engine/foundation/tables/SfSLKManager.h"
#include "game/combat/collision/GfContact.h"

class GcAttackSphere;
class GcCharacter;
class GcCollisionFrustum;

// An upright cylinder: a character's body, or one of its attack spheres standing in for that.
class GcBoundingCylinder : public ScSLKTable<GcBoundingCylinder>, public GcHeightSpan {
public:
    GcBoundingCylinder() = default;
    explicit GcBoundingCylinder(ScTableReader& table);  // a "_cylinder.slb"

    // One of these gives it its owner, which outlives it: the first after the table, the others in place of it.
    void Init(GcCharacter& owner);
    void LoadFromCDX(ScByteReader& record, GcCharacter& owner);
    void CreateFromSphere(const GcAttackSphere& sphere, GcCharacter& owner);

    // Back to the origin, turned as its owner is.
    void ResetTransform();
    void Transform(const ScVector& move);
    void TransformFromSphere(const GcAttackSphere& sphere);

    // The other side's push comes in as an offset at which to test it. May raise a script event.
    bool CollisionWith(const GcBoundingCylinder& other, GsContactSide& mine, GsContactSide& theirs) const;
    bool CollisionWith(const GcCollisionFrustum& frustum, const ScVector& offset, GsContactSide& mine) const;

    GcCharacter* mCharacter = nullptr;

    // In the owner's frame.
    ScVector mOffset;  // of the axis; y is 0
    float mRadius = 0;
    float mRadiusSquared = 0;
    float mHeight = 0;  // of the top
    float mBase = 0;
    float mThird = 0;  // the heights that part low, middle and high hits
    float mTwoThirds = 0;

    // In the world.
    ScPoint3d mCentre;  // of the axis; y is 0
    float mThirdHeight = 0;
    float mTwoThirdsHeight = 0;

private:
    // From the owner's origin up, in three equal zones.
    void SetShape(float radius, float height, const ScVector& offset);
};
