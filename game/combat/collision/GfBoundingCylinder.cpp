/*
 * Holds the shape of an upright cylinder in its owner's frame and places it in the world. The
 * shape comes from a table, a volume record or an attack sphere, and an owner must be set before
 * the cylinder is placed, since placing reads the owner's orientation and moves. ResetTransform
 * puts it back at the origin and Transform then adds a move, while TransformFromSphere sets the
 * world values outright. The frustum test reads those world values and answers with a push over
 * the ground.
 */
#include "game/combat/collision/GfBoundingCylinder.h"

#include <algorithm>
#include <cmath>

#include "game/characters/GfBoneTable.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/GfCharacterAngles.h"
#include "game/combat/attacks/GfAttackSpheres.h"
#include "game/combat/collision/GfCollisionFrustum.h"
#include "game/combat/moves/GfMoveInterpreter.h"

namespace {

float HighestOfHeadAnd(const GcCharacter& character, GeBone left, GeBone right) {
    const auto heightOf = [&](GeBone bone) { return character.GetBoneLocalPosition(GrBoneIdentifier(bone)).y; };
    return std::max({heightOf(GeBone::kHead), heightOf(left), heightOf(right)});
}

// Near comes before far, far before left: a sphere that reaches both the near and the left wall is
// pushed off the near one. The set must not be empty, as right is what remains when nothing else
// matches.
ScBoundingFrustum::Side FirstWall(ScFlags<GeFrustumWall> walls) {
    if (walls.Has(GeFrustumWall::kNear)) return ScBoundingFrustum::kNear;
    if (walls.Has(GeFrustumWall::kFar)) return ScBoundingFrustum::kFar;
    return walls.Has(GeFrustumWall::kLeft) ? ScBoundingFrustum::kLeft : ScBoundingFrustum::kRight;
}

// The way over the ground that takes a sphere clear of a wall, which may lean. There is none if the wall lies flat.
ScVector WayClearOf(const ScPlane& wall, const ScPoint3d& centre, float radius) {
    constexpr float kClearance = 0.5f;
    constexpr float kLeastSlope = 0.001f;

    const ScVector level = wall.normal.Horizontal();
    const float slope = level.Length();
    // Dividing by a slope close to zero would throw the sphere very far, so a nearly flat wall
    // gives no push.
    if (slope < kLeastSlope) return kZeroVector;
    const float depth = radius - wall.DistanceTo(centre) + kClearance;
    // The depth is measured along the leaning normal, so the way over the ground is longer. With
    // normal (0.8, 0.6, 0), radius 30 and distance 10, the depth is 20.5 and the way 20.5 / 0.8 =
    // 25.625 along x.
    return level / slope * (depth / slope);
}

}  // namespace

GcBoundingCylinder::GcBoundingCylinder(ScTableReader& table) {
    table.Skip(kCylinderTableUnusedSize);
    mRadius = table.F32();
    mHeight = table.F32();
    mBase = table.F32();
    mThird = table.F32();
    mTwoThirds = table.F32();
}

void GcBoundingCylinder::Init(GcCharacter& owner) {
    mCharacter = &owner;
    mRadiusSquared = mRadius * mRadius;
}

void GcBoundingCylinder::LoadFromCDX(ScByteReader& record, GcCharacter& owner) {
    const float radius = record.F32();
    const float height = record.F32();
    // The braces make the two reads happen from left to right, so x is read before z.
    SetShape(radius, height, {record.F32(), 0, record.F32()});
    Init(owner);
}

void GcBoundingCylinder::CreateFromSphere(const GcAttackSphere& sphere, GcCharacter& owner) {
    // The sphere's height is dropped here and comes back in TransformFromSphere. A radius of 30
    // gives a height of 60, with zones parting at 20 and 40.
    SetShape(sphere.mRadius, 2 * sphere.mRadius, sphere.mCentre.Horizontal());
    Init(owner);
}

void GcBoundingCylinder::SetShape(float radius, float height, const ScVector& offset) {
    mOffset = offset;
    mRadius = radius;
    mHeight = height;
    mBase = 0;
    mThird = height * (1.0f / 3);
    mTwoThirds = height * (2.0f / 3);
}

void GcBoundingCylinder::ResetTransform() {
    // Must come before the new heights are written, or the old ones would be lost.
    StoreOldHeights();
    mTop = mHeight;
    mBottom = mBase;
    // The turn is applied here and nowhere else, so a change of orientation needs a reset before
    // the next Transform.
    mCentre = GrTurnByYaw(mOffset, mCharacter->GetOrientation());
    mThirdHeight = mThird;
    mTwoThirdsHeight = mTwoThirds;
}

void GcBoundingCylinder::Transform(const ScVector& move) {
    mCentre += move.Horizontal();
    mThirdHeight += move.y;
    mTwoThirdsHeight += move.y;

    const GcMoveInterpreter& mover = *mCharacter->mMoveInterpreter;
    if (mover.mHanging) {
        // Heights read from bones replace the old values, so the move is not added to them.
        mTop = HighestOfHeadAnd(*mCharacter, GeBone::kLeftHand, GeBone::kRightHand);
        mBottom = mCharacter->GetLowestBodyHeight();
    } else if (mover.GetCurrentMove().Has(GeMoveFlag::kTopFromBones)) {
        mTop = HighestOfHeadAnd(*mCharacter, GeBone::kLeftFoot, GeBone::kRightFoot);
        mBottom += move.y;
    } else {
        mTop += move.y;
        mBottom += move.y;
    }
}

void GcBoundingCylinder::TransformFromSphere(const GcAttackSphere& sphere) {
    mCentre = sphere.mCentre.Horizontal();
    mTop = sphere.mCentre.y + mRadius;
    mBottom = sphere.mCentre.y - mRadius;
    mThirdHeight = mBottom + mThird;
    mTwoThirdsHeight = mBottom + mTwoThirds;
}

bool GcBoundingCylinder::CollisionWith(const GcCollisionFrustum& frustum, const ScVector& offset,
                                       GsContactSide& mine) const {
    // The walls meet a sphere that fills the top of the cylinder.
    const ScPoint3d head(mCentre.x + offset.x, mTop + offset.y - mRadius, mCentre.z + offset.z);
    const ScFlags<GeFrustumWall> walls = frustum.CollisionWithSphere(head, mRadius);
    if (walls.IsEmpty()) return false;

    // This holds for exactly left and right. If the near wall is reached too, FirstWall picks that
    // one instead. Between the side walls, clearing one would press into the other, so the push
    // leads back to the owner's old position: centre plus offset plus way gives just that.
    const bool wedged = walls == ScFlags(GeFrustumWall::kLeft, GeFrustumWall::kRight);
    const ScVector way = wedged ? mCharacter->GetOldPosition() - mCentre - offset
                                : WayClearOf(frustum.GetPlane(FirstWall(walls)), head, mRadius);
    mine.push.x = way.x;
    mine.push.z = way.z;
    mine.code.Set(GeContact::kFrustum);
    return true;
}
