#pragma once

#include <cstdint>
#include <span>

#include "engine/foundation/math/SfVector.h"
#include "platform/MTX.h"

struct ScMatrix;

// An affine transformation in the console's own layout, for bones and drawing. It acts on column vectors, the other
// way round from ScMatrix: in A * B it is B that acts first, and the translation is the fourth column. It starts as
// the identity. Angles are radians.
struct ScFastMatrix {
    static constexpr int kNumRows = 3;
    static constexpr int kTranslationColumn = 3;

    constexpr ScFastMatrix() = default;

    // The same transformation in the other convention. A projection does not survive the way here.
    explicit ScFastMatrix(const ScMatrix& matrix);
    ScMatrix ToMatrix() const;

    static ScFastMatrix Scaling(const ScFastVector& factors);
    static ScFastMatrix RotationX(float angle) { return Rotation('x', angle); }
    static ScFastMatrix RotationY(float angle) { return Rotation('y', angle); }
    static ScFastMatrix RotationZ(float angle) { return Rotation('z', angle); }
    static ScFastMatrix RotationXYZ(const ScFastVector& angles);  // turns a point about z first, then y, then x

    constexpr auto& operator[](int row) { return m[row]; }
    constexpr const auto& operator[](int row) const { return m[row]; }
    constexpr bool operator==(const ScFastMatrix&) const = default;

    // Columns 0 to 2 are the transformed axes.
    constexpr ScFastVector GetColumn(int column) const { return {m[0][column], m[1][column], m[2][column]}; }
    constexpr void SetColumn(int column, const ScFastVector& v) {
        m[0][column] = v.x;
        m[1][column] = v.y;
        m[2][column] = v.z;
    }
    constexpr ScFastVector GetTranslation() const { return GetColumn(kTranslationColumn); }
    constexpr void SetTranslation(const ScFastVector& translation) { SetColumn(kTranslationColumn, translation); }

    constexpr void Translate(const ScFastVector& offset) { SetTranslation(GetTranslation() + offset); }
    constexpr void Translate(float x, float y, float z) { Translate({x, y, z}); }

    void SetRotateY(float angle) { *this = RotationY(angle); }

    // Becomes the projection along `light` onto the plane a·x + b·y + c·z = 1, unless the light runs along that plane.
    void DropShadow(const ScFastVector& light, float a, float b, float c);

    ScFastMatrix operator*(const ScFastMatrix& before) const {
        ScFastMatrix product;
        PSMTXConcat(m, before.m, product.m);
        return product;
    }

    // Both move a point, translation included: the first in place, the second as a copy.
    void Transform(ScFastVector& point) const { PSMTXMultVec(m, &point, &point); }
    ScFastVector operator*(ScFastVector point) const {
        Transform(point);
        return point;
    }

    // results[i] = second[i] * first[i], for every result. The lists may be the same.
    static void MultiplyTwoLists(std::span<const ScFastMatrix> first, std::span<const ScFastMatrix> second,
                                 std::span<ScFastMatrix> results);

    // list[k] = parent * list[k], for every k among the indices.
    static void PostMultiplyToSparseList(std::span<ScFastMatrix> list, const ScFastMatrix& parent,
                                         std::span<const std::uint32_t> indices);

    Mtx m = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

private:
    static ScFastMatrix Rotation(char axis, float angle);
};

// A bone's rotation as animations store it; none unless given.
struct ScQuat {
    // The matrix turns by the conjugate, which is what the animation data expects. Its translation becomes zero.
    void ToMatrix(ScFastMatrix& matrix) const;

    // Becomes the rotation at fraction t of the arc from a to b, either of which may be this object.
    void InterpolateSLERP(const ScQuat& a, const ScQuat& b, float t);

    constexpr bool operator==(const ScQuat&) const = default;

    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
};
