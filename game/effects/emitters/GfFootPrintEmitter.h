#pragma once

#include <string_view>

#include "game/effects/emitters/GfEmitter.h"
#include "game/effects/emitters/GfParticleMath.h"

// Footprints that the script adds one by one. They age and change colour, and are never drawn.
class GcFootPrintEmitter final : public GcEmitter {
public:
    static constexpr GsEmitterKind kKind{.type = eParticleType{38}, .recordSize = 40, .reservation = 20};

    struct Particle : ScParticle {
        bool mirrored = false;  // the other foot
        GsParticleColor color;
        float angle = 0;  // radians; negated if mirrored
        ScPoint3d position;
    };

    static void RegisterScriptClass();
    static ScAutoRefPtr<GcFootPrintEmitter> Create(std::string_view /*name*/) { return Launch<GcFootPrintEmitter>(); }
    GcFootPrintEmitter();

    // The two numbers after the life have no effect.
    void SetBehavior(float life, float, float, StRGBABytes startColor, StRGBABytes endColor);
    void AddFootPrint(const ScPoint3d& position, float degrees, bool mirrored);

    void InitParticle(Particle& print) const;
    SeParticleFate UpdateParticle(Particle& print) const;

private:
    void Advance() override { mColor.BeginFrame(mDeltaTime); }

    float mLife = 1;
    GsColorRamp mColor;
};
