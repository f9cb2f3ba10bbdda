#pragma once

#include <array>

#include "engine/foundation/math/SfPlane.h"
#include "engine/render/bounds/SfBoundingGeometry.h"

// The volume that a camera sees: eight corners, and the six planes through them, which face inwards.
class ScBoundingFrustum : public ScBoundingGeometry3d {
public:
    // As seen from the camera.
    enum Corner {
        kNearTopLeft,
        kNearTopRight,
        kNearBottomRight,
        kNearBottomLeft,
        kFarTopLeft,
        kFarTopRight,
        kFarBottomRight,
        kFarBottomLeft,
        kNumCorners
    };
    enum Side { kNear, kRight, kTop, kLeft, kBottom, kFar, kNumSides };
    using Corners = std::array<ScPoint3d, kNumCorners>;

    ScBoundingFrustum() { mPlanes.fill({kZeroVector, 0}); }

    const Corners& GetCorners() const { return mCorners; }
    const ScPlane& GetPlane(Side side) const { return mPlanes[side]; }

    // The planes follow at the next ChangeFrustumPlanes.
    void SetCorners(const Corners& corners);
    void ChangeFrustumPlanes();

    void ExtendToPoint(const ScPoint3d&) override {}
    // Moves the corners, but not the planes.
    void Offset(const ScPoint3d& offset) override;
    void Inset(const ScPoint3d&) override {}

    bool ContainsPoint(const ScPoint3d& point) const override;
    bool ContainsPoint(const ScPoint3d& point, float squaredRadius) const override;
    bool IntersectsHull(std::span<const ScPoint3d> points) const override;
    bool Intersects(const ScBoundingGeometry& other) const override { return other.IntersectsHull(mCorners); }

    // The planes follow only if the first corner has moved since they last followed a transformation.
    void Transform(const ScMatrix& matrix) override;

private:
    Corners mCorners;
    ScPoint3d mReferencePoint;
    bool mPlanesChanged = false;
    std::array<ScPlane, kNumSides> mPlanes;
};
