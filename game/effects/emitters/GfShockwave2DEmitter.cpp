/*
 * Grows a ring of sprites from a centre and reports the characters that its band touches. The
 * script sets the sprites and the ring, then gives the rate and centre through Shockwave, and
 * Advance does the rest. In each frame it widens the radius, checks for hits when due, and adds
 * sprites on the rim until the final radius is reached. It kills the emitter in the first frame
 * that ends without particles, so the settings must be in place before then.
 */
#include "game/effects/emitters/GfShockwave2DEmitter.h"

#include <cmath>

#include "engine/foundation/core/SfNumeric.h"
#include "engine/foundation/math/SfAngle.h"
#include "engine/script/SfOSIArray.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/effects/emitters/GfEmitterScript.h"

void GcShockwave2DEmitter::RegisterScriptClass() {
    constexpr std::size_t kAllAfterTheColors = 5;
    GrEmitterClassWithVar<GcShockwave2DEmitter>("GcShockwave2DEmitter")
        .Function<&Create>("Create")
        .Function<&GcShockwave2DEmitter::SetParticleBehavior>("SetParticleBehavior", kAllAfterTheColors)
        .Function<&GcShockwave2DEmitter::SetRingBehavior>("SetRingBehavior")
        .Function<&GcShockwave2DEmitter::Shockwave>("Shockwave")
        .Function<&GcShockwave2DEmitter::SetCollisionChecksPerSecond>("SetCollisionChecksPerSecond")
        .Function<&OSIGcEmitterIgnore<bool>>("DoClipping");
}

void GcShockwave2DEmitter::SetParticleBehavior(float life, StRGBABytes startColor, StRGBABytes endColor,
                                               float startSize, float endSize, float riseSpeed, bool additive,
                                               ScFlags<Flag> flags) {
    mParticleLife = life;
    mColor.Set(startColor, endColor, life);
    mSize.Set(startSize, endSize, life);
    mRiseSpeed = riseSpeed;
    mFlags = flags;
    SetAdditive(additive);
}

void GcShockwave2DEmitter::SetRingBehavior(float finalRadius, float time, float acceleration, float startSizeFactor,
                                           float endSizeFactor) {
    mFinalRadius = finalRadius;
    // A final radius of 10 in 2 seconds gives a speed of 5 per second. The time is met only if the
    // acceleration is 0.
    mRadiusSpeed = finalRadius / time;
    mRadiusAcceleration = acceleration;
    mSizeFactor = startSizeFactor;
    mSizeFactorRate = (endSizeFactor - startSizeFactor) / time;
}

void GcShockwave2DEmitter::SetCollisionChecksPerSecond(float rate, float height) {
    mChecks.SetChecksPerSecond(rate);
    mRingHeight = height;
}

void GcShockwave2DEmitter::Shockwave(std::int32_t rate, const ScPoint3d& center) {
    // Adds no sprites itself and leaves the radius alone: a second call moves the centre, but the
    // ring goes on from its present size.
    mRate = rate;
    mCenter = center;
}

void GcShockwave2DEmitter::InitParticle(Particle& sprite) const {
    sprite.mLife = mParticleLife;
    sprite.color = mColor.start;
    sprite.size = mSize.start;
    // Taken at birth and not changed later, so sprites born further out carry a later factor than
    // those behind them.
    sprite.sizeFactor = mSizeFactor;

    const float z = SrRandomSigned();
    const float x = SrRandomSigned();
    // Normalizing puts the sprite on the rim as it is now, level with the centre, whatever the
    // length of the random pair.
    sprite.position = mCenter + ScVector(x, 0, z).Normalized() * mRadius;
    sprite.rotation = kPi * SrRandomSigned();
    // Between half and all of mRiseSpeed: a draw of 0.3 counts as 0.8, and 0.7 stays 0.7.
    sprite.riseSpeed = mRiseSpeed * GrRaiseLowHalf(SrRandomUnit());
}

SeParticleFate GcShockwave2DEmitter::UpdateParticle(Particle& sprite) const {
    sprite.color += mColor.step;
    sprite.size += mSize.step;
    sprite.position.y += sprite.riseSpeed * mDeltaTime;
    if (mFlags.Has(Flag::kRideOutward)) {
        // Moves straight away from the centre at the ring's basic speed, without its acceleration.
        // Sprites without the flag only rise above their birthplace.
        sprite.position += (sprite.position - mCenter).Horizontal().Normalized() * (mRadiusSpeed * mDeltaTime);
    }
    return SeParticleFate::kKeep;
}

void GcShockwave2DEmitter::Advance() {
    GrBeginFrame(mDeltaTime, mColor, mSize);
    mSizeFactor += mSizeFactorRate * mDeltaTime;
    mRadius += mRadiusSpeed * mDeltaTime;
    mRadius += mRadiusAcceleration * mDeltaTime * mDeltaTime;

    // Uses this frame's radius, but comes before this frame's births, so a check in the very first
    // frame finds no sprites and reports an empty array.
    if (mChecks.TakeDue(mElapsed)) ReportHits(ComputeCollisions());
    // Rounded up, so even a low rate gives a sprite in every frame: 50 per second at a sixtieth of
    // a second is 0.83, which becomes 1.
    if (mRadius < mFinalRadius) AddParticles(SrToInt32(std::ceil(static_cast<float>(mRate) * mDeltaTime)));
    // Must follow the births, or the emitter would end in its first frame.
    if (!HasParticles()) kill();
}

ScAutoRefPtr<ScOSIArray> GcShockwave2DEmitter::ComputeCollisions() const {
    if (!HasParticles()) return SrNew<ScOSIArray>();
    // The band reaches back to where the rim was one sprite's life ago. With radius 8, speed 5,
    // life 1 and no acceleration, it runs from 3 to 8.
    const float inner = mRadius - mRadiusSpeed * mParticleLife + mRadiusAcceleration * mParticleLife * mParticleLife;
    return GcCharacterDirector::ProjectileBlastRingCollision(mCenter, inner, mRadius, mRingHeight, false);
}
