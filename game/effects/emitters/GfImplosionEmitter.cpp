/*
 * Sends streaks from a band into a centre that may follow a character. SetBehavior must come
 * before the particles it is meant for, because each takes its colours, scales and speed at birth.
 * Implode makes the first particle itself, and Advance then adds those that fall due. After Stop,
 * Advance waits for the live ones to end and then kills the emitter.
 */
#include "game/effects/emitters/GfImplosionEmitter.h"

#include "engine/foundation/math/SfAngle.h"
#include "game/effects/emitters/GfEmitterScript.h"

void GcImplosionEmitter::RegisterScriptClass() {
    GrEmitterClassWithVar<GcImplosionEmitter>("GcImplosionEmitter")
        .Function<&Create>("Create")
        .Function<&CreateAt>("CreateAt")
        .Function<&GcImplosionEmitter::SetBehavior>("SetBehavior")
        .Function<&GcImplosionEmitter::Implode>("Implode")
        .Function<&GcImplosionEmitter::Stop>("Stop");
}

void GcImplosionEmitter::SetBehavior(float speed, StRGBABytes startColor, StRGBABytes endColor, float startScaleY,
                                     float endScaleY, float startScaleX, float endScaleX) {
    mSpeed = speed;
    mStartColor = GsParticleColor::FromBytes(startColor).WithAlpha(1);
    mEndColor = GsParticleColor::FromBytes(endColor).WithAlpha(1);
    mStartScale = {startScaleX, startScaleY, 1};
    mEndScale = {endScaleX, endScaleY, 1};
}

void GcImplosionEmitter::Implode(std::int32_t rate, float radius, float radiusVariance, float spreadDegrees,
                                 const ScVector& offset) {
    // Seconds between particles: a rate of 20 gives 0.05.
    mEmitInterval = 1 / static_cast<float>(rate);
    mRadius = radius;
    mRadiusVariance = radiusVariance;
    mSpreadAngle = spreadDegrees * kDegreesToRadians;
    mOffset = offset;
    mImploding = true;
    // Set only here. Without this condition, Advance would kill an emitter that is still waiting
    // for its first Implode, since it has no particles either.
    mKillWhenDone = true;
    PlaceCenter();  // the first particle may be drawn before the emitter is next processed
    AddParticle();
    // The emission clock is read against mElapsed, so the two start again together.
    mElapsed = 0;
    mEmission.Restart();
}

void GcImplosionEmitter::InitParticle(Particle& particle) const {
    const float bearing = kPi * SrRandomSigned();
    particle.distance = mRadius + mRadiusVariance * SrRandomSigned();
    particle.turn = {0, bearing, mSpreadAngle * SrRandomSigned()};
    // The life is just long enough to reach the centre. A distance of 5 at speed 10 gives 0.5
    // seconds, and so a distance rate of -10, which brings the distance to 0 as the life ends.
    particle.mLife = particle.distance / mSpeed;

    const float perLife = 1 / particle.mLife;
    particle.distanceRate = -particle.distance * perLife;
    particle.color = mStartColor;
    particle.colorRate = (mEndColor - mStartColor) * perLife;
    particle.scale = mStartScale;
    particle.scaleRate = (mEndScale - mStartScale) * perLife;
}

SeParticleFate GcImplosionEmitter::UpdateParticle(Particle& particle) const {
    // Comes before the step, which would otherwise carry the distance below zero and out on the
    // far side of the centre.
    if (particle.mLife < 0) return SeParticleFate::kKill;

    particle.color += particle.colorRate * mDeltaTime;
    particle.distance += particle.distanceRate * mDeltaTime;
    particle.scale += particle.scaleRate * mDeltaTime;
    return SeParticleFate::kKeep;
}

void GcImplosionEmitter::DrawParticle(const Particle& particle) const {
    // The offset along x is applied before the turn, so the particle swings about mCenter. All
    // share that centre, so moving it moves the live ones too.
    DrawModel({.scale = particle.scale,
               .localOffset = {particle.distance, 0, 0},
               .rotation = particle.turn,
               .position = mCenter},
              particle.color);
}

void GcImplosionEmitter::Advance() {
    PlaceCenter();
    if (mImploding) {
        AddParticles(mEmission.TakeDue(mElapsed, mEmitInterval));
    } else if (mKillWhenDone && !HasParticles()) {
        kill();
    }
}

// On a character the offset is taken off again, so it counts only as far as a bone turns it.
void GcImplosionEmitter::PlaceCenter() { mCenter = mAnchor.IsAttached() ? mAnchor.Place(mOffset) - mOffset : mOffset; }
