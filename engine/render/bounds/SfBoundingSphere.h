#pragma once

#include "engine/render/bounds/SfBoundingGeometry.h"

// A sphere, which keeps its radius both plain and squared. One that shrinks to nothing returns to the origin.
class ScBoundingSphere : public ScBoundingGeometry3d {
public:
    ScBoundingSphere() = default;
    ScBoundingSphere(const ScPoint3d& center, float squaredRadius);

    const ScPoint3d& GetCenter() const { return mCenter; }
    float GetRadius() const { return mRadius; }
    float GetSquaredRadius() const { return mSquaredRadius; }

    // The centre stays where it is.
    void ExtendToPoint(const ScPoint3d& point) override;
    void Offset(const ScPoint3d& offset) override { mCenter += offset; }
    void Inset(const ScPoint3d&) override {}
    void Inset(float inset) { SetRadius(mRadius - inset); }

    bool ContainsPoint(const ScPoint3d& point) const override;
    bool ContainsPoint(const ScPoint3d& point, float squaredRadius) const override;
    bool Intersects(const ScBoundingGeometry& other) const override;

    // The radius follows the axis that is stretched most.
    void Transform(const ScMatrix& matrix) override;

private:
    void SetRadius(float radius);

    ScPoint3d mCenter;
    float mSquaredRadius = 0;
    float mRadius = 0;
};
