#pragma once

#include "engine/render/animation/SfBKDAnimation.h"

// What main memory keeps of a cached animation: where its file lies in auxiliary memory, and enough to stand in for it
// until that has been fetched.
struct ScBKDAnimation::AramAnimEntry : SxReferenceCountable {
    static constexpr std::size_t kStubBones = 100;

    struct StStubBone {
        std::array<std::int16_t, 4> rotation{};
        std::array<std::int16_t, 3> translation{};
    };

    void SetStubPose(std::size_t bone, const StBonePose& pose);
    StBonePose GetStubPose(std::size_t bone) const;

    ScIdentifier key;
    std::array<StStubBone, kStubBones> stubPose{};
    std::uint32_t aramAddress = 0;
    std::uint32_t size = 0;  // of the file
    float length = 0;        // seconds
};
