/*
 * Grows, moves and tests a flat rectangle held as its least and greatest corners. Tests against
 * other shapes are passed on to them as a hull of four corners.
 */
#include "engine/render/bounds/SfBoundingRect.h"

#include <algorithm>

namespace {

float SquaredDistance(const ScPoint2d& a, const ScPoint2d& b) {
    return ScVector(a.x - b.x, a.y - b.y, 0).LengthSquared();
}

}  // namespace

void ScBoundingRect::ExtendToPoint(const ScPoint2d& point) {
    mMin = {std::min(mMin.x, point.x), std::min(mMin.y, point.y)};
    mMax = {std::max(mMax.x, point.x), std::max(mMax.y, point.y)};
}

void ScBoundingRect::Offset(const ScPoint2d& offset) {
    // At 1e30 a float absorbs any ordinary offset, so an empty rectangle stays empty.
    mMin = {mMin.x + offset.x, mMin.y + offset.y};
    mMax = {mMax.x + offset.x, mMax.y + offset.y};
}

// Each side moves, so 0 to 10 inset by 2 becomes 2 to 8. Inset by 6 it becomes 6 to 4, which
// contains no point.
void ScBoundingRect::Inset(const ScPoint2d& inset) {
    mMin = {mMin.x + inset.x, mMin.y + inset.y};
    mMax = {mMax.x - inset.x, mMax.y - inset.y};
}

bool ScBoundingRect::ContainsPoint(const ScPoint2d& point) const {
    return mMin.x <= point.x && point.x <= mMax.x && mMin.y <= point.y && point.y <= mMax.y;
}

bool ScBoundingRect::ContainsPoint(const ScPoint2d& point, float squaredRadius) const {
    return SquaredDistance(point, mMin) <= squaredRadius || SquaredDistance(point, mMax) <= squaredRadius;
}

bool ScBoundingRect::Intersects(const ScBoundingGeometry& other) const {
    const ScPoint2d corners[] = {mMin, {mMax.x, mMin.y}, mMax, {mMin.x, mMax.y}};
    return other.IntersectsHull(corners);
}
