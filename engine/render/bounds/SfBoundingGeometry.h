#pragma once

#include <span>

#include "engine/foundation/math/SfVector.h"

class ScBoundingRect;
struct ScMatrix;

// What every bounding volume can be asked. The tests are quick rather than exact.
template <class Point>
class ScBoundingGeometry {
public:
    virtual ~ScBoundingGeometry() = default;

    virtual void ExtendToPoint(const Point& point) = 0;
    virtual void Offset(const Point& offset) = 0;
    virtual void Inset(const Point& inset) = 0;

    virtual bool ContainsPoint(const Point& point) const = 0;
    virtual bool ContainsPoint(const Point& point, float squaredRadius) const = 0;

    // False only when the convex hull of the points is known to lie outside.
    virtual bool IntersectsHull(std::span<const Point>) const { return true; }
    virtual bool Intersects(const ScBoundingGeometry& other) const = 0;
};

class ScBoundingGeometry2d : public ScBoundingGeometry<ScPoint2d> {
public:
    virtual void MakeBoundingRect(ScBoundingRect& rect) const = 0;
};

class ScBoundingGeometry3d : public ScBoundingGeometry<ScPoint3d> {
public:
    virtual void Transform(const ScMatrix& matrix) = 0;
};
