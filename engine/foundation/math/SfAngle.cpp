/*
 * Brings angles near -pi..pi by repeated steps, a single step, or removal of whole turns, and
 * combines these for large input.
 */
#include "engine/foundation/math/SfAngle.h"

#include <cmath>

namespace {

constexpr float kTurnsPerRadian = 0.15915494f;
constexpr float kStepsAreQuickUpTo = 10;

// Whether a step of 2 pi would change the angle at all. Beyond 2^27 it rounds back to where it was.
bool StepsMove(float angle) { return std::fabs(angle) - kTwoPi != std::fabs(angle); }

}  // namespace

float SrWrapRadians(float angle) {
    if (!std::isfinite(angle)) return 0;
    // Steps would never end here. fmod leaves less than one turn, so one fold is enough.
    if (!StepsMove(angle)) return SrFoldRadiansOnce(std::fmod(angle, kTwoPi));
    while (angle > kPi) angle -= kTwoPi;
    while (angle < -kPi) angle += kTwoPi;
    return angle;
}

float SrFoldRadiansOnce(float angle) {
    if (!std::isfinite(angle)) return 0;
    if (angle > kPi) return angle - kTwoPi;
    if (angle < -kPi) return angle + kTwoPi;
    return angle;
}

float SrDropWholeTurns(float angle) {
    if (!std::isfinite(angle)) return 0;
    // For 7 the product is 1.11, so one turn goes and 0.717 remains; -7 gives -0.717.
    return angle - kTwoPi * std::trunc(angle * kTurnsPerRadian);
}

float SrWrapRadiansTurnsFirst(float angle) {
    // NaN fails this comparison and becomes 0 in SrWrapRadians.
    if (std::fabs(angle) > kStepsAreQuickUpTo) return SrFoldRadiansOnce(SrDropWholeTurns(angle));
    return SrWrapRadians(angle);
}
