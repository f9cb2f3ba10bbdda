/*
 * Keeps the view matrix of a camera whose eye looks at a target. The setters only store their
 * value and mark the view as dirty, so several moves in one frame cost a single rebuild. Render
 * brings the matrices up to date before it hands them to the graphics driver.
 */
#include "game/presentation/cameras/GfLookatCamera.h"

#include "engine/render/driver/SfGraphicsDriver.h"
#include "engine/render/scene/SfRenderNode.h"

GcLookatCamera::GcLookatCamera(const ScPoint3d& eye, const ScPoint3d& target, const ScVector& up,
                               float fieldOfViewDegrees, float aspect, float nearDistance, float farDistance)
    : ScPerspectiveCamera(fieldOfViewDegrees, nearDistance, farDistance, aspect),
      mCameraPosition(eye),
      mTargetPosition(target),
      mUpVector(up),
      mDirection(target - eye) {}

int GcLookatCamera::Render(ScRenderNode*) {
    UpdateMatrices();
    ScGraphicsDriver::SetViewMatrix(mViewMatrix);
    ScGraphicsDriver::SetProjectionMatrix(mProjection, GetProjectionType());
    return ScRenderNode::kDonePriority;
}

void GcLookatCamera::SetCameraPosition(const ScPoint3d& eye) {
    mCameraPosition = eye;
    AimAtTarget();
}

void GcLookatCamera::SetTargetPosition(const ScPoint3d& target) {
    mTargetPosition = target;
    AimAtTarget();
}

void GcLookatCamera::SetZoomFactor(float factor) {
    mZoomFactor = factor;
    mViewDirty = true;
}

void GcLookatCamera::BuildViewMatrix() {
    // The camera looks down its own negative z axis. With the eye at (0, 0, 6000), the target at
    // zero and up along y, back is (0, 0, 1), right is (1, 0, 0), and the target lands at z -6000.
    // The up vector must not be parallel to the direction, or no right axis can be found.
    const ScVector back = (-mDirection).Normalized();
    const ScVector right = SrCrossProduct(mUpVector, back).Normalized();
    const ScVector up = SrCrossProduct(back, right).Normalized();
    const auto eyeAlong = [this](const ScVector& axis) { return SrDotProduct(mCameraPosition, axis); };
    // clang-format off
    mViewMatrix = {right.x,          up.x,          back.x,          0,
                   right.y,          up.y,          back.y,          0,
                   right.z,          up.z,          back.z,          0,
                   -eyeAlong(right), -eyeAlong(up), -eyeAlong(back), 1};
    // clang-format on
    mDirection = -back;

    CalculateFrustum();
    SrMatrixInvert(mInverseViewMatrix, mViewMatrix);
    mFrustum.Transform(mInverseViewMatrix);
    mViewDirty = false;
}

void GcLookatCamera::UpdateMatrices() {
    UpdateProjection();
    if (mViewDirty) BuildViewMatrix();
}

void GcLookatCamera::AimAtTarget() {
    mDirection = mTargetPosition - mCameraPosition;
    mViewDirty = true;
}
