#pragma once

inline constexpr float kPi = 3.14159274f;
inline constexpr float kTwoPi = 2 * kPi;

// Neither is exact, nor the inverse of the other. Moves, cameras and scripts were tuned with these values.
inline constexpr float kDegreesToRadians = 0.017453f;
inline constexpr float kRadiansToDegrees = 57.2758f;

// The same angle, between -pi and pi. An angle that is no number, or infinite, is 0.
float SrWrapRadians(float angle);
