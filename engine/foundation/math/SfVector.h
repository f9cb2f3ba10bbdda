#pragma once

#include <cmath>

#include "platform/MTX.h"

class ScByteReader;

// Three floats x, y and z, zero unless given. The console's matrix routines take it as it is.
struct ScVector : Vec {
    constexpr ScVector() = default;
    constexpr ScVector(float newX, float newY, float newZ) : Vec{newX, newY, newZ} {}

    constexpr ScVector operator-() const { return {-x, -y, -z}; }
    constexpr ScVector operator+(const ScVector& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr ScVector operator-(const ScVector& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr ScVector operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr ScVector operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr ScVector operator*(float s, const ScVector& v) { return v * s; }

    constexpr ScVector& operator+=(const ScVector& v) { return *this = *this + v; }
    constexpr ScVector& operator-=(const ScVector& v) { return *this = *this - v; }
    constexpr ScVector& operator*=(float s) { return *this = *this * s; }
    constexpr ScVector& operator/=(float s) { return *this = *this / s; }

    constexpr bool operator==(const ScVector& v) const { return x == v.x && y == v.y && z == v.z; }

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }

    // The part that lies in the ground plane.
    constexpr ScVector Horizontal() const { return {x, 0, z}; }

    // A vector too short to have a direction becomes the z axis.
    ScVector Normalized() const;
    void Normalize() { *this = Normalized(); }
};

// One type under three names, which tell the reader what a value is for: a direction, a place, or an operand of
// ScFastMatrix.
using ScPoint3d = ScVector;
using ScFastVector = ScVector;

struct ScPoint2d {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const ScPoint2d&) const = default;
};

inline constexpr ScVector kZeroVector;
inline constexpr ScVector kXAxis{1, 0, 0};
inline constexpr ScVector kYAxis{0, 1, 0};
inline constexpr ScVector kZAxis{0, 0, 1};
inline constexpr ScPoint3d kZeroPoint3d;
inline constexpr ScPoint3d kOnePoint3d{1, 1, 1};
inline constexpr ScPoint2d kZeroPoint2d;

constexpr float SrDotProduct(const ScVector& a, const ScVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr ScVector SrCrossProduct(const ScVector& a, const ScVector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Never NaN: points that are no numbers are at distance 0.
float SrDistanceBetweenPoints(const ScPoint3d& a, const ScPoint3d& b);

// Needs no square root, and is exact along an axis or a diagonal of a coordinate plane.
float SrApproximateLength(const ScVector& v);

// Whether they are more than the tolerance apart along some axis.
bool SrPointsDiffer(const ScPoint3d& a, const ScPoint3d& b, float tolerance = 0.00001f);

// Three floats of a file, in the order x, y, z.
ScVector SrReadVector(ScByteReader& reader);
