/*
 * Plays one skeletal animation at a time and blends from the last pose into the next animation.
 * ActivateAnimation picks the animation and rewinds the clock, Play marks it as running, and each
 * PlayBackAnimation writes a pose and then moves the clock on. A single time value serves both
 * stages: it runs from -1 to 0 during a blend and counts seconds of the animation after that. Two
 * pose buffers of equal size trade places when a blend starts, so the old pose need not be copied.
 */
#include "game/characters/animation/GfFighterGepetto.h"

#include <algorithm>

#include "engine/foundation/core/SfNumeric.h"
#include "engine/render/animation/SfBKDAnimation.h"
#include "engine/script/SfOSIClass.h"
#include "game/characters/GfCharacterFiles.h"
#include "game/combat/moves/GfMoveFlags.h"
#include "game/shell/GfScriptClasses.h"

GcFighterGepetto::GcFighterGepetto(ScIdentifier animationSet)
    : mAnimationSet(animationSet),
      mPhase1Buffer(ScBKDAnimation::kMaxBones),
      mBlendPhase1Buffer(ScBKDAnimation::kMaxBones) {}

// Defined here because the header only declares the types that its containers hold.
GcFighterGepetto::~GcFighterGepetto() = default;

ScAutoRefPtr<ScBKDAnimation> GcFighterGepetto::LoadAnimation(ScIdentifier animation) {
    // An animation that is loaded again keeps its first number, so numbers that scripts hold stay
    // valid.
    if (std::ranges::find(mAnimationNumbers, animation) == mAnimationNumbers.end()) {
        mAnimationNumbers.push_back(animation);
    }
    ScAutoRefPtr<ScBKDAnimation> loaded = ScBKDAnimation::Create(GrCharacterFile(mAnimationSet, animation, ".bkd"));
    mAnimations.try_emplace(animation, loaded);
    return loaded;
}

void GcFighterGepetto::ActivateAnimation(ScIdentifier animation, float blendTime) {
    const bool changes = animation != mCurrentAnimationID;
    // A blend needs a pose to leave, so the first animation starts at once, as does a restart of
    // the current one.
    mBlending = blendTime > 0 && changes && mCurrentAnimation && mCurrentAnimationID != kNoAnimation;
    mTime = mBlending ? kBlendStart : 0;
    if (mBlending) {
        // A blend of 0.25 seconds gives a rate of 4, which takes the clock from -1 to 0 in that
        // time.
        mBlendRate = 1 / blendTime;
        mPhase1Buffer.swap(mBlendPhase1Buffer);
    }
    if (changes) {
        // Drops the map's hold on the animation being left. If it is wanted again, it is created
        // anew.
        mAnimations.erase(mCurrentAnimationID);
        mCurrentAnimation = LoadAnimation(animation);
        mCurrentAnimationID = animation;
    }
}

bool GcFighterGepetto::HasLoadedAnimation() const { return mCurrentAnimation && mCurrentAnimation->IsLoaded(); }

void GcFighterGepetto::PlayBackAnimation(std::span<ScFastMatrix> bones, float deltaTime) {
    PoseBones(bones, 0, bones.size());
    AdvanceClock(deltaTime * mRate);
}

void GcFighterGepetto::PlayBackBone(std::span<ScFastMatrix> bones, std::size_t bone) { PoseBones(bones, bone, 1); }

void GcFighterGepetto::PoseBones(std::span<ScFastMatrix> bones, std::size_t first, std::size_t count) {
    const std::size_t limit = std::min(bones.size(), ScBKDAnimation::kMaxBones);
    if (!mCurrentAnimation || first >= limit) return;

    const auto pose = std::span(mPhase1Buffer).subspan(first, std::min(count, limit - first));
    // The new animation is held at its first moment until the blend is over.
    mCurrentAnimation->PlayPhase1(pose, mBlending ? 0 : mTime, first);
    if (mBlending) {
        // The time becomes a share from 0 to 1: at -0.25 the blend is three quarters done. The
        // result replaces the pose in mPhase1Buffer, so a blend that is itself interrupted goes on
        // from what was shown.
        ScBKDAnimation::BlendPhase1Data(pose, std::span(mBlendPhase1Buffer).subspan(first), pose, mTime - kBlendStart);
    }
    ScBKDAnimation::PlayPhase2(bones.subspan(first), pose);
}

// Does not look at mPlaying; whoever calls decides whether time passes.
void GcFighterGepetto::AdvanceClock(float step) {
    if (mBlending) {
        mTime += step * mBlendRate;
        if (mTime > 0) {
            // With a rate of 4, a step of 0.1 from -0.2 gives 0.2, which is 0.05 seconds into the
            // new animation.
            mTime /= mBlendRate;  // the overshoot, in seconds of the new animation
            mBlending = false;
        }
        return;
    }
    mTime += step;
    if (mTime > GetDuration()) {
        mPlaying = false;
        mDone = true;
    }
}

// At the end this does not start over; the clock must be set back first. A time equal to the
// duration still plays.
void GcFighterGepetto::Play() {
    mDone = mTime > GetDuration();
    if (!mDone) mPlaying = true;
}

void GcFighterGepetto::Stop() {
    mPlaying = false;
    mTime = 0;
}

// At no frames a second, a frame lasts for ever; the first still starts at 0.
void GcFighterGepetto::StartAtFrame(std::uint32_t frame) {
    // Without the special case, 0 times an infinite frame time would give NaN.
    StartAtTime(frame == 0 ? 0 : static_cast<float>(frame) * GetFrameTime());
}

void GcFighterGepetto::SetRate(float rate) {
    // A rate of 0.5 numbers frames at 30 a second and halves the speed of the clock. A later
    // SetFPS changes the numbering alone.
    SetFPS(SrToInt32(kDefaultFramesPerSecond * rate));
    mRate = rate;
}

float GcFighterGepetto::GetDuration() const { return mCurrentAnimation ? mCurrentAnimation->GetLength() : 0; }

std::uint32_t GcFighterGepetto::GetFrame() const { return SrToUInt32(mTime / GetFrameTime()); }

std::int32_t GcFighterGepetto::GetNumFrames() const {
    return SrToInt32(static_cast<float>(mFramesPerSecond) * GetDuration());
}

ScIdentifier GcFighterGepetto::GetAnimIDFromNumber(std::uint32_t number) const {
    return number < GetNumAnims() ? mAnimationNumbers[number] : kUnsetIdentifier;
}

void GrRegisterFighterGepetto() {
    // Scripts call by these strings, so they must stay as they are if a method is renamed.
    ScOSIClass<GcFighterGepetto>("GcFighterGepetto")
        .Function<&GcFighterGepetto::Play>("Play")
        .Function<&GcFighterGepetto::Stop>("Stop")
        .Function<&GcFighterGepetto::Pause>("Pause")
        .Function<&GcFighterGepetto::StartAtTime>("StartAtTime")
        .Function<&GcFighterGepetto::StartAtFrame>("StartAtFrame")
        .Function<&GcFighterGepetto::GetTime>("GetTime")
        .Function<&GcFighterGepetto::GetFrame>("GetFrame")
        .Function<&GcFighterGepetto::SetFPS>("SetFPS")
        .Function<&GcFighterGepetto::GetDuration>("GetDuration")
        .Function<&GcFighterGepetto::GetNumFrames>("GetNumFrames")
        .Function<&GcFighterGepetto::SetRate>("SetRate")
        .Function<&GcFighterGepetto::GetNumAnims>("GetNumAnims")
        .Function<&GcFighterGepetto::GetAnimIDFromNumber>("GetAnimIDFromNumber");
}
