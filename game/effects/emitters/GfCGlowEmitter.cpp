/*
 * Fades a set of points with one alpha step that they share, and keeps them in place on a
 * character's bones or a matrix. Scripts call SetBehavior before AddPoint, since a new point takes
 * its life and colour from there. In each frame Advance chooses the step and moves the fade on,
 * and UpdateParticle applies the step to a point.
 */
#include "game/effects/emitters/GfCGlowEmitter.h"

#include <algorithm>

#include "game/effects/emitters/GfEmitterScript.h"

void GcCGlowEmitter::RegisterScriptClass() {
    constexpr std::size_t kLastIsOptional = 1;  // the character to follow

    GrEmitterClass<GcCGlowEmitter>("GcCGlowEmitter")
        .Function<&Create>("Create", kLastIsOptional)
        .Function<&GcCGlowEmitter::AddPoint>("AddPoint")
        .Function<&GcCGlowEmitter::SetBehavior>("SetBehavior")
        .Function<&GcCGlowEmitter::FadeIn>("FadeIn")
        .Function<&GcCGlowEmitter::HoldFadeLevel>("HoldFadeLevel")
        .Function<&GcCGlowEmitter::FadeOut>("FadeOut")
        .Function<&OSIGcEmitterIgnore<bool>>("DoClipping");
}

void GcCGlowEmitter::SetBehavior(float size, float fadeInTime, float fadeOutTime, float duration, StRGBABytes color) {
    mSize = size;
    mFadeInTime = fadeInTime;
    mFadeOutTime = fadeOutTime;
    mDuration = duration;
    // The time of a lasting glow does not run until FadeOut, so it waits here at exactly the
    // length of the fade-out.
    mTimeLeft = duration == kLasting ? fadeOutTime : duration;
    mColor = GsParticleColor::FromBytes(color);
}

void GcCGlowEmitter::AddPoint(ScIdentifier bone, const ScVector& offset) {
    auto* point = static_cast<Particle*>(AddParticle());
    // No particle could be had, so the point is dropped.
    if (!point) return;
    point->boneIndex = mAnchor.FindBone(bone);
    point->offset = offset;
    point->position = mAnchor.PlaceOnBone(offset, point->boneIndex);
}

void GcCGlowEmitter::FadeIn() {
    mFadingIn = true;
    mHolding = false;
}

void GcCGlowEmitter::FadeOut() {
    // The glow no longer counts as lasting, so its time starts to run and Advance may remove it
    // once its points are gone.
    mDuration = mFadeOutTime;
    mFadingIn = false;
    mFadingOut = true;
    mHolding = false;
}

void GcCGlowEmitter::InitParticle(Particle& point) const {
    point.mLife = mDuration;
    point.color = mColor.WithAlpha(0);
}

SeParticleFate GcCGlowEmitter::UpdateParticle(Particle& point) {
    if (point.mLife == ScParticle::kImmortal && mFadingOut) {
        // A lasting point now gets an end. If the fade-in was cut short, it lives only as long as
        // the glow has existed: with a fade-in of 2 seconds, FadeOut at 0.5 leaves it 0.5 seconds.
        // A point with a set life keeps it.
        point.mLife = mElapsed >= mFadeInTime ? mFadeOutTime : mElapsed;
    }
    if (!mAnchor.IsOrphaned()) point.position = mAnchor.PlaceOnBone(point.offset, point.boneIndex);
    // The floor stops the last step of a fade-out from going below zero. Nothing caps the top: the
    // fade-in ends by time.
    if (!mHolding && (mFadingIn || mFadingOut)) point.color.alpha = std::max(0.0f, point.color.alpha + mAlphaStep);
    return SeParticleFate::kKeep;
}

void GcCGlowEmitter::Advance() {
    if (mDuration != kLasting) mTimeLeft -= mDeltaTime;
    if (!mHolding) {
        ChooseAlphaStep();  // first, so the frame in which a fade-out starts by itself still takes the old step
        AdvanceFade();
    }
    // A timed glow without points goes at once, so its points have to be added before the first
    // Advance.
    if (mDuration != kLasting && !HasParticles()) kill();
}

void GcCGlowEmitter::ChooseAlphaStep() {
    // Without a fade-in time the division below has no meaning, so the points get their full alpha
    // directly.
    if (mFadingIn && mFadeInTime == 0) {
        mAlphaStep = 0;
        for (std::int32_t i = 0; i < GetNumParticles(); ++i) GetParticle<Particle>(i).color.alpha = mColor.alpha;
    } else if (mFadingIn) {
        // An alpha of 0.8 over 2 seconds gives 0.02 in a frame of 0.05 seconds.
        mAlphaStep = mColor.alpha / mFadeInTime * mDeltaTime;
    } else if (mFadingOut) {
        mAlphaStep = -mColor.alpha / mFadeOutTime * mDeltaTime;
    }
}

void GcCGlowEmitter::AdvanceFade() {
    // Must stay ahead of the next test. Otherwise a lasting glow, whose time left equals its
    // fade-out time, would be marked as fading out in the very frame in which its fade-in ends.
    if (mTimeLeft <= mFadeOutTime && !mFadingIn) mFadingOut = true;
    if (mElapsed > mFadeInTime) {
        mFadingIn = false;
        if (mDuration == kLasting) mHolding = true;
    }
}
