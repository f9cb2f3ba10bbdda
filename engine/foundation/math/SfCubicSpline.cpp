/*
 * Evaluates a smooth curve through knots. The constructor copies the points, Accelerate then
 * derives second and first derivatives, and the queries find the piece around x by bisection and
 * blend the values at its two ends.
 */
#include "engine/foundation/math/SfCubicSpline.h"

#include <algorithm>
#include <limits>

ScCubicSpline::ScCubicSpline(std::span<const ScPoint2d> knots) {
    mKnots.reserve(knots.size());
    for (const ScPoint2d& knot : knots) mKnots.push_back({.x = knot.x, .y = knot.y});
}

void ScCubicSpline::Accelerate() {
    // The solver's last - 1 would wrap below zero for a single knot.
    if (mKnots.size() < 2) return;
    // Must come first: the slopes are measured on the finished curve through Interpolate.
    SolveSecondDerivatives();
    MeasureFirstDerivatives();
}

float ScCubicSpline::Interpolate(float x) const {
    if (mKnots.size() < 2) return mKnots.empty() ? 0 : mKnots.front().y;
    const auto [low, high, width, a, b] = FindInterval(x);
    // Both factors vanish at either knot, so the curve still passes through them. For knots (0,0),
    // (1,1), (2,0) the middle second derivative is -3, and x = 0.5 gives 0.5 + 1.125 / 6 = 0.6875.
    const float bend = (a * a * a - a) * low.secondDerivative + (b * b * b - b) * high.secondDerivative;
    return a * low.y + b * high.y + bend * (width * width) / 6;
}

float ScCubicSpline::GetFirstDerivative(float x) const {
    if (mKnots.size() < 2) return 0;
    const StInterval interval = FindInterval(x);
    return interval.ofLow * interval.low.firstDerivative + interval.ofHigh * interval.high.firstDerivative;
}

// Needs two knots or more. An x on an inner knot falls in the piece that starts there; beyond the
// ends a weight turns negative, which extends the outer piece.
ScCubicSpline::StInterval ScCubicSpline::FindInterval(float x) const {
    std::size_t low = 0;
    std::size_t high = mKnots.size() - 1;
    while (high - low > 1) {
        const std::size_t middle = (low + high) / 2;
        (x < mKnots[middle].x ? high : low) = middle;
    }
    const float width = mKnots[high].x - mKnots[low].x;
    return {mKnots[low], mKnots[high], width, (mKnots[high].x - x) / width, (x - mKnots[low].x) / width};
}

// A tridiagonal system, with 0 at both ends. The forward sweep parks its factors in the second derivatives.
void ScCubicSpline::SolveSecondDerivatives() {
    const std::size_t last = mKnots.size() - 1;
    ScHeapVector<float> rightSide(mKnots.size());
    for (std::size_t i = 1; i < last; ++i) {
        const StKnot& before = mKnots[i - 1];
        const StKnot& after = mKnots[i + 1];
        StKnot& knot = mKnots[i];

        const float span = after.x - before.x;
        const float share = (knot.x - before.x) / span;
        // The knot before already holds its sweep factor, not its derivative; for the first knot
        // that is the fixed 0.
        const float pivot = share * before.secondDerivative + 2;
        const float kink = (after.y - knot.y) / (after.x - knot.x) - (knot.y - before.y) / (knot.x - before.x);
        knot.secondDerivative = (share - 1) / pivot;
        rightSide[i] = (6 * kink / span - share * rightSide[i - 1]) / pivot;
    }
    // Runs backwards because each knot needs the final derivative of the one after it.
    for (std::size_t i = last - 1; i > 0; --i) {
        mKnots[i].secondDerivative = mKnots[i].secondDerivative * mKnots[i + 1].secondDerivative + rightSide[i];
    }
}

void ScCubicSpline::MeasureFirstDerivatives() {
    constexpr float kStep = 0.0001f;
    for (StKnot& knot : mKnots) {
        // From 2048 on, floats lie too far apart for the step to move x at all.
        const float ahead = std::max(knot.x + kStep, std::nextafter(knot.x, std::numeric_limits<float>::infinity()));
        // Divides by the step really taken, which rounding can make different from kStep.
        knot.firstDerivative = (Interpolate(ahead) - knot.y) / (ahead - knot.x);
    }
}
