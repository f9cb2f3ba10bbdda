#pragma once

#include "engine/foundation/math/SfMatrix.h"
#include "engine/render/bounds/SfBoundingFrustum.h"
#include "engine/render/scene/SfRenderObject.h"

// A projection and the frustum that goes with it, both rebuilt on demand. The camera looks along its minus z.
class ScCamera : public ScRenderObject {
public:
    SR_DECLARE_TYPE(ScCamera);

    static constexpr ScVector kCameraForward{0, 0, -1};
    static constexpr ScVector kCameraUp = kYAxis;
    static constexpr ScVector kCameraRight = kXAxis;

    ScCamera(float nearDistance, float farDistance) : mNear(nearDistance), mFar(farDistance) {}

    bool Process(float time, float deltaTime, ScRenderNode* node) override;

    // Gives the current renderer the projection, and the view from the node.
    int Render(ScRenderNode* node) override;

    const ScVector& GetDefaultForward() const override { return kCameraForward; }
    const ScVector& GetDefaultUp() const override { return kCameraUp; }
    const ScVector& GetDefaultRight() const override { return kCameraRight; }
    const ScPoint3d& GetDefaultPosition() const override { return kZeroPoint3d; }

    // In camera space. Its near side is at depth 0 of the projection, which is about twice the near distance.
    virtual void CalculateFrustum();
    virtual void BuildProjectionMatrix() = 0;

    // Rebuilds the projection if one of its inputs has changed.
    void UpdateProjection();

    const ScMatrix& GetProjectionMatrix() const { return mProjection; }
    const ScBoundingFrustum& GetFrustum() const { return mFrustum; }
    float GetNear() const { return mNear; }
    float GetFar() const { return mFar; }

protected:
    ScBoundingFrustum mFrustum;
    float mNear = 0;
    float mFar = 0;
    bool mProjectionDirty = true;
    ScMatrix mProjection;
};

class ScPerspectiveCamera : public ScCamera {
public:
    SR_DECLARE_TYPE(ScPerspectiveCamera);

    // The field of view is vertical; the aspect is width over height.
    explicit ScPerspectiveCamera(float fieldOfViewDegrees = 35, float nearDistance = 1, float farDistance = 1000,
                                 float aspect = 4.0f / 3);

    void BuildProjectionMatrix() override;

    float GetFieldOfView() const { return mFieldOfView; }  // in radians
    float GetAspectRatio() const { return mAspect; }
    void SetAspectRatio(float aspect);

private:
    float mFieldOfView = 0;
    float mAspect = 0;
};
