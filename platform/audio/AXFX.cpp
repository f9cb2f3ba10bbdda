/*
 * Turns the effects bus into the echo of a room, each side through a Room of its own. A sample
 * passes the pre-delay, four parallel combs whose echoes are summed, and two all-pass filters in a
 * row. The frame is overwritten with the echo alone, and the mixer adds that to the dry sound.
 * Both rooms keep their state from one frame to the next.
 */
#include "platform/AXFX.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/AI.h"
#include "platform/AX.h"

namespace platform {
namespace {

// Delays in samples. They share no factor, so that their echoes do not pile up on one another.
constexpr std::size_t kCombDelays[] = {1117, 1361, 1559, 1789};
constexpr std::size_t kAllPassDelays[] = {433, 149};
constexpr std::size_t kRightSideExtraDelay = 24;  // makes the two sides differ, which widens the room

constexpr float kFallInReverbTime = 0.001f;  // 60 dB
constexpr float kHighestFeedback = 0.9f;
constexpr float kShortestTime = 0.01f;

std::size_t ToSampleCount(float seconds) { return static_cast<std::size_t>(std::max(seconds, 0.0f) * kAIRate); }

class DelayLine {
public:
    // At least one sample long, so that a delay of zero still has a slot to read.
    explicit DelayLine(std::size_t length) : mSamples(std::max<std::size_t>(length, 1)) {}

    // The sample pushed a full length ago. The next Push overwrites it, so it must be read first.
    float Oldest() const { return mSamples[mAt]; }
    void Push(float sample) {
        mSamples[mAt] = sample;
        if (++mAt == mSamples.size()) mAt = 0;
    }

private:
    std::vector<float> mSamples;
    std::size_t mAt = 0;
};

// One side of Schroeder's reverberator: damped comb filters side by side, then all-pass filters in a row.
class Room {
public:
    Room(const AXFXReverbStd& settings, std::size_t extraDelay)
        : mPreDelay(ToSampleCount(settings.preDelay)),
          mDamping(std::clamp(settings.damping, 0.0f, kHighestFeedback)),
          mDiffusion(std::clamp(settings.coloration, 0.0f, kHighestFeedback)),
          mLevel(settings.mix / std::size(kCombDelays)),
          // After twice the reverb time the loudest sound has fallen far below the smallest sample.
          mTailLength(ToSampleCount(settings.preDelay + 2 * settings.time) + 2 * std::ranges::max(kCombDelays)) {
        const float samplesToFall = std::max(settings.time, kShortestTime) * kAIRate;
        for (const std::size_t delay : kCombDelays) {
            // Each trip round the comb takes `delay` samples, so longer combs need a lower
            // feedback to fade in the same time. If the reverb time is ten trips long, the
            // feedback is 0.001 to the power 0.1, about 0.5, and ten trips leave a thousandth.
            const float feedback = std::pow(kFallInReverbTime, static_cast<float>(delay + extraDelay) / samplesToFall);
            mCombs.push_back({DelayLine(delay + extraDelay), feedback});
        }
        for (const std::size_t delay : kAllPassDelays) mAllPasses.emplace_back(delay + extraDelay);
    }

    void Process(std::span<float> samples) {
        // A single sample that is not zero restarts the countdown. Once it has run out, the input
        // is silent and can stay as it is, which saves the filtering.
        if (std::ranges::any_of(samples, [](float sample) { return sample != 0; })) mTailLeft = mTailLength;
        if (mTailLeft == 0) return;
        mTailLeft -= std::min(mTailLeft, samples.size());
        for (float& sample : samples) sample = Reverberate(sample);
    }

private:
    struct Comb {
        DelayLine line;
        float feedback = 0;
        float damped = 0;
    };

    float Reverberate(float input) {
        const float delayed = mPreDelay.Oldest();
        mPreDelay.Push(input);

        float sound = 0;
        for (Comb& comb : mCombs) {
            const float echo = comb.line.Oldest();
            // Moves the damped value towards the echo: with damping 0.5, an echo of 1 after
            // silence gives 0.5. This takes the highs out of what is fed back, while the sum below
            // gets the echo undamped.
            comb.damped = echo + (comb.damped - echo) * mDamping;
            comb.line.Push(delayed + comb.damped * comb.feedback);
            sound += echo;
        }
        for (DelayLine& line : mAllPasses) {
            const float echo = line.Oldest();
            // With a diffusion of 0.5 and an empty line, a sound of 1 comes out as -0.5 at once
            // and as 0.75 one delay later, with smaller echoes after that.
            const float stored = sound + echo * mDiffusion;
            line.Push(stored);
            sound = echo - stored * mDiffusion;
        }
        return sound * mLevel;
    }

    DelayLine mPreDelay;
    std::vector<Comb> mCombs;
    std::vector<DelayLine> mAllPasses;
    float mDamping = 0;
    float mDiffusion = 0;
    float mLevel = 0;
    std::size_t mTailLength = 0;
    std::size_t mTailLeft = 0;
};

struct Reverb {
    explicit Reverb(const AXFXReverbStd& settings) : left(settings, 0), right(settings, kRightSideExtraDelay) {}

    Room left;
    Room right;
};

Reverb& TheReverb() {
    // Built with default settings at first use, so the callback works even before
    // AXFXReverbStdInit.
    static Reverb sReverb({});
    return sReverb;
}

}  // namespace
}  // namespace platform

using namespace platform;

// Replaces both rooms whole, which also cuts off any echo still sounding.
void AXFXReverbStdInit(const AXFXReverbStd& settings) { TheReverb() = Reverb(settings); }

void AXFXReverbStdCallback(AXAuxFrame& frame) {
    TheReverb().left.Process(frame.left);
    TheReverb().right.Process(frame.right);
}
