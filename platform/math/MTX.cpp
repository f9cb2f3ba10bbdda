/*
 * Builds and multiplies 3x4 matrices and applies them to points, treated as columns with an
 * implied fourth coordinate of 1. The fourth column of a row is thus its translation. Results may
 * be written over the inputs.
 */
#include "platform/MTX.h"

#include <cmath>
#include <cstring>

namespace {

float RowTimesPoint(const float (&row)[4], const Vec& point) {
    return row[0] * point.x + row[1] * point.y + row[2] * point.z + row[3];
}

}  // namespace

void PSMTXIdentity(Mtx m) {
    static constexpr Mtx kIdentity = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    std::memcpy(m, kIdentity, sizeof(Mtx));
}

void PSMTXConcat(const Mtx a, const Mtx b, Mtx ab) {
    // With the implied row spelt out, all four columns take the same steps and fit one vector register.
    static constexpr float kImpliedRow[4] = {0, 0, 0, 1};
    // Built apart from ab, which may be the same matrix as a or b.
    Mtx product;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            product[r][c] = a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c] + a[r][3] * kImpliedRow[c];
        }
    }
    std::memcpy(ab, product, sizeof(Mtx));
}

void PSMTXRotRad(Mtx m, char axis, float radians) {
    // The turn carries the axis `from` towards the axis `to`.
    const int from = (axis - 'x' + 1) % 3;
    const int to = (from + 1) % 3;
    PSMTXIdentity(m);
    m[from][from] = m[to][to] = std::cos(radians);
    m[to][from] = std::sin(radians);
    m[from][to] = -m[to][from];
}

void PSMTXMultVec(const Mtx m, const Vec* point, Vec* result) {
    *result = {RowTimesPoint(m[0], *point), RowTimesPoint(m[1], *point), RowTimesPoint(m[2], *point)};
}

void PSMTX44MultVec(const Mtx44 m, const Vec* point, Vec* result) {
    // Taken first, because the next call overwrites the point if result is the same Vec.
    const float w = RowTimesPoint(m[3], *point);
    // Uses just the first three rows of the 4x4 matrix.
    PSMTXMultVec(m, point, result);
    *result = {result->x / w, result->y / w, result->z / w};
}

void PSVECNormalize(const Vec* vector, Vec* unit) {
    // A copy, so unit may be the same Vec; a vector of length zero gives zero instead of a
    // division by zero.
    const auto [x, y, z] = *vector;
    const float length = std::sqrt(x * x + y * y + z * z);
    *unit = length > 0 ? Vec{x / length, y / length, z / length} : Vec{};
}
