#include "engine/foundation/math/SfAngle.h"

#include <cmath>

float SrWrapRadians(float angle) {
    angle = std::fmod(angle, kTwoPi);
    return std::fabs(angle) > kPi ? angle - std::copysign(kTwoPi, angle) : angle;
}
