#pragma once

#include <vector>

#include "sample/art/Skeleton.h"

namespace sample {

// How a key pose is approached from the one before.
enum class Ease { kSmooth, kSteady, kSpeedingUp, kSlowingDown };

// How far along the way a move is, from 0 to 1, when the share `t` of its time has passed.
float Eased(Ease ease, float t);

struct KeyPose {
    int frame = 0;  // at 60 a second
    Pose pose{};
    Ease ease = Ease::kSmooth;
};

// The ".bkd" file of an animation through key poses: the first at frame 0, the last at its end, within 12 seconds.
// Joints take the shorter way round, so a full spin needs three steps or more.
tools::Bytes WriteMotion(const Skeleton& skeleton, const std::vector<KeyPose>& keyPoses);

}  // namespace sample
