/*
 * Hands the script's settings to the spray that it is built on, and adds a burst's particles in
 * one go. InitParticle throws each from the centre that Burst last stored.
 */
#include "game/effects/emitters/GfBurstEmitter.h"

#include "game/effects/emitters/GfEmitterScript.h"

void GcBurstEmitter::RegisterScriptClass() {
    constexpr std::size_t kAllButTheLife = 7;
    GrEmitterClass<GcBurstEmitter>("GcBurstEmitter")
        .Function<&Create>("Create")
        .Function<&GcBurstEmitter::SetBehavior>("SetBehavior", kAllButTheLife)
        .Function<&GcBurstEmitter::Burst>("Burst")
        .Function<&OSIGcEmitterIgnore<bool>>("DoClipping");
}

void GcBurstEmitter::SetBehavior(float life, std::int32_t speed, float radialAcceleration, float startSize,
                                 float endSize, StRGBABytes startColor, StRGBABytes endColor, bool) {
    SetSpray({life, static_cast<float>(speed), radialAcceleration, startSize, endSize}, startColor, endColor);
}

void GcBurstEmitter::Burst(std::int32_t count, const ScPoint3d& center) {
    // Must come before AddParticles, because InitParticle reads it for the new particles.
    mPosition = center;
    AddParticles(count);
}

void GcBurstEmitter::InitParticle(Particle& particle) const {
    // Each component runs from -3 to 1, so a burst leans towards the negative axes.
    Throw(particle, mPosition, (GrRandomXYZ() - kOnePoint3d / 2) * 2);
}

void GcBurstEmitter::Advance() {
    GcSprayEmitter::Advance();
    // Both conditions are needed: a script that still holds the emitter may fire it again, and
    // particles still in the air need it to move them.
    if (!HasParticles() && IsAbandoned()) kill();
}
