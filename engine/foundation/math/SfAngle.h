#pragma once

inline constexpr float kPi = 3.14159274f;
inline constexpr float kTwoPi = 2 * kPi;

// Neither is exact, nor the inverse of the other. Moves, cameras and scripts were tuned with these values.
inline constexpr float kDegreesToRadians = 0.017453f;
inline constexpr float kRadiansToDegrees = 57.2758f;

// Each of these brings an angle towards -pi..pi its own way; they differ by rounding, and beyond one turn by more. An
// angle that is no number, or infinite, is 0 for all of them.

// Steps of 2 pi, as many as it takes: above pi down to it, then below -pi up to it. An angle so large that a step
// leaves it as it was loses its whole turns instead.
float SrWrapRadians(float angle);

// One step of 2 pi at most, so an angle past 3 pi stays out of range.
float SrFoldRadiansOnce(float angle);

// The angle less 2 pi times its whole turns, counted from a product with 1 / 2 pi: the result keeps the angle's sign.
float SrDropWholeTurns(float angle);

// Quick for the large angles that a swinging bone can reach: beyond 10 either way the whole turns go first and one step
// follows; a smaller angle takes steps.
float SrWrapRadiansTurnsFirst(float angle);
