#pragma once

#include "engine/foundation/math/SfVector.h"

// A rotation that goes with ScMatrix; none unless given. Bone animation has its own, ScQuat.
struct ScQuaternion {
    constexpr ScQuaternion() = default;
    constexpr ScQuaternion(float newX, float newY, float newZ, float newW) : x(newX), y(newY), z(newZ), w(newW) {}
    constexpr ScQuaternion(const ScVector& v, float newW) : ScQuaternion(v.x, v.y, v.z, newW) {}

    constexpr ScVector VectorPart() const { return {x, y, z}; }
    constexpr ScQuaternion Conjugate() const { return {-VectorPart(), w}; }

    // The Hamilton product: `right` turns first.
    ScQuaternion operator*(const ScQuaternion& right) const;
    ScQuaternion& operator*=(const ScQuaternion& right) { return *this = *this * right; }

    constexpr bool operator==(const ScQuaternion&) const = default;

    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
};

inline constexpr ScQuaternion kIdentityQuaternion;

// Turns about x, then y, then z, in radians.
ScQuaternion SrEulerToQuaternion(float aboutX, float aboutY, float aboutZ);

// The shortest turn that takes one unit vector onto another.
ScQuaternion SrVectorsToQuaternion(const ScVector& from, const ScVector& to);

// Turns the vector in place.
void SrVectorXQuaternion(ScVector& vector, const ScQuaternion& rotation);
