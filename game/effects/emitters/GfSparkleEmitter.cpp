/*
 * Sparkle starts an emission, and Advance then carries it on in each frame: it counts the time
 * down, moves the point, and adds the sprites that are due. Follow has to run before AddParticles,
 * because InitParticle reads the position and velocity that it leaves.
 */
#include "game/effects/emitters/GfSparkleEmitter.h"

#include "game/effects/emitters/GfEmitterScript.h"

void GcSparkleEmitter::RegisterScriptClass() {
    GrEmitterClass<GcSparkleEmitter>("GcSparkleEmitter")
        .Function<&Create>("Create")
        .Function<&CreateAttached>("CreateAttached")
        .Function<&GcSparkleEmitter::SetBehavior>("SetBehavior")
        .Function<&GcSparkleEmitter::Sparkle>("Sparkle")
        .Function<&OSIGcEmitterIgnore<bool>>("DoClipping")
        .Function<&GcSparkleEmitter::SetAdditive>("SetAdditive")
        .Function<&GcSparkleEmitter::SetKillWhenDone>("SetKillWhenDone")
        .Function<&GcSparkleEmitter::StopSparkle>("StopSparkle");
}

void GcSparkleEmitter::SetBehavior(float life, std::int32_t speed, float radialAcceleration, float startSize,
                                   float endSize, float inheritVelocity, StRGBABytes startColor, StRGBABytes endColor) {
    SetSpray({life, static_cast<float>(speed), radialAcceleration, startSize, endSize}, startColor, endColor);
    mInheritVelocity = inheritVelocity;
}

void GcSparkleEmitter::Sparkle(float rate, float duration, const ScVector& offset) {
    mEmission.Restart(rate);
    mTimeLeft = duration;
    mOffset = offset;
    // Placed here already, so that the first Follow does not measure a leap from an earlier place
    // and pass it on as velocity.
    mPosition = mAnchor.Place(offset);
    mSparkling = true;
}

void GcSparkleEmitter::InitParticle(Particle& particle) const {
    Throw(particle, mPosition, GrRandomXYZ());
    particle.velocity += mVelocity * mInheritVelocity;
}

void GcSparkleEmitter::Advance() {
    GcSprayEmitter::Advance();
    if (mSparkling) {
        mSparkling = !GrCountDownUnlessEndless(mTimeLeft, mDeltaTime);  // the frame in which it ends still emits
        Follow();
        AddParticles(mEmission.TakeDue(mDeltaTime));
    } else if (mKillWhenDone && !HasParticles()) {
        kill();
    }
}

void GcSparkleEmitter::Follow() {
    const ScPoint3d previous = mPosition;
    if (mAnchor.IsAttached()) mPosition = mAnchor.PlaceCarried(mOffset);
    // A move of 2 in 0.05 seconds is a velocity of 40, of which an inherited share of 0.5 adds 20
    // to each new sprite. A frame of no length counts as standing still, which avoids the division
    // by zero.
    mVelocity = mDeltaTime == 0 ? kZeroVector : (mPosition - previous) * (1 / mDeltaTime);
}
