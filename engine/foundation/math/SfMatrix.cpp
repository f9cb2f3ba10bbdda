/*
 * Builds, combines and inverts row-vector transformations and applies them to points and
 * directions. Steps such as Scale and RotateY work straight on the columns, which equals
 * multiplying by a matrix on the right, while general products go through operator*. Inversion
 * runs on column operations applied to the matrix and an identity side by side.
 */
#include "engine/foundation/math/SfMatrix.h"

#include <optional>
#include <utility>

namespace {

float VectorTimesColumn(const ScVector& v, const ScMatrix& matrix, int column) {
    return v.x * matrix[0][column] + v.y * matrix[1][column] + v.z * matrix[2][column];
}

// How far a magnitude is from 1, by ratio.
float MClose(float value) {
    // 0.25 and -4 both give 4. The value must not be 0, which FindPivot rules out beforehand.
    const float magnitude = std::fabs(value);
    return magnitude >= 1 ? magnitude : 1 / magnitude;
}

// The column, from the diagonal on, whose element in this row is nearest to magnitude 1; none if all are 0.
std::optional<int> FindPivot(const ScMatrix& matrix, int row) {
    std::optional<int> pivot;
    // Columns left of the diagonal already belong to finished rows, and swapping one in would undo
    // them. On a tie the leftmost column stays.
    for (int column = row; column < ScMatrix::kNumColumns; ++column) {
        const float candidate = matrix[row][column];
        if (candidate != 0 && (!pivot || MClose(candidate) < MClose(matrix[row][*pivot]))) pivot = column;
    }
    return pivot;
}

// Applies to `target` the column operations that turn `pivotRow` into row `diagonal` of the identity.
void EliminateColumns(ScMatrix& target, const float (&pivotRow)[ScMatrix::kNumColumns], int diagonal) {
    for (auto& row : target.m) {
        // The division comes first because the subtractions use its result. With pivot row {2, 4,
        // 0, 0} and diagonal 0, that row itself becomes 1, then 4 - 4 * 1 = 0.
        row[diagonal] /= pivotRow[diagonal];
        for (int column = 0; column < ScMatrix::kNumColumns; ++column) {
            if (column != diagonal) row[column] -= pivotRow[column] * row[diagonal];
        }
    }
}

void SwapColumns(ScMatrix& matrix, int a, int b) {
    for (auto& row : matrix.m) std::swap(row[a], row[b]);
}

}  // namespace

void ScMatrix::MakeRotation(const ScQuaternion& rotation) { *this = SrQuaternionToMatrix(rotation); }

void ScMatrix::MakeRotation(const ScPoint3d& angles) {
    const float sx = std::sin(angles.x), cx = std::cos(angles.x);
    const float sy = std::sin(angles.y), cy = std::cos(angles.y);
    const float sz = std::sin(angles.z), cz = std::cos(angles.z);
    // SetRow leaves the fourth column alone and the translation row is not set below, so both must
    // be reset here.
    MakeIdentity();
    SetRow(0, {cy * cz, cy * sz, -sy});
    SetRow(1, {sx * sy * cz - cx * sz, sx * sy * sz + cx * cz, sx * cy});
    SetRow(2, {cx * sy * cz + sx * sz, cx * sy * sz - sx * cz, cx * cy});
}

void ScMatrix::Scale(const ScPoint3d& factors) {
    // The translation row is scaled too, since the scaling acts after it.
    for (auto& row : m) {
        row[0] *= factors.x;
        row[1] *= factors.y;
        row[2] *= factors.z;
    }
}

void ScMatrix::Translate(const ScPoint3d& offset) {
    // Weighting by the fourth column makes this a true product even for a projection. In an affine
    // matrix that column is 0, 0, 0, 1, so only the translation row moves.
    for (int row = 0; row < kNumRows; ++row) SetRow(row, GetRow(row) + offset * m[row][3]);
}

void ScMatrix::RotateY(float angle) {
    const float sine = std::sin(angle), cosine = std::cos(angle);
    for (auto& row : m) {
        // Both old values are needed for both results, so they are copied before either is
        // overwritten.
        const float x = row[0], z = row[2];
        row[0] = cosine * x + sine * z;
        row[2] = cosine * z - sine * x;
    }
}

void ScMatrix::Rotate(const ScQuaternion& rotation) { PostConcat(SrQuaternionToMatrix(rotation)); }

ScMatrix ScMatrix::operator*(const ScMatrix& after) const {
    // Collected in a separate matrix, so PostConcat and PreConcat can assign the product over one
    // of its own operands.
    ScMatrix product;
    for (int r = 0; r < kNumRows; ++r) {
        for (int c = 0; c < kNumColumns; ++c) {
            product[r][c] =
                m[r][0] * after[0][c] + m[r][1] * after[1][c] + m[r][2] * after[2][c] + m[r][3] * after[3][c];
        }
    }
    return product;
}

ScMatrix ScMatrix::Transposed() const {
    ScMatrix transposed;
    for (int r = 0; r < kNumRows; ++r) {
        for (int c = 0; c < kNumColumns; ++c) transposed[c][r] = m[r][c];
    }
    return transposed;
}

// Expects a unit quaternion. A quarter turn about z, (0, 0, 0.7071, 0.7071), gives row 0 as {0, 1,
// 0}: the x axis turns to y.
ScMatrix SrQuaternionToMatrix(const ScQuaternion& rotation) {
    const auto [x, y, z, w] = rotation;
    ScMatrix matrix;
    matrix.SetRow(0, {1 - 2 * y * y - 2 * z * z, 2 * x * y + 2 * w * z, 2 * x * z - 2 * w * y});
    matrix.SetRow(1, {2 * x * y - 2 * w * z, 1 - 2 * x * x - 2 * z * z, 2 * y * z + 2 * w * x});
    matrix.SetRow(2, {2 * x * z + 2 * w * y, 2 * y * z - 2 * w * x, 1 - 2 * x * x - 2 * y * y});
    return matrix;
}

// Gauss-Jordan elimination on columns.
void VC_Matrix4_Invert(ScMatrix& matrix) {
    // Starts as the identity and receives each operation done to the matrix; once the matrix has
    // become the identity, this holds the inverse.
    ScMatrix inverse;
    for (int diagonal = 0; diagonal < ScMatrix::kNumRows; ++diagonal) {
        const std::optional<int> pivot = FindPivot(matrix, diagonal);
        // No usable column means the matrix is singular; stopping avoids a division by 0.
        if (!pivot) break;
        SwapColumns(matrix, diagonal, *pivot);
        SwapColumns(inverse, diagonal, *pivot);

        // Taken after the swap and before elimination, which overwrites the pivot row that both
        // calls must read.
        const ScMatrix before = matrix;
        EliminateColumns(matrix, before[diagonal], diagonal);
        EliminateColumns(inverse, before[diagonal], diagonal);
    }
    matrix = inverse;
}

void SrMatrixInvert(ScMatrix& inverse, const ScMatrix& matrix) {
    inverse = matrix;
    VC_Matrix4_Invert(inverse);
}

void SrVectorXMatrix(ScVector& vector, const ScMatrix& matrix) {
    vector = {VectorTimesColumn(vector, matrix, 0), VectorTimesColumn(vector, matrix, 1),
              VectorTimesColumn(vector, matrix, 2)};
}

void SrPointXMatrix(ScPoint3d& point, const ScMatrix& matrix) {
    // Must be computed before SrVectorXMatrix overwrites the point. An affine matrix gives 1.
    const float w = VectorTimesColumn(point, matrix, 3) + matrix[ScMatrix::kTranslationRow][3];
    SrVectorXMatrix(point, matrix);
    // With w = -2, a sum of 4 becomes 2 rather than -2.
    point = (point + matrix.GetTranslation()) / std::fabs(w);
}

void SrPointXMatrix(std::span<const ScPoint3d> points, std::span<ScPoint3d> results, const ScMatrix& matrix) {
    // The results must be at least as long as the points. Both spans may be the same, as each
    // point is copied before it is changed.
    for (std::size_t i = 0; i < points.size(); ++i) {
        results[i] = points[i];
        SrPointXMatrix(results[i], matrix);
    }
}
