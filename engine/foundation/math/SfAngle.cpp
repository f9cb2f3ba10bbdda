#include "engine/foundation/math/SfAngle.h"

#include <cmath>

float SrWrapRadians(float angle) {
    if (!std::isfinite(angle)) return 0;
    angle = std::fmod(angle, kTwoPi);
    return std::fabs(angle) > kPi ? angle - std::copysign(kTwoPi, angle) : angle;
}
