#pragma once

#include <span>

#include "engine/foundation/math/SfVector.h"
#include "engine/foundation/memory/SfAllocator.h"

// A natural cubic spline through knots of strictly ascending x. Beyond its ends it continues its outermost pieces. A
// single knot gives a constant, and none gives 0.
class ScCubicSpline {
public:
    explicit ScCubicSpline(std::span<const ScPoint2d> knots);

    // Works out the derivatives at the knots. Until then the spline is a chain of straight lines, with slope 0.
    void Accelerate();

    float Interpolate(float x) const;

    // A linear blend of the slopes at the two nearest knots, not the cubic's own slope.
    float GetFirstDerivative(float x) const;

    float GetMinTime() const { return mKnots.empty() ? 0 : mKnots.front().x; }
    float GetMaxTime() const { return mKnots.empty() ? 0 : mKnots.back().x; }

private:
    struct StKnot {
        float x = 0;
        float y = 0;
        float firstDerivative = 0;
        float secondDerivative = 0;
    };

    // The piece that holds some x, and the weights of its ends there.
    struct StInterval {
        const StKnot& low;
        const StKnot& high;
        float width = 0;
        float ofLow = 0;
        float ofHigh = 0;
    };

    StInterval FindInterval(float x) const;
    void SolveSecondDerivatives();
    void MeasureFirstDerivatives();

    ScHeapVector<StKnot> mKnots;
};
