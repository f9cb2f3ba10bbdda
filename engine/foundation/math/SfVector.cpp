/*
 * Implements the vector operations that measure lengths and distances, and the one that reads a
 * vector from a file.
 */
#include "engine/foundation/math/SfVector.h"

#include <utility>

#include "engine/foundation/core/SfByteReader.h"

ScVector ScVector::Normalized() const {
    constexpr float kShortestLength = 1e-5f;
    const float length = Length();
    return length > kShortestLength ? *this / length : kZAxis;
}

float SrDistanceBetweenPoints(const ScPoint3d& a, const ScPoint3d& b) {
    const float squared = (a - b).LengthSquared();
    // The comparison is false for NaN as well, so NaN ends up as 0.
    return squared > 0 ? std::sqrt(squared) : 0;
}

float SrApproximateLength(const ScVector& v) {
    const auto hypotenuse = [](float longer, float shorter) {
        constexpr float kRootTwoLessOne = 0.414214f;
        return longer != 0 ? longer + kRootTwoLessOne * shorter * shorter / longer : 0;
    };
    float a = std::abs(v.x), b = std::abs(v.y), c = std::abs(v.z);
    // Three swaps sort the magnitudes in descending order, so that a divisor of 0 means the whole
    // vector is zero.
    if (a < b) std::swap(a, b);
    if (b < c) std::swap(b, c);
    if (a < b) std::swap(a, b);
    // Joins the two longest first, then the shortest. For (3, 4, 0) that is 4 + 0.414214 * 9 / 4,
    // about 4.93 instead of 5.
    return hypotenuse(hypotenuse(a, b), c);
}

bool SrPointsDiffer(const ScPoint3d& a, const ScPoint3d& b, float tolerance) {
    return std::abs(a.x - b.x) > tolerance || std::abs(a.y - b.y) > tolerance || std::abs(a.z - b.z) > tolerance;
}

// The braces guarantee evaluation from left to right; arguments in parentheses could be read in
// any order.
ScVector SrReadVector(ScByteReader& reader) { return {reader.F32(), reader.F32(), reader.F32()}; }
