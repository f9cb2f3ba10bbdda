// The flag words of collision volumes, their files and their contacts.
#pragma once

#include <cstdint>

#include "engine/foundation/core/SfFlags.h"

// Which of a character's volumes take part. The first three also tell what a ".cdx" file holds.
enum class GeCollisionFlag : std::uint32_t {
    kCylinder = 0x1,
    kPolygons = 0x2,
    kAttackSpheres = 0x4,
    kBoundary = 0x8,          // it looks for boundary contacts itself
    kSphereCylinders = 0x20,  // a cylinder round each attack sphere stands in for the body, against other cylinders
};

enum class GePolygonFlag : std::uint32_t {
    kEnclosure = 0x1,  // keeps characters in: its bottom is a floor, and its top a ceiling
    kBlock = 0x2,      // keeps them out: its top is a floor, and its bottom a ceiling
    kHangable = 0x4,
};

// The layers of a ".bam" surface map: the top byte of a layer's key.
enum class GeSurfaceLayer : std::uint32_t {
    kSurface = 0x01000000,  // what the ground is made of, for the script
    kLight = 0x02000000,    // 0 to 255
};

// What a boundary contact did to one side.
enum class GeContact : std::uint16_t {
    kSide = 0x1,       // pushed sideways
    kHead = 0x2,       // pushed down, from under the other
    kLanding = 0x4,    // pushed up, onto the other
    kFrustum = 0x8,    // pushed back by one of the camera's walls
    kEdge = 0x10,      // has left the top that it stood on
    kClimbing = 0x20,  // the push only keeps it on its pole, or clear of another climber
    kHanging = 0x40,   // the push only keeps it under what it hangs from
    kStanding = 0x80,  // kept on the top that it stands on
    kStop = 0x100,     // two polygons overlap: its step over the ground is cancelled
};

// The walls of the camera's frustum.
enum class GeFrustumWall : std::uint8_t { kNear = 0x1, kFar = 0x2, kLeft = 0x4, kRight = 0x8 };

// Anything lower than this is stepped onto.
inline constexpr float kStepHeight = 45;

// The gap that a push leaves, so that two volumes end up apart.
inline constexpr float kContactGap = 0.0001f;

// A cylinder table begins with an identifier and an offset, neither of which is read.
inline constexpr std::uint32_t kCylinderTableUnusedSize = 16;
