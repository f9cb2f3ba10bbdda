#pragma once

#include "engine/foundation/math/SfAngle.h"
#include "game/effects/emitters/GfDrawnEmitters.h"
#include "game/effects/emitters/GfEmitterTiming.h"

// Blast rings, each one growing instance of a model. It reports the characters that the largest ring sweeps over, and
// removes itself as soon as no ring is alive, even if more were to come.
class GcShockwaveEmitter final : public GcModelEmitter {
public:
    static constexpr GsEmitterKind kKind{.type = eParticleType{42}, .recordSize = 124, .reservation = 5};

    struct Particle : ScParticle {
        GsParticleColor color;
        float scale = 0;  // along the world's x and z, whatever the orientation
        float height = 0;
        ScFastMatrix orientation;
    };

    static void RegisterScriptClass();
    static ScAutoRefPtr<GcShockwaveEmitter> Create(std::string_view model, float startScale, float endScale,
                                                   const ScPoint3d& center, float ringLife, std::uint32_t ringCount) {
        return Launch<GcShockwaveEmitter>(model, startScale, endScale, center, ringLife, ringCount);
    }
    GcShockwaveEmitter(std::string_view model, float startScale, float endScale, const ScPoint3d& center,
                       float ringLife, std::uint32_t ringCount);

    // The angles are in degrees. A ring's alpha rises from 0 to the start colour's in the fade-in time.
    void SetBehavior(float interval, StRGBABytes startColor, StRGBABytes endColor, const ScVector& angles,
                     float fadeInTime, bool ignored = false);
    void SetScale(float startScale, float endScale, float startHeight, float endHeight);
    // The factors turn a ring's scale into its two radii, and its height into that of the band that it sweeps.
    void SetCollisionChecksPerSecond(float rate, float innerFactor, float outerFactor, float heightFactor);

    void InitParticle(Particle& ring) const;
    SeParticleFate UpdateParticle(Particle& ring) const;
    void DrawParticle(const Particle& ring) const;

private:
    void Advance() override;
    bool IsRingDue() const;
    ScAutoRefPtr<ScOSIArray> ComputeCollisions() const;

    ScPoint3d mCenter;
    float mRingLife = 0;
    std::uint32_t mRingCount = 0;
    std::uint32_t mRingsEmitted = 0;
    float mEmitInterval = 1;
    float mLastEmitTime = 0;

    ScVector mAngles{90 * kDegreesToRadians, 0, 0};
    GsRamp<float> mScale;
    GsRamp<float> mHeight;
    GsColorRamp mColor;  // its alpha changes only after the fade-in
    GsRate<float> mFadeIn;
    float mFadeInTime = 0;

    GcCollisionTimer mChecks;
    float mInnerFactor = 1;
    float mOuterFactor = 2;
    float mHeightFactor = 1;
};
