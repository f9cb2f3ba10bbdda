/*
 * Turns figures, which say where hips, hands and feet are, into poses of the skeleton's bones. The
 * builder methods return changed copies, so one figure can be the base of several others.
 * ToKeyPoses blends neighbouring key figures first and solves each blend with ToPose afterwards.
 * Blending places rather than joint turns lets a foot stay planted while both figures have its
 * ankle in the same spot.
 */
#include "sample/art/fighter/Figure.h"

#include <cmath>

namespace sample {
namespace {

using enum GeBone;

constexpr int kFramesBetweenPoses = 2;

Vector3 Between(Vector3 from, Vector3 to, float weight) { return from + (to - from) * weight; }

// Does not look for the shorter way round: half way from 170 to -170 is 0, not 180.
Angles Between(Angles from, Angles to, float weight) {
    return {std::lerp(from.pitch, to.pitch, weight), std::lerp(from.roll, to.roll, weight),
            std::lerp(from.yaw, to.yaw, weight)};
}

}  // namespace

Figure Figure::Hips(Vector3 position, Angles angles) const {
    return With(&Figure::mHips, position).With(&Figure::mPelvis, angles);
}

Figure Figure::Spine(Angles bend) const { return With(&Figure::mSpine, bend); }
Figure Figure::Head(Angles angles) const { return With(&Figure::mHead, angles); }
Figure Figure::Grip(float amount) const { return With(&Figure::mGrip, amount); }
Figure Figure::Wrist(float degrees) const { return With(&Figure::mWrist, degrees); }
Figure Figure::Carrying() const { return With(&Figure::mCarrying, true); }
// The ankles stay put, so the knees have to bend, while the hands go down with the chest. Repeated
// calls add up, and a negative depth raises the hips.
Figure Figure::Sunk(float depth) const { return With(&Figure::mHips, mHips - kUp * depth); }
Figure Figure::TurnedAbout() const { return With(&Figure::mTurnedAbout, true); }

Figure Figure::Foot(Side side, Vector3 ankle, Angles angles) const {
    Figure changed = *this;
    changed.LimbsOf(side).ankle = ankle;
    changed.LimbsOf(side).foot = angles;
    return changed;
}

Figure Figure::Hand(Side side, Vector3 wrist) const {
    return Hand(side, wrist, Scaled({0.4f, 0.2f, -1}, FromLeft(side)));
}

Figure Figure::Hand(Side side, Vector3 wrist, Vector3 elbowDirection) const {
    Figure changed = *this;
    changed.LimbsOf(side).wrist = wrist;
    changed.LimbsOf(side).elbowDirection = elbowDirection;
    return changed;
}

Figure Figure::Hands(Vector3 wrist, Vector3 elbowDirection) const {
    const Vector3 mirror = FromLeft(Side::kRight);
    return Hand(Side::kLeft, wrist, elbowDirection)
        .Hand(Side::kRight, Scaled(wrist, mirror), Scaled(elbowDirection, mirror));
}

// The wrists need no offset: they are measured from the chest, which the hips carry along.
Figure Figure::Moved(Vector3 offset) const {
    Figure moved = With(&Figure::mHips, mHips + offset);
    for (Limbs& limbs : moved.mLimbs) limbs.ankle = limbs.ankle + offset;
    return moved;
}

Figure Figure::Towards(const Figure& other, float weight) const {
    // Carrying and turning about are not blended: the result keeps this figure's own settings,
    // even at a weight of 1.
    Figure blend = Hips(Between(mHips, other.mHips, weight), Between(mPelvis, other.mPelvis, weight))
                       .Spine(Between(mSpine, other.mSpine, weight))
                       .Head(Between(mHead, other.mHead, weight))
                       .Grip(std::lerp(mGrip, other.mGrip, weight))
                       .Wrist(std::lerp(mWrist, other.mWrist, weight));
    for (Side side : kSides) {
        const Limbs& from = LimbsOf(side);
        const Limbs& to = other.LimbsOf(side);
        blend.LimbsOf(side) = {Between(from.ankle, to.ankle, weight), Between(from.foot, to.foot, weight),
                               Between(from.wrist, to.wrist, weight),
                               Between(from.elbowDirection, to.elbowDirection, weight)};
    }
    return blend;
}

Pose Figure::ToPose() const {
    const Skeleton& skeleton = FighterSkeleton();
    Pose pose{.shift = mHips - skeleton.RestPosition(kPelvis)};
    pose.Turn(kPelvis, mPelvis);
    for (GeBone bone : {kSpine, kSpine1, kSpine2}) pose.Turn(bone, Between(Angles{}, mSpine, 1.0f / 3));
    // Needs the pelvis and spine turned first, since the neck is aimed half way between chest and
    // head and the hands are placed from the chest's origin.
    const Transform chest = skeleton.Posed(pose, kSpine2);
    skeleton.Aim(pose, kNeck, BlendRotations(chest, Rotation(mHead), 0.5f));
    skeleton.Aim(pose, kHead, Rotation(mHead));
    for (Side side : kSides) {
        const Limbs& limbs = LimbsOf(side);
        PlaceFoot(pose, side, limbs.ankle, limbs.foot);
        // The wrist's offset runs along the model's axes, not the chest's, so twisting the spine
        // does not swing the hands round.
        PlaceHand(pose, side, chest.origin + limbs.wrist, limbs.elbowDirection);
        CloseHand(pose, side, mGrip);
    }
    pose.Turn(kRightHand, {.pitch = mWrist});
    if (mCarrying) skeleton.Aim(pose, kHoldPoint, Inverse(AxesAlongZ(kForward)));  // at rest it points ahead
    // Comes last because the limbs above are solved facing ahead. The shift has to turn with the
    // root: {3, -16, -4} becomes {-3, 16, -4}.
    if (mTurnedAbout) {
        pose.Turn(kRoot, {.yaw = 180});
        pose.shift = Scaled(pose.shift, {-1, -1, 1});
    }
    return pose;
}

std::vector<KeyPose> ToKeyPoses(const Motion& motion) {
    std::vector<KeyPose> poses;
    const auto between = [&](const KeyFigure& from, const KeyFigure& to, int frame, float share) {
        poses.push_back({frame, from.figure.Towards(to.figure, share).ToPose(), Ease::kSteady});
    };
    ForEachStepBetween(motion, kFramesBetweenPoses, between);
    // Makes the clip end exactly on the last key figure. The motion must have at least one key, or
    // there is nothing here to read.
    poses.push_back({motion.back().frame, motion.back().figure.ToPose(), Ease::kSteady});
    return poses;
}

}  // namespace sample
