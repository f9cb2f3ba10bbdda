#pragma once

#include <vector>

#include "sample/art/Motion.h"
#include "sample/art/fighter/Rig.h"

namespace sample {

// A pose as an animator thinks of it: where the hips, feet and hands are, in model space. Moving from one figure to
// another keeps planted feet still and sends a fist in a straight line, which blending the joints would not.
// Each setter returns a changed copy.
class Figure {
public:
    Figure Hips(Vector3 position, Angles angles) const;
    Figure Spine(Angles bend) const;
    Figure Head(Angles angles) const;  // whatever the trunk does
    Figure Foot(Side side, Vector3 ankle, Angles angles = {}) const;

    // `wrist` is measured from the chest, along the model's axes. The elbow points down and a little outwards.
    Figure Hand(Side side, Vector3 wrist) const;
    Figure Hand(Side side, Vector3 wrist, Vector3 elbowDirection) const;

    // Both hands alike, given the left.
    Figure Hands(Vector3 wrist, Vector3 elbowDirection) const;

    Figure Grip(float amount) const;     // from 0, open hands, to 1, fists
    Figure Wrist(float degrees) const;   // tips what the right fist holds towards the line of the forearm
    Figure Carrying() const;             // what is held stays upright
    Figure Sunk(float depth) const;      // the feet stay put
    Figure Moved(Vector3 offset) const;  // feet and all
    Figure TurnedAbout() const;          // half a turn about the origin; all of a motion's figures or none

    Figure Towards(const Figure& other, float weight) const;
    Pose ToPose() const;

private:
    struct Limbs {
        Vector3 ankle{};
        Angles foot{};
        Vector3 wrist{};
        Vector3 elbowDirection{};
    };

    template <typename Value>
    Figure With(Value Figure::*member, Value value) const {
        Figure changed = *this;
        changed.*member = value;
        return changed;
    }

    Limbs& LimbsOf(Side side) { return mLimbs[static_cast<int>(side)]; }
    const Limbs& LimbsOf(Side side) const { return mLimbs[static_cast<int>(side)]; }

    Vector3 mHips{};
    Angles mPelvis{};
    Angles mSpine{};
    Angles mHead{};
    Limbs mLimbs[2]{};
    float mGrip = 1;
    float mWrist = 0;
    bool mCarrying = false;
    bool mTurnedAbout = false;
};

struct KeyFigure {
    int frame = 0;
    Figure figure{};
    Ease ease = Ease::kSmooth;
};

using Motion = std::vector<KeyFigure>;

std::vector<KeyPose> ToKeyPoses(const Motion& motion);

}  // namespace sample
