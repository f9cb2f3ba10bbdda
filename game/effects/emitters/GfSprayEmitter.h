#pragma once

#include "game/effects/emitters/GfDrawnEmitters.h"

// What bursts and sparkles share: sprites that are thrown out of a point and fall, changing size and colour.
class GcSprayEmitter : public GcSpriteEmitter {
public:
    struct Particle : ScParticle {
        ScPoint3d position;
        GsParticleColor color;
        float size = 0;
        ScVector velocity;
        ScVector acceleration;
    };

    SeParticleFate UpdateParticle(Particle& particle) const;
    void DrawParticle(const Particle& particle) const { DrawSprite(particle.position, particle.size, particle.color); }

protected:
    struct Behavior {
        float life = 0;
        float speed = 0;
        float radialAcceleration = 0;  // along a particle's direction of launch
        float startSize = 0;
        float endSize = 0;
    };

    GcSprayEmitter(std::string_view texture, float gravity)
        : GcSpriteEmitter(texture, Blend::kAdditive), mGravity(gravity) {}

    void SetSpray(const Behavior& behavior, StRGBABytes startColor, StRGBABytes endColor);

    // A kind that overrides this calls it too.
    void Advance() override { mColor.BeginFrame(mDeltaTime); }

    // For InitParticle. The direction may have any length. One random value is drawn: the share of the speed, which
    // may be negative.
    void Throw(Particle& particle, const ScPoint3d& from, const ScVector& direction) const;

private:
    Behavior mBehavior;
    GsColorRamp mColor;
    float mGravity = 0;  // downwards
};
