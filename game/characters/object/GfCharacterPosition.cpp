// Where a character is, and points that go along with it.
#include <cmath>

#include "engine/foundation/math/SfMatrix.h"
#include "engine/render/drawables/SfDrawableModel.h"
#include "game/characters/GfBoneTable.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/GfCharacterAngles.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"

namespace {

// About x, then y, then z, after what the matrix already does.
void Rotate(ScFastMatrix& matrix, const ScVector& radians) {
    matrix = ScFastMatrix::RotationX(radians.x) * matrix;
    matrix = ScFastMatrix::RotationY(radians.y) * matrix;
    matrix = ScFastMatrix::RotationZ(radians.z) * matrix;
}

// Null where local space is the world's.
const ScMatrix* GetLocalSpace(const GcCharacter& character) {
    return character.IsNested() ? character.mParentCharacter->GetWorldMatrix() : nullptr;
}

}  // namespace

// A parent alone is not enough: below the main node, local positions are already those of the
// world.
bool GcCharacter::IsNested() const {
    return mParentCharacter && GetParentNode() != GcCharacterDirector::sMainGuyNode.Get();
}

// The inverse of what GetPosition does; without nesting the point comes back unchanged.
ScPoint3d GcCharacter::ToLocalSpace(ScPoint3d point) const {
    if (const ScMatrix* space = GetLocalSpace(*this)) {
        ScMatrix inverse;
        SrMatrixInvert(inverse, *space);
        SrPointXMatrix(point, inverse);
    }
    return point;
}

const ScPoint3d& GcCharacter::GetLocalPosition() const {
    // Returns the cached position, or marks it valid and goes on to fill it. Whatever moves the
    // mover or the bones must therefore clear the flag, or the old place is reported.
    if (std::exchange(mLocalPositionValid, true)) return mLocalPosition;

    mLocalPosition = mMoveInterpreter->GetPosition();
    if (!mGepetto) return mLocalPosition;

    const GcMoveListBasicEntry& move = GetCurrentMove();
    if (move.Has(GeMoveFlag::kHeightFromBones)) mLocalPosition.y = GetLowestBodyHeight();
    // An animation may carry the body away from the mover, so the pelvis decides the place on the
    // floor. With the mover at (5, 0, 5) and the pelvis at (6, 90, 5), the result is (6, 0, 5).
    if (!move.Has(GeMoveFlag::kIgnoresPelvis)) {
        const ScPoint3d pelvis = GetBoneLocalPosition(GrBoneIdentifier(GeBone::kPelvis));
        mLocalPosition.x = pelvis.x;
        mLocalPosition.z = pelvis.z;
    }
    return mLocalPosition;
}

ScPoint3d GcCharacter::GetPosition() const {
    ScPoint3d position = GetLocalPosition();
    if (const ScMatrix* space = GetLocalSpace(*this)) SrPointXMatrix(position, *space);
    return position;
}

// The same as GetPosition unless the character hangs; then a position at height 300 with a drop of
// 150 gives 150.
ScPoint3d GcCharacter::GetReferencePosition() const {
    ScPoint3d position = GetPosition();
    if (mMoveInterpreter->mHanging) position.y -= mMoveInterpreter->GetData().hangDrop;
    return position;
}

ScPoint3d GcCharacter::GetTransPosition() const {
    if (mHolder) return PlaceInHand({}).GetTranslation();
    ScFastMatrix matrix;
    ApplyPostTransform(matrix);
    return matrix.GetTranslation() + GetLocalPosition();
}

void GcCharacter::SetPosition(const ScPoint3d& position) { SetLocalPosition(ToLocalSpace(position)); }

void GcCharacter::SetPositionRaw(const ScPoint3d& position) {
    const ScPoint3d local = ToLocalSpace(position);
    // Forces the position below to be worked out again from the mover and the bones.
    mLocalPositionValid = false;
    ShiftMoverAndBones(local - GetPosition());
}

void GcCharacter::SetLocalPosition(const ScPoint3d& position) {
    if (mGepetto) {
        // The position comes from the pelvis, so the mover is shifted by the difference and not
        // set to the target. With the mover at x 5 and the pelvis at 6, a target of 10 shifts both
        // by 4, to 9 and 10.
        ShiftMoverAndBones(position - GetLocalPosition());
    } else {
        SetLocalPositionRaw(position);
    }
}

// Sets the mover and declares the same point to be the position, without touching the bones. Until
// the flag is cleared, the pelvis has no say.
void GcCharacter::SetLocalPositionRaw(const ScPoint3d& position) {
    mLocalPosition = position;
    mLocalPositionValid = true;
    mMoveInterpreter->SetPosition(position);
}

// Mover and bones share one space, so the same offset keeps the pose intact around the mover.
void GcCharacter::ShiftMoverAndBones(const ScVector& offset) {
    mMoveInterpreter->SetPosition(mMoveInterpreter->GetPosition() + offset);
    for (ScFastMatrix& bone : GetBones()) bone.Translate(offset);
    mLocalPositionValid = false;
}

void GcCharacter::MoveToPosition(const ScPoint3d& position) {
    SetPositionRaw(position);
    // The collision body has to follow first, because StoreOldPosition reads its cylinder.
    mCollisionPhysics->Transform(GetPosition(), 0, true);
    // Makes the new place the old one as well, so that the jump does not count as a movement.
    StoreOldPosition();
    // Otherwise DetectFloor would take the platform left behind for the floor.
    mStandingOn = nullptr;
    DetectFloor(false);
}

void GcCharacter::StoreOldPosition() {
    if (mCollisionPhysics->HasCylinder()) {
        GcBoundingCylinder& body = *mCollisionPhysics->mCylinder;
        // The cylinder's bottom stands for the height of the feet, so this can differ from
        // GetPosition.
        mOldPosition = {body.mCentre.x, body.mBottom, body.mCentre.z};
        body.StoreOldHeights();
    } else {
        mOldPosition = GetPosition();
    }
}

float GcCharacter::GetOrientation() const {
    return mMoveInterpreter->GetOrientation() + (IsNested() ? mParentCharacter->GetOrientation() : 0);
}

void GcCharacter::SetOrientation(float degrees) {
    // Keeps only the difference from the parent: with the parent at 30, setting 90 stores 60, and
    // GetOrientation adds the 30 back.
    mMoveInterpreter->SetOrientation(IsNested() ? degrees - mParentCharacter->GetOrientation() : degrees);
}

void GcCharacter::UpdateForwardVector() {
    constexpr float kRadiansPerDegree = 0.0174527783f;  // a hair less than the factor that turns the body
    const float yaw = GetOrientation() * kRadiansPerDegree;
    // A yaw of 0 looks along z and one of 90 degrees along x.
    mForward = {std::sin(yaw), 0, std::cos(yaw)};
}

void GcCharacter::ApplyPostTransform(ScFastMatrix& matrix) const {
    if (!mHasPostTransform) return;
    // Moved first and rotated after, so the rotation also swings the offset round the origin.
    matrix.Translate(mPostTranslation);
    Rotate(matrix, mPostRotation);
}

ScPoint3d GcCharacter::GetSpinCentre() const {
    const StBoundingInfo* bounds = mModels[kMainModelSlot] ? mModels[kMainModelSlot]->GetBoundingInfo() : nullptr;
    return bounds ? bounds->centre : kZeroPoint3d;
}

// The order is spin, post transform, then position. The spin turns about the pivot by bringing it
// to the origin and back, and it must come before the move to the mover, or the body would circle
// the world's origin.
ScFastMatrix GcCharacter::PlaceAtMover(ScFastMatrix matrix, const ScPoint3d& spinPivot) const {
    if (mAngularVelocity != kZeroVector) {
        matrix.Translate(-spinPivot);
        Rotate(matrix, mSpinAngles);
        matrix.Translate(spinPivot);
    }
    ApplyPostTransform(matrix);
    matrix.Translate(mMoveInterpreter->GetPosition());
    return matrix;
}

ScFastMatrix GcCharacter::PlaceInHand(ScFastMatrix matrix) const {
    // Comes before the hold matrix, so the offset is measured in the hand and turns with it.
    ApplyPostTransform(matrix);
    return mHolder->GetHoldMatrix() * matrix;
}

ScFastMatrix GcCharacter::ComputeRigidMatrix(bool standUpright) const {
    ScFastMatrix matrix = ScFastMatrix::Scaling(mScale);
    // In a hand, the character's own pitch, yaw and roll have no effect; only its scale and post
    // transform remain.
    if (mHolder) return PlaceInHand(matrix);

    if (standUpright) matrix = ScFastMatrix::RotationX(kUprightAngle) * matrix;
    Rotate(matrix, ScVector(mPitch, mMoveInterpreter->GetOrientation(), mRoll) * kDegreesToRadians);
    return PlaceAtMover(matrix, GetSpinCentre());
}

void GcCharacter::AnimatePoint(ScIdentifier bone, const ScPoint3d& point) {
    const ScFastMatrix* matrix = GetBoneMatrix(GetBoneIndex(bone));
    // Without a matrix for the bone, the point goes along with the body as a rigid whole.
    mAnimatedPoint = (matrix ? *matrix : ComputeRigidMatrix(false)) * point;
}

// Uses only yaw and position, so the point ignores pitch, roll, scale and spin.
void GcCharacter::OrientPoint(const ScPoint3d& point) {
    const float yaw = mMoveInterpreter->GetOrientation() * kDegreesToRadians;
    mOrientedPoint = ScFastMatrix::RotationY(yaw) * point + mMoveInterpreter->GetPosition();
}
