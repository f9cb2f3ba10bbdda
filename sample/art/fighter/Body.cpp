/*
 * Models the fighter in its rest pose, in model space, from lofted rings, limbs and spheres. Each
 * piece is given a surface, kept as its material number, and follows one bone rigidly; the tunic
 * alone is spread over several. Limbs are modelled once, on the left with x = 0 at the joint, and
 * `LimbPiece` moves and mirrors them. `FighterBody` joins the detailed pieces, while
 * `FighterSilhouette` makes do with rods and a sphere and shares the ponytail and tunic, with
 * fewer sides.
 */
#include "sample/art/fighter/Body.h"

#include <cmath>

#include "sample/art/fighter/Outfit.h"
#include "sample/art/fighter/Rig.h"

namespace sample {
namespace {

using enum GeBone;
using enum Surface;
using tools::Merged;

constexpr int kTrunkSides = 12;
constexpr int kLimbSides = 8;
constexpr int kDetailSides = 4;

Mesh Covered(Surface surface, Mesh mesh) { return WithMaterial(std::move(mesh), static_cast<std::uint8_t>(surface)); }

// A piece that moves rigidly with one bone.
Mesh Piece(GeBone bone, Surface surface, Mesh mesh) {
    return WithBone(Covered(surface, std::move(mesh)), GrBoneIndex(bone));
}

// A piece of a limb, modelled on the left side with its joint's x at 0.
Mesh LimbPiece(Side side, GeBone rightBone, Surface surface, const Mesh& mesh) {
    // The left joint is used for either side, as the mesh is still on the left here. The move has
    // to come before the mirroring, or a right limb would land on the left.
    const float jointX = FighterSkeleton().RestPosition(OnSide(Side::kLeft, rightBone)).x;
    return Piece(OnSide(side, rightBone), surface,
                 Stretched(Transformed(mesh, Translation(kLeftward * jointX)), FromLeft(side)));
}

// Forward is -y, so a negative `y` moves a ring to the front. `bone` matters only in a mesh that
// does not go through `Piece`, which sets one bone for all of it.
Ring Level(float z, float radiusX, float radiusY, float y = 0, GeBone bone = kRoot) {
    return {{0, y, z}, radiusX, radiusY, GrBoneIndex(bone)};
}

Ring Round(float z, float radius) { return Level(z, radius, radius); }

// The neck reaches up to 157 inside the skull, whose lowest ring is at 152, and so fills the joint
// when the head turns.
Mesh Head() {
    const Mesh skull = Loft({Round(179, 0), Level(176.5f, 7, 8), Level(171, 9.8f, 11), Level(164, 9.8f, 11),
                             Level(158, 8.6f, 10, -0.8f), Level(153.5f, 5.4f, 6.6f, -3), Level(152, 0, 0, -6)},
                            kTrunkSides);
    const Mesh nose =
        Loft({Level(166, 0, 0, -10.4f), Level(161.3f, 1.8f, 2.4f, -10.6f), Level(160.2f, 0, 0, -10.4f)}, kDetailSides);
    const Mesh ear = Sphere({9.9f, 1, 164}, {1.4f, 2, 3}, 6);
    return Merged({Piece(kHead, kFace, skull), Piece(kHead, kSkin, Merged({nose, ear, Stretched(ear, {-1, 1, 1})})),
                   Piece(kNeck, kSkin, Limb({0, 1, 157}, 5, {0, 1, 145}, 6.2f, kLimbSides))});
}

Mesh Hair() {
    // Hair and headband sit high on the brow and low on the nape.
    const Transform crown = Placement({0, 0.4f, 169.5f}, {.pitch = -12});
    // The cap and band are built round the origin, for `crown` to tip them back and lift them. The
    // locks are in model space already and skip it.
    const Mesh cap =
        Loft({Round(12, 0), Level(10, 7, 8), Level(5.5f, 10.6f, 11.8f), Level(1, 10.4f, 11.6f)}, kTrunkSides);
    const Mesh band = Loft({Level(2.4f, 10.9f, 12.1f), Level(-1.2f, 10.6f, 12.1f)}, kTrunkSides);
    const Mesh locks = Merged({Limb({0, -7, 177.5f}, 3.8f, {1, -16, 181}, 0, kDetailSides),
                               Limb({4.5f, -7, 176}, 3.6f, {9, -14.5f, 171}, 0, kDetailSides),
                               Limb({-3.5f, -8, 176.5f}, 3.6f, {-5, -15.5f, 170.5f}, 0, kDetailSides),
                               Limb({-6.5f, -4, 176}, 3.6f, {-13, -10, 174}, 0, kDetailSides),
                               Limb({6.5f, -3, 177}, 3.6f, {13, -7, 178}, 0, kDetailSides)});
    // Placed by the first link but fixed to the head, so it stays put while the tail swings.
    const Mesh tie = Transformed(Limb({0, 0, 1}, 2.8f, {0, 0, -2}, 2.8f, 6), PonytailLink(0));
    return Merged({Piece(kHead, kHair, Merged({Transformed(cap, crown), locks})),
                   Piece(kHead, kTrim, Merged({Transformed(band, crown), tie}))});
}

Mesh Ponytail(int sides) {
    // A link ends at the radius the next starts from, hence one radius more than links: link 0
    // runs from 2 to 4.2, link 1 from 4.2 to 4.
    constexpr float kRadii[kPonytailLinks + 1] = {2, 4.2f, 4, 2.8f, 0};
    Mesh tail;
    for (int link = 0; link < kPonytailLinks; ++link) {
        const Mesh lock = Limb({}, kRadii[link], {0, 0, -kPonytailLinkLength}, kRadii[link + 1], sides);
        tail.Append(Piece(PonytailBone(link), kHair, Transformed(lock, PonytailLink(link))));
    }
    return tail;
}

Mesh Tunic(int sides) {
    constexpr float kHemHeight = 88;
    // Each ring names its own bone, so the cloth stretches between the spine bones as they bend.
    // `Piece` would overwrite them.
    Mesh tunic = Covered(kTunic, Loft({Level(149, 5, 5, 1, kSpine2), Level(145.5f, 14, 8.5f, 1, kSpine2),
                                       Level(139, 19, 11.8f, 0, kSpine2), Level(129, 18, 13, -0.8f, kSpine2),
                                       Level(117, 15, 11, -0.4f, kSpine1), Level(107, 13.6f, 10, 0, kSpine),
                                       Level(101, 14, 10.4f, 0, kPelvis), Level(kHemHeight, 21, 15, 0, kPelvis)},
                                      sides));
    // Each half of the hem rides on its thigh, which would otherwise come through.
    tunic.ForEachVertex([](tools::Vertex& vertex) {
        // The exact comparison works only while the ring's height reaches the vertices unchanged,
        // so the tunic must not be moved before this. Vertices within 1 of the middle stay with
        // the pelvis.
        if (vertex.position.z != kHemHeight || std::abs(vertex.position.x) < 1) return;
        vertex.bone = GrBoneIndex(vertex.position.x > 0 ? kLeftThigh : kRightThigh);
    });
    return tunic;
}

Mesh Waist() {
    const Mesh belt =
        Loft({Level(106.5f, 13.6f, 10), Level(105.5f, 15.2f, 11.6f), Level(100, 15.8f, 12.2f), Level(99, 14.4f, 10.8f)},
             kTrunkSides);
    const Mesh knot = Sphere({3, -12.4f, 102.5f}, {3.4f, 2.4f, 3}, 6);
    // Hangs down from the origin, so each placement turns it about its knotted end. A pitch of -16
    // swings it forward, away from the tunic, and the opposite rolls part the two ends.
    const Mesh end = Loft({Level(0, 1.4f, 0.8f), Level(-17, 2.8f, 0.8f), Round(-20, 0)}, kDetailSides);
    return Merged({Piece(kPelvis, kLeather, belt),
                   Piece(kPelvis, kTrim,
                         Merged({knot, Transformed(end, Placement({2, -13, 102}, {.pitch = -16, .roll = 12})),
                                 Transformed(end, Placement({4, -12.6f, 103}, {.pitch = -16, .roll = -14}))})),
                   Piece(kPelvis, kTrousers, Sphere({0, 0, 90}, {15, 11, 10}, kLimbSides))});
}

Mesh Arm(Side side) {
    // The outline drops to 132 and turns back up inside to 133, which gives the open sleeve a
    // thick edge.
    const Mesh sleeve =
        Loft({Round(146, 0), Round(144.5f, 4.6f), Round(140, 7.2f), Round(132, 8), Round(133, 5)}, kLimbSides);
    const Mesh hem = Loft({Round(133.5f, 8.3f), Round(131, 8.3f), Round(131.5f, 5)}, kLimbSides);
    const Mesh upper =
        Loft({Round(135, 5.6f), Level(125, 6.2f, 6.9f, -0.5f), Round(114, 4.8f), Round(109, 3.8f), Round(107.4f, 0)},
             kLimbSides);
    // The forearm starts at 115 inside the upper arm, which ends at 107.4. Each piece is rigid, so
    // this overlap is what keeps the elbow closed when it bends.
    const Mesh lower = Loft({Round(115, 0), Round(112, 4), Round(106, 5.6f), Round(101, 5)}, kLimbSides);
    const Mesh wraps = Loft({Round(102, 4.8f), Round(101.5f, 5.5f), Round(87, 3.9f), Round(85, 0)}, kLimbSides);
    return Merged({LimbPiece(side, kRightUpperArm, kSleeve, sleeve), LimbPiece(side, kRightUpperArm, kTrim, hem),
                   LimbPiece(side, kRightUpperArm, kSkin, upper), LimbPiece(side, kRightForearm, kSkin, lower),
                   LimbPiece(side, kRightForearm, kWraps, wraps)});
}

Mesh Hand(Side side) {
    constexpr float kFingerRadius = 1.75f;
    const Mesh glove =
        Loft({Round(89, 0), Level(87.5f, 3.9f, 4.3f), Level(82, 3.6f, 5.8f), Level(77, 2.8f, 5.8f), Round(75.5f, 0)},
             kLimbSides);
    Mesh hand = LimbPiece(side, kRightHand, kLeather, glove);
    for (int finger = 0; finger < kFingers; ++finger) {
        for (int joint = 0; joint < kFingerJoints; ++joint) {
            // `joint + 1` runs up to `kFingerJoints`, so `FingerPoint` must also give the finger's
            // tip.
            const Mesh segment = Limb(FingerPoint(finger, joint), kFingerRadius, FingerPoint(finger, joint + 1),
                                      kFingerRadius, kDetailSides);
            // The points are already beside the body, so unlike the glove these segments are only
            // mirrored and not moved.
            hand.Append(Piece(FingerBone(side, finger, joint), kSkin, Stretched(segment, FromLeft(side))));
        }
    }
    return hand;
}

Mesh Leg(Side side) {
    // Thigh and calf overlap from 56 down to 43 round the knee, as the arm's pieces do at the
    // elbow.
    const Mesh thigh = Loft(
        {Round(97, 0), Round(92, 8), Level(76, 10, 10.6f), Round(51, 8.2f), Round(45.5f, 6), Round(43, 0)}, kLimbSides);
    const Mesh calf = Loft({Round(56, 0), Round(51, 7), Level(41, 8.6f, 9, 0.6f), Round(33, 5.6f)}, kLimbSides);
    const Mesh cuff = Loft({Round(34, 5.6f), Round(35, 7.6f), Round(29, 7), Round(28.5f, 6)}, kLimbSides);
    const Mesh shaft = Loft({Round(30, 6.4f), Round(15, 4.8f), Round(8, 5.2f), Round(5, 0)}, kLimbSides);
    const Mesh boot = Loft({Round(13, 0), Level(10, 5, 6.6f, -1), Level(6, 5.8f, 12, -5.4f),
                            Level(2, 6.2f, 13.6f, -6.6f), Level(0, 6.2f, 13.6f, -6.6f), Level(0, 0, 0, -6.6f)},
                           kLimbSides + 2);
    return Merged({LimbPiece(side, kRightThigh, kTrousers, thigh), LimbPiece(side, kRightCalf, kTrousers, calf),
                   LimbPiece(side, kRightCalf, kTrim, cuff), LimbPiece(side, kRightCalf, kLeather, shaft),
                   LimbPiece(side, kRightFoot, kLeather, boot)});
}

Mesh SilhouetteLimbs(Side side) {
    const auto rod = [&](GeBone bone, Vector3 from, float fromRadius, Vector3 to, float toRadius) {
        return LimbPiece(side, bone, kSkin, Limb(from, fromRadius, to, toRadius, kDetailSides));
    };
    // One rod for each stretch of limb; the forearm's goes on to 79 and covers the hand as well.
    return Merged({rod(kRightUpperArm, {0, 0, 141}, 8, {0, 0, 112}, 6),
                   rod(kRightForearm, {0, 0, 112}, 6, {0, 0, 79}, 5), rod(kRightThigh, {0, 0, 92}, 11, {0, 0, 51}, 9),
                   rod(kRightCalf, {0, 0, 51}, 9, {0, 0, 6}, 6), rod(kRightFoot, {0, 2, 4}, 6, {0, -16, 4}, 5)});
}

}  // namespace

Mesh FighterBody() {
    Mesh body = Merged({Head(), Hair(), Ponytail(6), Tunic(kTrunkSides), Waist()});
    for (Side side : kSides) body.Append(Merged({Arm(side), Leg(side), Hand(side)}));
    return body;
}

Mesh FighterSilhouette() {
    const Mesh head = Piece(kHead, kSkin, Sphere({0, 0, 163}, {12, 13, 20}, 6));
    // One material for all replaces the surfaces set by the pieces; their bones stay.
    return WithMaterial(
        Merged({head, Ponytail(3), Tunic(6), SilhouetteLimbs(Side::kRight), SilhouetteLimbs(Side::kLeft)}), 0);
}

}  // namespace sample
