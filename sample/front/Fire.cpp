/*
 * Computes a flame as a field of heat and turns heat into colour, two steps that callers join or
 * use apart.
 */
#include "sample/front/Fire.h"

#include <algorithm>
#include <cmath>

#include "sample/art/Paint.h"

namespace sample {

Color FireColor(float heat) {
    constexpr Color kRamp[] = {{0, 0, 0}, {110, 14, 6}, {226, 76, 14}, {255, 178, 52}, {255, 246, 208}};
    constexpr int kLast = std::size(kRamp) - 1;
    const float place = std::clamp(heat, 0.0f, 1.0f) * kLast;
    // Heat 1 gives place 4, which has no colour above it. The limit picks the last pair instead,
    // with a weight of 1.
    const int below = std::min(static_cast<int>(place), kLast - 1);
    return Mix(kRamp[below], kRamp[below + 1], place - static_cast<float>(below));
}

float FlameHeat(float x, float y, float phase) {
    constexpr float kBellyY = -0.4f, kBellyRadius = 0.55f, kTipY = 0.98f, kSway = 0.2f;
    const float rise = std::max(y - kBellyY, 0.0f) / (kTipY - kBellyY);
    const float spine = kSway * rise * std::sin(2 * kPi * (rise * 0.8f - phase));
    // The flame narrows to a quarter of its belly's width at the tip, and never to 0, so the
    // division holds for any rise up to 1.
    const float across = (x - spine) / (kBellyRadius * (1 - 0.75f * rise));
    // Below the belly the distance is measured by its radius, which makes the foot round. Above
    // it, the distance grows to 1 at the tip.
    const float along = y < kBellyY ? (kBellyY - y) / kBellyRadius : rise;
    return std::sqrt(std::max(1 - std::hypot(across, along), 0.0f));
}

}  // namespace sample
