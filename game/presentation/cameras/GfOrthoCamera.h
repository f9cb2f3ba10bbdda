#pragma once

#include "game/presentation/cameras/GfLookatCamera.h"

// A look-at camera without perspective, which shows the given rectangle. Depth 0 is nearest, and grows with z.
class GcOrthoCamera : public GcLookatCamera {
public:
    GcOrthoCamera(const ScPoint3d& eye, const ScPoint3d& target, const ScVector& up, float left, float right, float top,
                  float bottom);

    void BuildProjectionMatrix() override { BuildOrthoMatrix(); }
    void BuildOrthoMatrix();

private:
    GXProjectionType GetProjectionType() const override { return GXProjectionType::kOrthographic; }

    float mTop = 0;
    float mLeft = 0;
    float mBottom = 0;
    float mRight = 0;
};
