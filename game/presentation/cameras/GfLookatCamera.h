#pragma once

#include "engine/render/cameras/SfCamera.h"
#include "platform/GX.h"

// A camera that is aimed by an eye, a target and an up vector, not by its node. Its frustum is in world space.
class GcLookatCamera : public ScPerspectiveCamera {
public:
    GcLookatCamera(const ScPoint3d& eye, const ScPoint3d& target, const ScVector& up, float fieldOfViewDegrees,
                   float aspect, float nearDistance, float farDistance);

    bool Process(float, float, ScRenderNode*) override { return true; }

    // The view pass: brings the view and the projection up to date, and loads them into the graphics driver.
    int Render(ScRenderNode* node) override;

    const ScPoint3d& GetCameraPosition() const { return mCameraPosition; }
    const ScPoint3d& GetTargetPosition() const { return mTargetPosition; }
    void SetCameraPosition(const ScPoint3d& eye);
    void SetTargetPosition(const ScPoint3d& target);

    // Scripts and camera splines keep this value here. It has no effect on the picture.
    float GetZoomFactor() const { return mZoomFactor; }
    void SetZoomFactor(float factor);

    // As of the last rebuild, even if the camera has moved since.
    const ScMatrix& GetViewMatrix() const { return mViewMatrix; }
    const ScMatrix& GetInverseViewMatrix() const { return mInverseViewMatrix; }
    void BuildViewMatrix();

protected:
    virtual GXProjectionType GetProjectionType() const { return GXProjectionType::kPerspective; }

    // Rebuilds the projection and the view, each if one of its inputs has changed.
    void UpdateMatrices();

    ScPoint3d mCameraPosition;
    ScPoint3d mTargetPosition;
    ScVector mUpVector;
    ScVector mDirection;  // what the view is built from; of unit length only after a rebuild
    float mZoomFactor = 1;
    ScMatrix mViewMatrix;
    ScMatrix mInverseViewMatrix;
    bool mViewDirty = true;

private:
    void AimAtTarget();
};
