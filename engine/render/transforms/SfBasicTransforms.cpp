/*
 * Builds the matrices of the simple transformations and of one that chains up to four parts. The
 * chain processes its parts, then lets each one present add itself to a single matrix. The setters
 * write into the part itself, so the next matrix shows the change, as does anyone else who holds
 * that part.
 */
#include "engine/render/transforms/SfBasicTransforms.h"

namespace {

// A zero quaternion counts as no rotation.
ScQuaternion Normalized(const ScQuaternion& q) {
    const float length = std::sqrt(q.VectorPart().LengthSquared() + q.w * q.w);
    return length > 0 ? ScQuaternion(q.VectorPart() / length, q.w / length) : kIdentityQuaternion;
}

}  // namespace

SR_DEFINE_TYPE(ScTranslateTransform, ScTransformation);
SR_DEFINE_TYPE(ScRotateTransform, ScTransformation);
SR_DEFINE_TYPE(ScScaleTransform, ScTransformation);
SR_DEFINE_TYPE(ScMatrixTransform, ScTransformation);
SR_DEFINE_TYPE(ScSOOPTransform, ScTransformation);

ScMatrix ScTranslateTransform::GetLocalMatrix() const {
    ScMatrix matrix;
    matrix.SetTranslation(mTranslation);
    return matrix;
}

ScMatrix ScScaleTransform::GetLocalMatrix() const {
    ScMatrix matrix;
    matrix.Scale(mScale);
    return matrix;
}

bool ScSOOPTransform::Process(float time, float deltaTime) {
    bool finished = true;
    // The &= does not stop early, so later parts are processed even when an earlier one is
    // unfinished.
    for (ScAutoRefPtr<ScTransformation> part : GetParts()) finished &= SrProcessIfDue(part, time, deltaTime);
    return finished;
}

ScMatrix ScSOOPTransform::GetLocalMatrix() const {
    // SetRotation stores its quaternion as given, so the length is put right before the parts are
    // applied.
    if (mOrientation) mOrientation->mRotation = Normalized(mOrientation->mRotation);

    // With a scale of 2 and a position of 5 along x, a point at 1 goes to 7, not 12.
    ScMatrix matrix;
    for (const ScTransformation* part : GetParts()) {
        if (part) part->TransformMatrix(matrix);
    }
    return matrix;
}

void ScSOOPTransform::SetRotation(const ScQuaternion& rotation) {
    if (!mOrientation) mOrientation = SrNew<ScRotateTransform>();
    mOrientation->mRotation = rotation;
}

void ScSOOPTransform::SetTranslation(const ScPoint3d& translation) {
    if (!mPosition) mPosition = SrNew<ScTranslateTransform>();
    mPosition->mTranslation = translation;
}

std::array<ScTransformation*, 4> ScSOOPTransform::GetParts() const {
    return {mScale.Get(), mOffset.Get(), mOrientation.Get(), mPosition.Get()};
}
