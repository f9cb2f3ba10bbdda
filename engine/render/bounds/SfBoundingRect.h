#pragma once

#include "engine/render/bounds/SfBoundingGeometry.h"

// An upright rectangle, edges included. It starts inside out, so that the first point it is extended to becomes both
// of its corners.
class ScBoundingRect : public ScBoundingGeometry2d {
public:
    ScBoundingRect() = default;
    ScBoundingRect(const ScPoint2d& min, const ScPoint2d& max) : mMin(min), mMax(max) {}

    void ExtendToPoint(const ScPoint2d& point) override;
    void Offset(const ScPoint2d& offset) override;
    void Inset(const ScPoint2d& inset) override;

    bool ContainsPoint(const ScPoint2d& point) const override;
    // Whether mMin or mMax lies within the radius of the point. Nothing else of the rectangle counts.
    bool ContainsPoint(const ScPoint2d& point, float squaredRadius) const override;
    bool Intersects(const ScBoundingGeometry& other) const override;
    void MakeBoundingRect(ScBoundingRect& rect) const override { rect = *this; }

    float GetWidth() const { return mMax.x - mMin.x; }
    float GetHeight() const { return mMax.y - mMin.y; }

    ScPoint2d mMin{kFarAway, kFarAway};
    ScPoint2d mMax{-kFarAway, -kFarAway};

private:
    static constexpr float kFarAway = 1e30f;
};
