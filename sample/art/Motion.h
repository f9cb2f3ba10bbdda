#pragma once

#include <vector>

#include "sample/art/Skeleton.h"

namespace sample {

// How a key pose is approached from the one before.
enum class Ease { kSmooth, kSteady, kSpeedingUp, kSlowingDown };

// How far along the way a move is, from 0 to 1, when the share `t` of its time has passed.
float Eased(Ease ease, float t);

// Calls `at(from, to, frame, eased share of the way)` every `step` frames from each key up to the next, the last key
// excluded. A key needs a `frame` and an `ease`.
template <class Key, class At>
void ForEachStepBetween(const std::vector<Key>& keys, int step, At at) {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        for (int frame = from.frame; frame < to.frame; frame += step) {
            const float progress = static_cast<float>(frame - from.frame) / static_cast<float>(to.frame - from.frame);
            at(from, to, frame, Eased(to.ease, progress));
        }
    }
}

struct KeyPose {
    int frame = 0;  // at 60 a second
    Pose pose{};
    Ease ease = Ease::kSmooth;
};

// The ".bkd" file of an animation through key poses: the first at frame 0, the last at its end, within 12 seconds.
// Joints take the shorter way round, so a full spin needs three steps or more.
tools::Bytes WriteMotion(const Skeleton& skeleton, const std::vector<KeyPose>& keyPoses);

}  // namespace sample
