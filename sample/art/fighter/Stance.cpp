/*
 * Builds the guard in layers, body first, then feet, then hands set out from the chest as already
 * posed, and makes the idle bob from three such poses.
 */
#include "sample/art/fighter/Stance.h"

#include "sample/art/fighter/Rig.h"

namespace sample {

Pose GuardPose(float sink) {
    Pose pose{.shift = kUp * -(8 + sink)};
    pose.Turn(GeBone::kPelvis, {.pitch = 2, .yaw = -34});
    pose.Turn(GeBone::kSpine, {.pitch = 3 + sink / 2, .yaw = 3});
    pose.Turn(GeBone::kSpine1, {.pitch = 3, .yaw = 3});
    pose.Turn(GeBone::kSpine2, {.pitch = 3, .yaw = 2});
    pose.Turn(GeBone::kNeck, {.yaw = 12});
    FighterSkeleton().Aim(pose, GeBone::kHead, Rotation({.pitch = 4}));

    PlaceFoot(pose, Side::kLeft, {17, -23, kAnkleHeight}, {.yaw = -6});
    PlaceFoot(pose, Side::kRight, {-19, 23, kAnkleHeight}, {.yaw = -52});

    // Read only after the spine has turned, since the hands are measured from it. A sink of 4.5
    // also lowers the left hand by 2.25 against the chest and lifts the right by 1.125.
    const Vector3 chest = FighterSkeleton().Posed(pose, GeBone::kSpine2).origin;
    PlaceHand(pose, Side::kLeft, chest + Vector3{13, -46, 9 - sink / 2}, {0.4f, 0, -1});
    PlaceHand(pose, Side::kRight, chest + Vector3{-15, -22, 5 + sink / 4}, {-0.4f, 0, -1});
    for (Side side : kSides) CloseHand(pose, side, 1);
    return pose;
}

std::vector<KeyPose> IdleMotion() { return {{0, GuardPose()}, {30, GuardPose(4.5f)}, {60, GuardPose()}}; }

}  // namespace sample
