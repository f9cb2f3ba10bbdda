// The angle arithmetic that characters, moves and arenas share.
#pragma once

#include <cmath>

#include "engine/foundation/math/SfAngle.h"
#include "engine/foundation/math/SfFastMatrix.h"

inline constexpr float kHalfTurnDegrees = 180;
inline constexpr float kFullTurnDegrees = 360;

// Radians about x. Models and animations are made with z up; this stands them in the game's world, where y is.
inline constexpr float kUprightAngle = -1.57079816f;

// Into [-180, 180).
inline float GrFoldDegrees(float angle) {
    constexpr float kTurnsPerDegree = 0.00277777785f;
    if (std::abs(angle) >= kFullTurnDegrees) angle -= kFullTurnDegrees * std::trunc(angle * kTurnsPerDegree);
    if (angle < 0) angle += kFullTurnDegrees;
    return angle >= kHalfTurnDegrees ? angle - kFullTurnDegrees : angle;
}

// About the vertical, as a character with that yaw is turned.
inline ScVector GrTurnByYaw(const ScVector& vector, float degrees) {
    return ScFastMatrix::RotationY(degrees * kDegreesToRadians) * vector;
}

// In radians. Takes a cosine that rounding has pushed past 1 or -1.
inline float GrArcCosine(float cosine) { return cosine >= 1 ? 0 : cosine <= -1 ? kPi : std::acos(cosine); }
