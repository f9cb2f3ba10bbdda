#pragma once

#include "sample/art/Skeleton.h"

// The fighter's skeleton and the means to pose it. At rest it stands 180 tall with its legs straight, its arms hanging
// and its palms to its thighs. Pose the trunk first: hands and feet are placed from where the trunk then is.
namespace sample {

enum class Side { kRight, kLeft };
inline constexpr Side kSides[] = {Side::kRight, Side::kLeft};

// Given a bone of the right side, that bone of either.
constexpr GeBone OnSide(Side side, GeBone rightBone) {
    return static_cast<GeBone>(GrBoneIndex(rightBone) + (side == Side::kLeft ? 1 : 0));
}

// The factors that take a point of the left side to either.
constexpr Vector3 FromLeft(Side side) { return {side == Side::kLeft ? 1.0f : -1.0f, 1, 1}; }

inline constexpr int kFingers = 5;  // 0 is the thumb
inline constexpr int kFingerJoints = 3;

constexpr GeBone FingerBone(Side side, int finger, int joint) {
    return OnSide(side, static_cast<GeBone>(GrBoneIndex(GeBone::kRightFinger0) + 2 * (joint * kFingers + finger)));
}

// A joint of the left hand at rest; `kFingerJoints` gives the fingertip.
Vector3 FingerPoint(int finger, int joint);

inline constexpr int kPonytailLinks = 4;
inline constexpr float kPonytailLinkLength = 9;

// The first two spare bones are the game's, for things held.
constexpr GeBone PonytailBone(int link) { return static_cast<GeBone>(GrBoneIndex(GeBone::kMisc2) + link); }

// Where a link of the ponytail starts at rest, and its axes.
Transform PonytailLink(int link);

inline constexpr float kAnkleHeight = 9;

const Skeleton& FighterSkeleton();

// Bends a leg to bring its ankle to a point of model space, the knee over the toes. With no pitch or roll and the ankle
// at `kAnkleHeight`, the sole is flat on the ground.
void PlaceFoot(Pose& pose, Side side, Vector3 ankle, Angles foot);

// Bends an arm to bring its wrist to a point of model space, or as near as it reaches.
void PlaceHand(Pose& pose, Side side, Vector3 wrist, Vector3 elbowDirection);

// From 0, an open hand, to 1, a fist.
void CloseHand(Pose& pose, Side side, float amount);

}  // namespace sample
