#pragma once

#include "engine/foundation/core/SfFlags.h"
#include "game/effects/emitters/GfDrawnEmitters.h"
#include "game/effects/emitters/GfEmitterTiming.h"

// A blast ring of sprites that are born on a growing circle. It reports the characters that it sweeps over, and removes
// itself in the first frame without a sprite: so set it up and start it in the frame of its creation.
class GcShockwave2DEmitter final : public GcSpriteEmitter {
public:
    static constexpr GsEmitterKind kKind{.type = eParticleType{43}, .recordSize = 48, .reservation = 200};

    enum class Flag : std::uint32_t { kRideOutward = 1 };

    struct Particle : ScParticle {
        GsParticleColor color;
        float size = 0;
        float sizeFactor = 0;  // the ring's, when the sprite was born
        float rotation = 0;
        float riseSpeed = 0;
        ScPoint3d position;
    };

    static void RegisterScriptClass();
    static ScAutoRefPtr<GcShockwave2DEmitter> Create(std::string_view texture) {
        return Launch<GcShockwave2DEmitter>(texture);
    }
    explicit GcShockwave2DEmitter(std::string_view texture) : GcSpriteEmitter(texture, Blend::kAlpha) {}

    void SetParticleBehavior(float life, StRGBABytes startColor, StRGBABytes endColor, float startSize, float endSize,
                             float riseSpeed, bool additive, ScFlags<Flag> flags);
    // No sprite is born beyond the final radius, which the ring reaches in that time unless it is accelerated.
    void SetRingBehavior(float finalRadius, float time, float acceleration, float startSizeFactor, float endSizeFactor);
    void SetCollisionChecksPerSecond(float rate, float height);

    // The rate is in sprites per second, rounded up in each frame. The radius does not start again.
    void Shockwave(std::int32_t rate, const ScPoint3d& center);

    void InitParticle(Particle& sprite) const;
    SeParticleFate UpdateParticle(Particle& sprite) const;
    void DrawParticle(const Particle& sprite) const {
        DrawSprite(sprite.position, sprite.size * sprite.sizeFactor, sprite.color, sprite.rotation);
    }

private:
    void Advance() override;

    // From where the ring was a sprite's life ago to where it is.
    ScAutoRefPtr<ScOSIArray> ComputeCollisions() const;

    ScPoint3d mCenter;
    float mRadius = 0;
    float mFinalRadius = 0;
    float mRadiusSpeed = 0;
    float mRadiusAcceleration = 0;  // adds to the radius, by the square of the frame time, and never to the speed
    float mSizeFactor = 0;
    float mSizeFactorRate = 0;

    std::int32_t mRate = 0;
    float mParticleLife = 0;
    GsColorRamp mColor;
    GsRamp<float> mSize;
    float mRiseSpeed = 0;
    ScFlags<Flag> mFlags;

    GcCollisionTimer mChecks{GcCollisionTimer::Due::kAtInterval};
    float mRingHeight = 0;
};
