#pragma once

#include "game/effects/emitters/GfSprayEmitter.h"

// Throws a number of sprites out of a point at once. It removes itself when they are gone and nobody holds it any more,
// so a script can fire a burst and forget it.
class GcBurstEmitter final : public GcSprayEmitter {
public:
    static constexpr GsEmitterKind kKind{.type = eParticleType{34}, .recordSize = 60, .reservation = 200};

    static void RegisterScriptClass();
    static ScAutoRefPtr<GcBurstEmitter> Create(std::string_view texture, float gravity) {
        return Launch<GcBurstEmitter>(texture, gravity);
    }
    GcBurstEmitter(std::string_view texture, float gravity) : GcSprayEmitter(texture, gravity) {}

    // The last argument has no effect.
    void SetBehavior(float life, std::int32_t speed, float radialAcceleration, float startSize, float endSize,
                     StRGBABytes startColor, StRGBABytes endColor, bool);
    void Burst(std::int32_t count, const ScPoint3d& center);

    void InitParticle(Particle& particle) const;

private:
    void Advance() override;

    ScPoint3d mPosition;
};
