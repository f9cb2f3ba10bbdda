/*
 * Builds the fighter's skeleton at rest and bends its limbs to reach given points. MakeSkeleton
 * places the trunk, limbs, fingers, hold point and ponytail in model space, describing the left
 * side and mirroring it for the right. PlaceFoot and PlaceHand share Reach, which solves a limb of
 * two bones as a triangle using lengths measured from that skeleton, so moving a joint at rest
 * changes the reach as well.
 */
#include "sample/art/fighter/Rig.h"

#include <algorithm>
#include <cmath>

namespace sample {
namespace {

using enum GeBone;

// +x along the bone and +y ahead, or up for a bone that itself points ahead.
Transform LimbAxes(Vector3 along) {
    // A bone that points ahead needs another second axis: with kForward for both, the cross
    // product would be zero.
    const Vector3 ahead = along == kForward ? kUp : kForward;
    return {along, ahead, Cross(along, ahead)};
}

void PlaceTrunk(Skeleton& skeleton) {
    const Transform upright = LimbAxes(kUp);
    skeleton.Place(kPelvis, kRoot, {0, 0, 96}, upright);
    skeleton.Place(kSpine, kPelvis, {0, 0, 105}, upright);
    skeleton.Place(kSpine1, kSpine, {0, 0, 116}, upright);
    skeleton.Place(kSpine2, kSpine1, {0, 0, 128}, upright);
    skeleton.Place(kNeck, kSpine2, {0, 1, 147}, upright);
    skeleton.Place(kHead, kNeck, {0, 0, 155}, upright);
}

void PlaceLimbs(Skeleton& skeleton, Side side) {
    // Takes the right bone's name but the left side's position, and returns the bone placed so
    // that it can be the next one's parent. Parents are passed as they are, already on the proper
    // side.
    const auto place = [&](GeBone bone, GeBone parent, Vector3 left, Vector3 along) {
        skeleton.Place(OnSide(side, bone), parent, Scaled(left, FromLeft(side)), LimbAxes(along));
        return OnSide(side, bone);
    };
    const GeBone thigh = place(kRightThigh, kPelvis, {9, 0, 92}, -kUp);
    const GeBone calf = place(kRightCalf, thigh, {9, 0, 51}, -kUp);
    const GeBone foot = place(kRightFoot, calf, {9, 0, kAnkleHeight}, kForward);
    // The boot hides the toes, so they share one place.
    for (int toe = GrBoneIndex(kRightToe0); toe < GrBoneIndex(kMisc0); toe += 2) {
        place(static_cast<GeBone>(toe), foot, {9, -11, 3}, kForward);
    }
    const GeBone clavicle = place(kRightClavicle, kSpine2, {3, 0, 141}, Scaled(kLeftward, FromLeft(side)));
    const GeBone upperArm = place(kRightUpperArm, clavicle, {21, 0, 140}, -kUp);
    const GeBone forearm = place(kRightForearm, upperArm, {21, 0, 112}, -kUp);
    place(kRightHand, forearm, {21, 0, 87}, -kUp);
}

void PlaceFingers(Skeleton& skeleton, Side side) {
    for (int finger = 0; finger < kFingers; ++finger) {
        GeBone parent = OnSide(side, kRightHand);
        for (int joint = 0; joint < kFingerJoints; ++joint) {
            const Vector3 start = Scaled(FingerPoint(finger, joint), FromLeft(side));
            // For the last joint this is the fingertip, so that joint also has a direction to
            // point in.
            const Vector3 end = Scaled(FingerPoint(finger, joint + 1), FromLeft(side));
            skeleton.Place(FingerBone(side, finger, joint), parent, start, AxesAlongZ(end - start));
            parent = FingerBone(side, finger, joint);
        }
    }
}

Skeleton MakeSkeleton() {
    Skeleton skeleton;
    PlaceTrunk(skeleton);
    for (Side side : kSides) {
        PlaceLimbs(skeleton, side);
        PlaceFingers(skeleton, side);
    }
    // In the right fist, with +z coming out by the thumb.
    skeleton.Place(kHoldPoint, kRightHand, {-18, 0, 79}, AxesAlongZ(kForward));
    for (int link = 0; link < kPonytailLinks; ++link) {
        const Transform rest = PonytailLink(link);
        skeleton.Place(PonytailBone(link), link == 0 ? kHead : PonytailBone(link - 1), rest.origin, AxesAlongZ(rest.z));
    }
    return skeleton;
}

// Three joints that hang in line at rest, the middle one a hinge about x.
struct HingedLimb {
    // All three are bones of one side; the hinge is `middle`.
    GeBone upper, middle, end;
    float hingeSign;  // 1 if the hinge juts forward like a knee, -1 if back like an elbow
};

void Reach(Pose& pose, HingedLimb limb, Vector3 target, Vector3 jutDirection) {
    const Skeleton& skeleton = FighterSkeleton();
    const float upperLength = Length(skeleton.RestPosition(limb.middle) - skeleton.RestPosition(limb.upper));
    const float lowerLength = Length(skeleton.RestPosition(limb.end) - skeleton.RestPosition(limb.middle));
    // Read from the pose as it stands, so a later change to the trunk would carry the limb off its
    // target.
    const Vector3 toTarget = target - skeleton.Posed(pose, limb.upper).origin;
    // An arm has bones of 28 and 25, so a target 60 away is treated as 53 and the arm goes
    // straight. The lower limit, 3 for the arm and 1 for the leg, keeps the division by `span`
    // below sound.
    const float span = std::clamp(Length(toTarget), std::abs(upperLength - lowerLength), upperLength + lowerLength);

    // The law of cosines gives how far along the line to the target the hinge is, and how far off it.
    const Vector3 line = Normalized(toTarget);
    // `jutDirection` must not be parallel to the line, which would leave no plane to bend in.
    const Vector3 axis = Normalized(Cross(jutDirection, line));
    // For an arm with a span of 40, `along` is about 22 and `off` about 17.3. At full stretch
    // `along` equals the upper length, and the max keeps rounding from giving the root a negative
    // number.
    const float along = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    const float off = std::sqrt(std::max(0.0f, upperLength * upperLength - along * along));
    const Vector3 hinge = line * along + Cross(line, axis) * off;

    // The limbs hang down at rest, so z points back up each bone. The sign makes x come out the
    // same way for a knee and an elbow, although they bend opposite ways.
    skeleton.Aim(pose, limb.upper, AxesAlongZ(-hinge, axis * limb.hingeSign));
    skeleton.Aim(pose, limb.middle, AxesAlongZ(hinge - line * span, axis * limb.hingeSign));
}

}  // namespace

Vector3 FingerPoint(int finger, int joint) {
    if (finger == 0) return Vector3{19.5f, -3.5f, 84} + Vector3{0, -1.2f, -2.8f} * joint;
    constexpr float kSpacing = 2.5f, kJointLength = 3.4f;
    // Fingers 1 to 4 are spread evenly about y = 0, from -3.75 to 3.75, and reach from 77 down to
    // 66.8 at the tip.
    return {21.3f, (finger - 2.5f) * kSpacing, 77 - joint * kJointLength};
}

Transform PonytailLink(int link) {
    // Degrees above level. The game's chain takes the first as the angle of the tie, and sags from there.
    constexpr float kElevations[kPonytailLinks] = {-20, -58, -74, -82};
    // Each link starts where the one before ends, found by recursion down to the tie. The first
    // falls 20 degrees below level, so the second starts about 8.5 further back and 3.1 lower.
    const Vector3 start = link == 0 ? Vector3{0, 11, 176} : PonytailLink(link - 1).Point({0, 0, -kPonytailLinkLength});
    return Placement(start, {.pitch = 90 + kElevations[link]});
}

const Skeleton& FighterSkeleton() {
    // Built on the first call and shared from then on. MakeSkeleton must not call anything that
    // asks for this skeleton, as it would not be finished yet.
    static const Skeleton skeleton = MakeSkeleton();
    return skeleton;
}

void PlaceFoot(Pose& pose, Side side, Vector3 ankle, Angles foot) {
    const HingedLimb leg{OnSide(side, kRightThigh), OnSide(side, kRightCalf), OnSide(side, kRightFoot), 1};
    // The knee juts the way the foot points, so turning the foot outwards turns the knee with it.
    Reach(pose, leg, ankle, Rotation(foot).Direction(kForward));
    FighterSkeleton().Aim(pose, leg.end, Rotation(foot));
}

void PlaceHand(Pose& pose, Side side, Vector3 wrist, Vector3 elbowDirection) {
    const HingedLimb arm{OnSide(side, kRightUpperArm), OnSide(side, kRightForearm), OnSide(side, kRightHand), -1};
    Reach(pose, arm, wrist, elbowDirection);
}

void CloseHand(Pose& pose, Side side, float amount) {
    constexpr float kFingerCurl = 85, kThumbCurl = 30;
    // Roll changes sign between the mirrored hands, while pitch does not, so only the roll uses
    // this. At an amount of 0.5 each finger joint rolls 42.5 degrees.
    const float inwards = amount * FromLeft(side).x;
    for (int joint = 0; joint < kFingerJoints; ++joint) {
        pose.Turn(FingerBone(side, 0, joint), {.pitch = joint * kThumbCurl * amount, .roll = kThumbCurl * inwards});
        for (int finger = 1; finger < kFingers; ++finger) {
            pose.Turn(FingerBone(side, finger, joint), {.roll = kFingerCurl * inwards});
        }
    }
}

}  // namespace sample
