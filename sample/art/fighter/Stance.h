#pragma once

#include <vector>

#include "sample/art/Motion.h"

namespace sample {

// The guard, left foot forward, from which moves start and to which they return. `sink` lowers the body towards a
// crouch while the feet stay where they are.
Pose GuardPose(float sink = 0);

// One second of bobbing on guard. It begins and ends in `GuardPose()`.
std::vector<KeyPose> IdleMotion();

}  // namespace sample
