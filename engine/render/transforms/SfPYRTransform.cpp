/*
 * Turns an object by taking its own axes onto a reference basis. The look-at variants work out a
 * forward direction in Process and turn the reference basis to it through Face. GetLocalMatrix
 * then combines both bases with the two offsets.
 */
#include "engine/render/transforms/SfPYRTransform.h"

#include "engine/foundation/process/SfProcessManager.h"

namespace {

void Renormalize(ScVector& axis) {
    constexpr float kTolerance = 1e-5f;
    const float squaredLength = axis.LengthSquared();
    if (std::abs(squaredLength - 1) <= kTolerance) return;
    // An axis too short to have a direction becomes the z axis, which avoids dividing by almost
    // zero.
    axis = squaredLength > kTolerance ? axis.Normalized() : kZAxis;
}

void TurnAxis(ScVector& axis, const ScVector& direction, std::initializer_list<ScVector*> others) {
    const ScQuaternion turn = SrVectorsToQuaternion(axis, direction);
    axis = direction;
    for (ScVector* other : others) {
        SrVectorXQuaternion(*other, turn);
        Renormalize(*other);
    }
}

}  // namespace

SR_DEFINE_TYPE(ScPYRTransform, ScTransformation);
SR_DEFINE_TYPE(ScLookAtTransform, ScPYRTransform);
SR_DEFINE_TYPE(ScLookAtTargetTransform, ScPYRTransform);

ScMatrix ScPYRTransform::Basis::ToMatrix() const {
    ScMatrix matrix;
    matrix.SetRow(0, -right);
    matrix.SetRow(1, up);
    matrix.SetRow(2, forward);
    return matrix;
}

ScMatrix ScPYRTransform::GetLocalMatrix() const {
    // For unit axes at right angles the transpose is the inverse, so this undoes the object's own
    // facing. The translation is set after transposing, so mPosition is turned by the reference
    // basis and mOrigin is added last.
    ScMatrix fromOwn = mOwn.ToMatrix().Transposed();
    fromOwn.SetTranslation(mPosition);
    ScMatrix toReference = mReference.ToMatrix();
    toReference.SetTranslation(mOrigin);
    return fromOwn * toReference;
}

void ScPYRTransform::SetOwnAxes(const ScVector& right, const ScVector& up, const ScVector& forward) {
    mOwn = {right, up, forward};
    Face(forward);
}

void ScPYRTransform::SetRight(const ScVector& right) {
    TurnAxis(mReference.right, right, {&mReference.up, &mReference.forward});
}

void ScPYRTransform::SetUp(const ScVector& up) {
    TurnAxis(mReference.up, up, {&mReference.forward, &mReference.right});
}

void ScPYRTransform::SetForward(const ScVector& forward) {
    TurnAxis(mReference.forward, forward, {&mReference.up, &mReference.right});
}

void ScPYRTransform::Face(const ScVector& forward) {
    // Forward goes last because each call also moves the other two axes, and it is the one that
    // must end exactly as given.
    SetRight(mOwn.right);
    SetUp(mOwn.up);
    SetForward(forward);
}

bool ScLookAtTransform::Process(float, float) {
    Face((mOrigin - mTarget).Normalized());
    return true;
}

bool ScLookAtTargetTransform::Process(float, float) {
    if (!mTarget) return true;
    // Until the node is processed, its world position may be that of an earlier frame.
    if (mTarget->IsDue()) return false;

    // The target is brought from world space into the space around this transformation, where
    // mOrigin and mTargetOffset are added up with it.
    ScMatrix fromWorld;
    SrMatrixInvert(fromWorld, gProcessManager->GetWorldMatrix());
    ScPoint3d target = mTarget->GetWorldPosition();
    SrPointXMatrix(target, fromWorld);
    Face((target + mTargetOffset - mOrigin).Normalized());
    return true;
}
