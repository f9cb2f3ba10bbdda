#pragma once

#include <cstddef>
#include <cstdint>

// The targets that a character keeps, in the order of the cylinders in its "_targeting.slb". GeCharacterFlag has a flag
// for each that makes a candidate eligible, and one that tells of a find.
enum class GeTargetKind : std::uint8_t {
    kCombat,
    kPickup,
    kThrow,  // whom it would grab
    kHighlight,
    kClimb,
    kHangFrom,
    kProjectile,
    kScript,
};
inline constexpr std::size_t kNumTargetKinds = 8;
