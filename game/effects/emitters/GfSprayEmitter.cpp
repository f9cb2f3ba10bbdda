/*
 * Sprites take their launch values from the shared behaviour in Throw, and UpdateParticle then
 * ages them by the same behaviour until their life is spent.
 */
#include "game/effects/emitters/GfSprayEmitter.h"

void GcSprayEmitter::SetSpray(const Behavior& behavior, StRGBABytes startColor, StRGBABytes endColor) {
    mBehavior = behavior;
    mColor.Set(startColor, endColor, behavior.life);
}

void GcSprayEmitter::Throw(Particle& particle, const ScPoint3d& from, const ScVector& direction) const {
    const ScVector unit = direction.Normalized();
    particle.mLife = mBehavior.life;
    particle.position = from;
    particle.color = mColor.start;
    particle.size = mBehavior.startSize;
    particle.velocity = unit * (mBehavior.speed * GrRaiseLowHalf(SrRandomSigned()));
    // The radial part ignores the sign of the random speed, so a positive one slows a sprite that
    // was thrown backwards.
    particle.acceleration = ScVector(0, -mGravity, 0) + unit * mBehavior.radialAcceleration;
}

SeParticleFate GcSprayEmitter::UpdateParticle(Particle& particle) const {
    if (particle.mLife <= 0) return SeParticleFate::kKill;

    // With 0.5 left of a life of 2, the share is 0.75, and a size going from 10 to 30 is at 25.
    const float spent = 1 - particle.mLife / mBehavior.life;
    particle.size = mBehavior.startSize + spent * (mBehavior.endSize - mBehavior.startSize);
    particle.color += mColor.step;
    if (mGravity != 0 || mBehavior.radialAcceleration != 0) particle.velocity += particle.acceleration * mDeltaTime;
    particle.position += particle.velocity * mDeltaTime;
    return SeParticleFate::kKeep;
}
