#pragma once

#include <numbers>

#include "tools/graphics/Geometry.h"

// Where things come out in the game
// ---------------------------------
// Model space. Characters, props and arenas are all built z-up, standing on z = 0 and facing -y, so +x is their left.
// The game turns a model by -90 degrees about x, then by its yaw about y, and adds its position. At yaw 0 the model
// point (x, y, z) is therefore the world offset (x, z, -y): upright, facing +z. At yaw 90 it faces +x. Both spaces are
// right-handed, and a unit is about a centimetre.
//
// Bones. Each frame the game takes a bone's matrix from the animation, multiplies it by the hierarchy's "inverse bind"
// matrix, and only then chains parents to children. Nothing undoes a bind pose afterwards, so:
//  - a vertex is stored in the space of its one bone (`Skeleton::Skin`);
//  - our inverse bind matrices are the identity, and every animation holds each bone's whole transform relative to its
//    parent, with the rotation conjugated (`WriteMotion`). Until an animation plays, the skeleton is a single point.
//
// The game expects these axes of a bone, and attack spheres and sub-models are placed in them:
//  - spine, head and limbs: +x along the bone (ribbons run that way), +y straight ahead (the head looks that way);
//  - fingers and the hold point: +z along the bone; a held model's own axes coincide with the hold point's;
//  - a chain's links: -z along the link, which swings about x; +y is up when the link is level.
//
// A character's position follows its pelvis, and a change of animation moves it there for good. An animation that is to
// stay on the spot keeps the pelvis above the origin in its last frame.
namespace sample {

using tools::Transform;
using tools::Translation;
using tools::Vector2;
using tools::Vector3;

inline constexpr Vector3 kLeftward{1, 0, 0};
inline constexpr Vector3 kForward{0, -1, 0};
inline constexpr Vector3 kUp{0, 0, 1};

inline constexpr float kPi = std::numbers::pi_v<float>;

// Degrees about the model's x, y and z axes, applied in that order.
struct Angles {
    float pitch = 0;  // tips the top forward, and so swings a hanging limb back
    float roll = 0;   // tips the top to the left
    float yaw = 0;    // turns the front to the left
};

Transform Rotation(Angles angles);

// The rotation whose z axis is `z` and whose x axis is as near to `nearX` as it can be.
Transform AxesAlongZ(Vector3 z, Vector3 nearX = kLeftward);

// A turn followed by a move.
inline Transform Placement(Vector3 position, Angles angles) { return Translation(position) * Rotation(angles); }

tools::Quaternion ToQuaternion(const Transform& rotation);

// The rotation part way from one to the other, by the shorter way round.
Transform BlendRotations(const Transform& from, const Transform& to, float weight);

}  // namespace sample
