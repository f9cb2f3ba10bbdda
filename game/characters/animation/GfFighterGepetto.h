#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/foundation/core/SfIdentifier.h"
#include "engine/foundation/core/SfReferenceCountable.h"
#include "engine/foundation/memory/SfAllocator.h"

class ScBKDAnimation;
struct ScFastMatrix;
struct StBonePose;

// A character's animation player. It loads animations as they are needed, keeps the clock, and writes poses into bone
// matrices. It never loops: what plays next is the character's choice. A script may hold it after its character is
// gone, so it knows only the animation set.
class GcFighterGepetto : public SxReferenceCountable {
public:
    explicit GcFighterGepetto(ScIdentifier animationSet);
    ~GcFighterGepetto() override;

    ScAutoRefPtr<ScBKDAnimation> LoadAnimation(ScIdentifier animation);

    // Makes the animation current, at its start, blending into it for so many seconds. Play sets it going.
    void ActivateAnimation(ScIdentifier animation, float blendTime);
    bool HasLoadedAnimation() const;

    // Poses the bones, each relative to its parent, and then advances the clock.
    void PlayBackAnimation(std::span<ScFastMatrix> bones, float deltaTime);
    // Poses one of them, and leaves the clock alone.
    void PlayBackBone(std::span<ScFastMatrix> bones, std::size_t bone);

    void Play();
    void Stop();
    void Pause() { mPlaying = false; }
    void StartAtTime(float time) { mTime = time; }
    void StartAtFrame(std::uint32_t frame);
    // Changes only how frames are numbered.
    void SetFPS(std::int32_t framesPerSecond) { mFramesPerSecond = framesPerSecond; }
    // Changes the speed, and the numbering with it.
    void SetRate(float rate);

    bool IsPlaying() const { return mPlaying; }
    bool AnimationDone() const { return mDone; }
    float GetTime() const { return mTime; }
    float GetDuration() const;
    std::uint32_t GetFrame() const;
    std::int32_t GetNumFrames() const;

    // Animations are numbered from 0 as they are first loaded.
    std::uint32_t GetNumAnims() const { return static_cast<std::uint32_t>(mAnimationNumbers.size()); }
    ScIdentifier GetAnimIDFromNumber(std::uint32_t number) const;

private:
    static constexpr std::int32_t kDefaultFramesPerSecond = 60;
    static constexpr float kBlendStart = -1;

    float GetFrameTime() const { return 1 / static_cast<float>(mFramesPerSecond); }
    void PoseBones(std::span<ScFastMatrix> bones, std::size_t first, std::size_t count);
    void AdvanceClock(float step);

    ScIdentifier mAnimationSet;
    ScHeapVector<ScIdentifier> mAnimationNumbers;
    ScHeapMap<ScIdentifier, ScAutoRefPtr<ScBKDAnimation>> mAnimations;  // each is held until it is played and left
    ScAutoRefPtr<ScBKDAnimation> mCurrentAnimation;
    ScIdentifier mCurrentAnimationID;

    ScHeapVector<StBonePose> mPhase1Buffer;       // the pose last computed
    ScHeapVector<StBonePose> mBlendPhase1Buffer;  // the pose that a blend leaves, frozen

    std::int32_t mFramesPerSecond = kDefaultFramesPerSecond;
    float mRate = 1;
    float mTime = 0;       // seconds; during a blend, from -1 up to 0
    float mBlendRate = 0;  // blends a second
    bool mPlaying = false;
    bool mDone = true;
    bool mBlending = false;
};
