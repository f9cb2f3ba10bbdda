/*
 * Times the two costs of a skeletal animation: posing all bones at one moment, and parsing the
 * file that holds the keys. Both start from the same bytes, which BusyAnimation builds in memory.
 * For a pose, PlayPhase1 fills one StBonePose for each bone and PlayPhase2 turns those into
 * matrices.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/render/animation/SfBKDAnimation.h"
#include "game/characters/GfBoneTable.h"
#include "tools/animation/AnimationWriter.h"

namespace {

constexpr int kFrames = 120;

// The worst case: every bone moves and turns all the time, with a key on every fifth frame.
tools::Bytes BusyAnimation() {
    tools::Animation animation{.frames = kFrames};
    for (std::uint8_t bone = 0; bone < kBoneCount; ++bone) {
        tools::AnimationTrack& track = animation.tracks.emplace_back(tools::AnimationTrack{.bone = bone});
        // Frame 120 is included, so each bone gets 25 keys.
        for (int frame = 0; frame <= kFrames; frame += 5) {
            const float angle = std::sin(0.07f * static_cast<float>(frame) + bone);
            const auto turn = [](float half) {
                // The axis (0.6, 0, 0.8) has length 1, as 0.36 + 0.64 = 1, so the quaternion is a
                // unit one for any half angle.
                return tools::Quaternion{0.6f * std::sin(half), 0, 0.8f * std::sin(half), std::cos(half)};
            };
            track.keys.push_back({.frame = frame,
                                  .position = tools::Vector3{10, angle, -angle},
                                  .rotation = turn(angle),
                                  .outgoing = turn(1.1f * angle),
                                  .incoming = turn(1.1f * angle)});
        }
    }
    return tools::WriteAnimation(animation);
}

void FullPose(benchmark::State& state) {
    ScBKDAnimation animation;
    if (!animation.LoadPreppedFromMemory(BusyAnimation())) state.SkipWithError("not loaded");
    StBonePose pose[kBoneCount];
    ScFastMatrix matrices[kBoneCount];
    int frame = 0;
    for (auto _ : state) {
        frame = (frame + 1) % kFrames;
        // Half a frame on, the time falls between two frames and not on a key; the latest, frame
        // 119.5, still lies before the last key.
        animation.PlayPhase1(pose, (static_cast<float>(frame) + 0.5f) / ScBKDAnimation::kFramesPerSecond);
        ScBKDAnimation::PlayPhase2(matrices, pose);
        benchmark::DoNotOptimize(matrices);
    }
}
BENCHMARK(FullPose)->Unit(benchmark::kMicrosecond);

// Every change of a character's animation parses its file anew.
void ParseAnimation(benchmark::State& state) {
    const tools::Bytes file = BusyAnimation();
    for (auto _ : state) benchmark::DoNotOptimize(ScBKDAnimation().LoadPreppedFromMemory(file));
}
BENCHMARK(ParseAnimation)->Unit(benchmark::kMicrosecond);

}  // namespace
