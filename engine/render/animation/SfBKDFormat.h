// The numbers of the ".bkd" format that its decoder and its writer share.
#pragma once

#include <cstdint>

// A key's first byte holds its kind, above the number of frames since the track's previous key.
inline constexpr int kBKDFrameDeltaBits = 6;

enum class SeBKDKeyKind : std::uint8_t {
    kPreciseBoth = 0,  // as kBoth, but the position's step is stored as floats
    kPositionOnly = 1,
    kRotationOnly = 2,
    kBoth = 3,
};

// A track's first position is absolute. Each later one is a number of steps away from the one before.
inline constexpr float kBKDPositionStep = 0.1f;
inline constexpr int kBKDPositionStepBits = 13;

// The parts of a quaternion are signed fractions.
inline constexpr int kBKDRotationBits = 16;
inline constexpr int kBKDControlBits = 9;
