/*
 * Builds and blends rotations. A `Transform` holds the images of the x, y and z axes, so in a
 * product the right-hand factor acts first. `BlendRotations` takes the turn between two rotations
 * through `ToQuaternion` and rebuilds part of it with `RotationAbout`.
 */
#include "sample/art/Space.h"

#include <algorithm>
#include <cmath>

namespace sample {
namespace {

// The axis must have length 1, or `along` comes out scaled.
Transform RotationAbout(Vector3 axis, float radians) {
    const auto turn = [&](Vector3 v) {
        const Vector3 along = axis * Dot(axis, v);
        return along + (v - along) * std::cos(radians) + Cross(axis, v) * std::sin(radians);
    };
    return {turn({1, 0, 0}), turn({0, 1, 0}), turn({0, 0, 1})};
}

}  // namespace

Transform Rotation(Angles angles) {
    constexpr float kDegree = kPi / 180;
    return RotationAbout({0, 0, 1}, angles.yaw * kDegree) * RotationAbout({0, 1, 0}, angles.roll * kDegree) *
           RotationAbout({1, 0, 0}, angles.pitch * kDegree);
}

Transform AxesAlongZ(Vector3 z, Vector3 nearX) {
    z = Normalized(z);
    // With z parallel to `nearX` the cross product is zero and gives no y axis, so another
    // direction is used: (1, 0, 0) becomes (0, 0, -1).
    if (Cross(z, nearX) == Vector3{}) nearX = {nearX.y, nearX.z, -nearX.x};
    const Vector3 y = Normalized(Cross(z, nearX));
    return {Cross(y, z), y, z};
}

tools::Quaternion ToQuaternion(const Transform& r) {
    // Each row is the quaternion times four times one of its own parts. The largest part gives the most exact result.
    const tools::Quaternion rows[] = {
        {1 + r.x.x - r.y.y - r.z.z, r.x.y + r.y.x, r.x.z + r.z.x, r.y.z - r.z.y},
        {r.x.y + r.y.x, 1 - r.x.x + r.y.y - r.z.z, r.y.z + r.z.y, r.z.x - r.x.z},
        {r.x.z + r.z.x, r.y.z + r.z.y, 1 - r.x.x - r.y.y + r.z.z, r.x.y - r.y.x},
        {r.y.z - r.z.y, r.z.x - r.x.z, r.x.y - r.y.x, 1 + r.x.x + r.y.y + r.z.z},
    };
    // A half turn about x makes the last row all zeros and the first (4, 0, 0, 0), so no fixed row
    // would do.
    const tools::Quaternion q = *std::ranges::max_element(rows, {}, [](auto row) { return Dot(row, row); });
    return q * (1 / std::sqrt(Dot(q, q)));
}

Transform BlendRotations(const Transform& from, const Transform& to, float weight) {
    tools::Quaternion turn = ToQuaternion(Inverse(from) * to);
    // A quaternion and its negative are the same rotation; w at or above 0 keeps the angle within
    // 180 degrees.
    if (turn.w < 0) turn = turn * -1;
    const Vector3 axis{turn.x, turn.y, turn.z};
    return from * RotationAbout(Normalized(axis), 2 * std::atan2(Length(axis), turn.w) * weight);
}

}  // namespace sample
