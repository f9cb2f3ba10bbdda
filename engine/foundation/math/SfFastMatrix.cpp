/*
 * Builds and combines column-vector transformations, mostly through the platform's matrix
 * routines, and converts to and from the row-vector ScMatrix. Bone rotations are blended as
 * quaternions by InterpolateSLERP and become matrices through ToMatrix.
 */
#include "engine/foundation/math/SfFastMatrix.h"

#include <cstring>

#include "engine/foundation/math/SfMatrix.h"

ScFastMatrix::ScFastMatrix(const ScMatrix& matrix) {
    // Rows become columns, the translation row included; the fourth column of the source is
    // dropped.
    for (int i = 0; i < ScMatrix::kNumRows; ++i) SetColumn(i, matrix.GetRow(i));
}

ScMatrix ScFastMatrix::ToMatrix() const {
    ScMatrix matrix;
    for (int i = 0; i < ScMatrix::kNumRows; ++i) matrix.SetRow(i, GetColumn(i));
    return matrix;
}

ScFastMatrix ScFastMatrix::Scaling(const ScFastVector& factors) {
    ScFastMatrix scaling;
    scaling[0][0] = factors.x;
    scaling[1][1] = factors.y;
    scaling[2][2] = factors.z;
    return scaling;
}

ScFastMatrix ScFastMatrix::RotationXYZ(const ScFastVector& angles) {
    return RotationX(angles.x) * RotationY(angles.y) * RotationZ(angles.z);
}

ScFastMatrix ScFastMatrix::Rotation(char axis, float angle) {
    ScFastMatrix rotation;
    PSMTXRotRad(rotation.m, axis, angle);
    return rotation;
}

// Moves each point along the light until it meets the plane. With light (0,-1,0) and plane y = 1,
// approach is -1, column 1 becomes zero and the translation (0,1,0), so (2,5,3) lands on (2,1,3).
// With approach 0 the matrix stays as it was.
void ScFastMatrix::DropShadow(const ScFastVector& light, float a, float b, float c) {
    const float approach = SrDotProduct({a, b, c}, light);
    if (approach == 0) return;
    SetColumn(0, kXAxis - a * light / approach);
    SetColumn(1, kYAxis - b * light / approach);
    SetColumn(2, kZAxis - c * light / approach);
    SetTranslation(light / approach);
}

void ScFastMatrix::MultiplyTwoLists(std::span<const ScFastMatrix> first, std::span<const ScFastMatrix> second,
                                    std::span<ScFastMatrix> results) {
    // The results set the count, so both inputs must be at least as long.
    for (std::size_t i = 0; i < results.size(); ++i) PSMTXConcat(second[i].m, first[i].m, results[i].m);
}

void ScFastMatrix::PostMultiplyToSparseList(std::span<ScFastMatrix> list, const ScFastMatrix& parent,
                                            std::span<const std::uint32_t> indices) {
    // An index listed twice gets the parent applied twice.
    for (std::uint32_t index : indices) PSMTXConcat(parent.m, list[index].m, list[index].m);
}

void ScQuat::ToMatrix(ScFastMatrix& matrix) const {
    // w = -1 is the same rotation as w = 1: none.
    if (std::fabs(w) == 1 && x == 0 && y == 0 && z == 0) return PSMTXIdentity(matrix.m);

    // The very numbers of the row-vector matrix, not transposed: hence the conjugate.
    const ScMatrix rotation = SrQuaternionToMatrix({x, y, z, w});
    // Copies the first three rows of four floats. Their fourth elements are 0, hence the zero
    // translation.
    std::memcpy(matrix.m, rotation.m, sizeof matrix.m);
}

void ScQuat::InterpolateSLERP(const ScQuat& a, const ScQuat& b, float t) {
    // Not 0: keys that lie a little more than half a turn apart are played the long way round, as they were made.
    constexpr float kShortWayBelow = -0.5f;
    const float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    const float sign = cosine < kShortWayBelow ? -1.0f : 1.0f;
    // Rounding can push the cosine of near-equal rotations past 1, where acos gives NaN.
    const float angle = sign * cosine >= 1 ? 0 : std::acos(sign * cosine);
    const float sine = std::sin(angle);

    // The sine is 0 only when the angle is 0; plain linear weights then avoid 0 / 0.
    const float ofA = sine != 0 ? std::sin((1 - t) * angle) / sine : 1 - t;
    const float ofB = sign * (sine != 0 ? std::sin(t * angle) / sine : t);
    *this = {ofA * a.x + ofB * b.x, ofA * a.y + ofB * b.y, ofA * a.z + ofB * b.z, ofA * a.w + ofB * b.w};
}
