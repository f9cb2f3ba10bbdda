/*
 * Provides small value types for vectors, quaternions and rigid transforms, with the arithmetic
 * that the mesh code builds on. The functions return new values and leave their operands alone. A
 * transform stores its rotation as three turned axes, so composing and inverting transforms both
 * come down to Direction and Point.
 */
#pragma once

#include <cmath>
#include <compare>

namespace tools {

struct Vector2 {
    float x = 0, y = 0;

    // Orders by x, then by y. The order is partial, as a NaN is neither less than, equal to nor
    // greater than another value.
    auto operator<=>(const Vector2&) const = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    auto operator<=>(const Vector3&) const = default;
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
// Subtracting from zero keeps a zero component at +0, where a change of sign would give -0.
constexpr Vector3 operator-(Vector3 v) { return Vector3{} - v; }
constexpr Vector3 operator*(Vector3 v, float factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
constexpr Vector3 Scaled(Vector3 v, Vector3 factors) { return {v.x * factors.x, v.y * factors.y, v.z * factors.z}; }
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Right-handed: x cross y gives z. Swapping the operands flips the result.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Length(Vector3 v) { return std::sqrt(Dot(v, v)); }
// A zero vector has no direction and comes back as it is, which avoids a division by zero.
inline Vector3 Normalized(Vector3 v) { return v == Vector3{} ? v : v * (1 / Length(v)); }

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    bool operator==(const Quaternion&) const = default;
};

constexpr Quaternion operator*(Quaternion q, float f) { return {q.x * f, q.y * f, q.z * f, q.w * f}; }
constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// Undoes the rotation only if the quaternion has unit length.
constexpr Quaternion Conjugate(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

// A rotation, given as the images of the three axes, followed by a translation.
struct Transform {
    Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    Vector3 origin{};

    constexpr Vector3 Direction(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vector3 Point(Vector3 p) const { return Direction(p) + origin; }
};

// `inner` first, then `outer`.
constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    // The inner axes are directions and are only turned, while the inner origin is a point and is
    // moved as well.
    return {outer.Direction(inner.x), outer.Direction(inner.y), outer.Direction(inner.z), outer.Point(inner.origin)};
}

constexpr Transform Inverse(const Transform& t) {
    // Swaps rows and columns, which inverts a rotation but not a transform that also scales.
    Transform inverse{{t.x.x, t.y.x, t.z.x}, {t.x.y, t.y.y, t.z.y}, {t.x.z, t.y.z, t.z.z}};
    // Needs the inverted axes set above. For a plain shift by (5,0,0) the result is (-5,0,0).
    inverse.origin = -inverse.Direction(t.origin);
    return inverse;
}

constexpr Transform Translation(Vector3 offset) { return {.origin = offset}; }

}  // namespace tools
