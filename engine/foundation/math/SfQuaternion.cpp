/*
 * Builds rotations from Euler angles or a pair of directions, multiplies them and applies them to
 * vectors. In a product of unit quaternions the right one acts first, the opposite of ScMatrix.
 */
#include "engine/foundation/math/SfQuaternion.h"

namespace {

ScVector AnyPerpendicular(const ScVector& v) {
    constexpr float kShortestAxis = 1e-6f;
    const ScVector acrossX{0, v.z, -v.y};
    const ScVector acrossY{-v.z, 0, v.x};
    // The cross product with x vanishes for a vector along x, so y takes over: (1,0,0) gives
    // (0,0,1).
    return (acrossX.Length() < kShortestAxis ? acrossY : acrossX).Normalized();
}

}  // namespace

ScQuaternion ScQuaternion::operator*(const ScQuaternion& right) const {
    const ScVector a = VectorPart();
    const ScVector b = right.VectorPart();
    return {SrCrossProduct(a, b) + b * w + a * right.w, w * right.w - SrDotProduct(a, b)};
}

// Turns about x first, then y, then z, like ScMatrix::MakeRotation.
ScQuaternion SrEulerToQuaternion(float aboutX, float aboutY, float aboutZ) {
    const float sx = std::sin(aboutX / 2), cx = std::cos(aboutX / 2);
    const float sy = std::sin(aboutY / 2), cy = std::cos(aboutY / 2);
    const float sz = std::sin(aboutZ / 2), cz = std::cos(aboutZ / 2);
    return {sx * cy * cz - cx * sy * sz, cx * sy * cz + sx * cy * sz, cx * cy * sz - sx * sy * cz,
            cx * cy * cz + sx * sy * sz};
}

// Both vectors must have unit length, as their dot product is taken for the cosine.
ScQuaternion SrVectorsToQuaternion(const ScVector& from, const ScVector& to) {
    constexpr float kParallelTolerance = 1e-5f;
    const float cosine = SrDotProduct(from, to);
    if (std::fabs(cosine - 1) <= kParallelTolerance) return kIdentityQuaternion;
    // Opposite vectors have no usable cross product; any perpendicular axis serves for the half
    // turn.
    if (std::fabs(cosine + 1) <= kParallelTolerance) return {AnyPerpendicular(from), 0};

    const ScVector axis = SrCrossProduct(from, to).Normalized();
    return {axis * std::sqrt((1 - cosine) / 2), std::sqrt((1 + cosine) / 2)};
}

void SrVectorXQuaternion(ScVector& vector, const ScQuaternion& rotation) {
    // The scalar 1 never mixes into the vector part, so it does not affect the result.
    vector = (rotation * ScQuaternion(vector, 1) * rotation.Conjugate()).VectorPart();
}
