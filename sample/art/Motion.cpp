#include "sample/art/Motion.h"

#include <algorithm>

#include "tools/animation/AnimationWriter.h"

namespace sample {
namespace {

// The easing is baked into keys this many frames apart; the game turns steadily between them.
constexpr int kSampleFrames = 3;

std::vector<KeyPose> Sample(const std::vector<KeyPose>& keyPoses) {
    std::vector<KeyPose> samples;
    ForEachStepBetween(keyPoses, kSampleFrames, [&](const KeyPose& from, const KeyPose& to, int frame, float share) {
        samples.push_back({frame, Blend(from.pose, to.pose, share)});
    });
    samples.push_back(keyPoses.back());
    return samples;
}

bool IsSameRotation(tools::Quaternion a, tools::Quaternion b) {
    constexpr float kTolerance = 1e-6f;
    return Dot(a, b) > 1 - kTolerance;
}

tools::AnimationTrack MakeTrack(const Skeleton& skeleton, const std::vector<KeyPose>& samples, GeBone bone) {
    std::vector<tools::AnimationKey> keys;
    for (const KeyPose& sample : samples) {
        const Transform local = skeleton.Local(sample.pose, bone);
        tools::AnimationKey key{.frame = sample.frame, .rotation = Conjugate(ToQuaternion(local))};
        // The game does not always take the shorter way between keys of opposite sign.
        if (!keys.empty() && Dot(*key.rotation, *keys.back().rotation) < 0) key.rotation = *key.rotation * -1;
        // Only the pelvis moves; steps of a tenth of a unit would make the whole body tremble.
        key.precise = bone == GeBone::kPelvis;
        if (keys.empty() || key.precise) key.position = local.origin;
        keys.push_back(key);
    }
    const auto isStill = [&](const auto& key) { return IsSameRotation(*key.rotation, *keys.front().rotation); };
    if (bone != GeBone::kPelvis && std::ranges::all_of(keys, isStill)) keys.resize(1);
    return {GrBoneIndex(bone), keys};
}

}  // namespace

float Eased(Ease ease, float t) {
    switch (ease) {
    case Ease::kSmooth: return t * t * (3 - 2 * t);
    case Ease::kSpeedingUp: return t * t;
    case Ease::kSlowingDown: return t * (2 - t);
    case Ease::kSteady: break;
    }
    return t;
}

tools::Bytes WriteMotion(const Skeleton& skeleton, const std::vector<KeyPose>& keyPoses) {
    const std::vector<KeyPose> samples = Sample(keyPoses);
    tools::Animation animation{.frames = static_cast<std::uint16_t>(keyPoses.back().frame)};
    for (std::size_t bone = 0; bone < kBoneCount; ++bone) {
        animation.tracks.push_back(MakeTrack(skeleton, samples, static_cast<GeBone>(bone)));
    }
    return tools::WriteAnimation(animation);
}

}  // namespace sample
