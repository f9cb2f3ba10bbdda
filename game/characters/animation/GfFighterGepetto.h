#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/foundation/core/SfIdentifier.h"
#include "engine/foundation/core/SfReferenceCountable.h"

class ScBKDAnimation;
struct ScFastMatrix;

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
    void SetFPS(std::int32_t framesPerSecond);
    void SetRate(float rate);

    bool IsPlaying() const { return mPlaying; }
    bool AnimationDone() const { return mDone; }
    float GetTime() const { return mTime; }
    float GetDuration() const;
    std::uint32_t GetFrame() const;
    std::int32_t GetNumFrames() const;

    // Animations are numbered from 0 as they are first loaded.
    std::uint32_t GetNumAnims() const;
    ScIdentifier GetAnimIDFromNumber(std::uint32_t number) const;

private:
    ScIdentifier mAnimationSet;
    float mTime = 0;  // seconds; during a blend, from -1 up to 0
    bool mPlaying = false;
    bool mDone = true;
};
