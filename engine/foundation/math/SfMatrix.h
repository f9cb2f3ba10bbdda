#pragma once

#include <span>

#include "engine/foundation/math/SfQuaternion.h"
#include "engine/foundation/math/SfVector.h"

// A 4×4 transformation of row vectors: p becomes p × M, so in A × B it is A that acts first. Rows 0 to 2 hold the
// transformed axes and row 3 the translation. It starts as the identity. Angles are radians.
struct ScMatrix {
    static constexpr int kNumRows = 4;
    static constexpr int kNumColumns = 4;
    static constexpr int kTranslationRow = 3;

    constexpr ScMatrix() = default;
    constexpr ScMatrix(float m00, float m01, float m02, float m03,  //
                       float m10, float m11, float m12, float m13,  //
                       float m20, float m21, float m22, float m23,  //
                       float m30, float m31, float m32, float m33)
        : m{{m00, m01, m02, m03}, {m10, m11, m12, m13}, {m20, m21, m22, m23}, {m30, m31, m32, m33}} {}

    constexpr auto& operator[](int row) { return m[row]; }
    constexpr const auto& operator[](int row) const { return m[row]; }
    constexpr bool operator==(const ScMatrix&) const = default;

    // The first three columns of a row.
    constexpr ScVector GetRow(int row) const { return {m[row][0], m[row][1], m[row][2]}; }
    constexpr void SetRow(int row, const ScVector& v) {
        m[row][0] = v.x;
        m[row][1] = v.y;
        m[row][2] = v.z;
    }
    constexpr ScPoint3d GetTranslation() const { return GetRow(kTranslationRow); }
    constexpr void SetTranslation(const ScPoint3d& translation) { SetRow(kTranslationRow, translation); }

    // These replace the matrix.
    void MakeIdentity() { *this = {}; }
    void MakeRotation(const ScQuaternion& rotation);
    void MakeRotation(const ScPoint3d& angles);  // about x, then y, then z

    // These add a step that acts after what the matrix already does.
    void Scale(const ScPoint3d& factors);
    void Translate(const ScPoint3d& offset);
    void Translate(float x, float y, float z) { Translate({x, y, z}); }
    void RotateY(float angle);
    void Rotate(const ScQuaternion& rotation);
    void PostConcat(const ScMatrix& after) { *this = *this * after; }

    void PreConcat(const ScMatrix& before) { *this = before * *this; }

    ScMatrix operator*(const ScMatrix& after) const;
    ScMatrix Transposed() const;

    float m[kNumRows][kNumColumns] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

inline constexpr ScMatrix kIdentityMatrix;

ScMatrix SrQuaternionToMatrix(const ScQuaternion& rotation);

// A singular matrix gives a finite but meaningless result.
void VC_Matrix4_Invert(ScMatrix& matrix);
void SrMatrixInvert(ScMatrix& inverse, const ScMatrix& matrix);

// Transforms a direction in place: the translation has no effect.
void SrVectorXMatrix(ScVector& vector, const ScMatrix& matrix);

// Transforms a point in place. It divides by |w|, so that a point behind a projection keeps its side.
void SrPointXMatrix(ScPoint3d& point, const ScMatrix& matrix);
void SrPointXMatrix(std::span<const ScPoint3d> points, std::span<ScPoint3d> results, const ScMatrix& matrix);
