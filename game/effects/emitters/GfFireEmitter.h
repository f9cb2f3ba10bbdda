#pragma once

#include "game/effects/emitters/GfDrawnEmitters.h"
#include "game/effects/emitters/GfEmitterSegment.h"
#include "game/effects/emitters/GfEmitterTiming.h"

// Flames that rise from random points of a segment. It burns from its creation on. A count is the number of flames
// that are alive at once.
class GcFireEmitter final : public GcSpriteEmitter {
public:
    static constexpr GsEmitterKind kKind{.type = eParticleType{36}, .recordSize = 36, .reservation = 200};

    struct Particle : ScParticle {
        GsParticleColor color;
        float size = 0;
        ScPoint3d position;
    };

    static void RegisterScriptClass();
    static ScAutoRefPtr<GcFireEmitter> Create(std::string_view texture, GcCharacter* character, ScIdentifier bone,
                                              const ScPoint3d& start, const ScPoint3d& end) {
        return Launch<GcFireEmitter>(texture, GcEmitterSegment(character, bone, start, end));
    }
    static ScAutoRefPtr<GcFireEmitter> CreateAt(std::string_view texture, const ScPoint3d& start,
                                                const ScPoint3d& end) {
        return Create(texture, nullptr, ScIdentifier(0u), start, end);
    }
    GcFireEmitter(std::string_view texture, const GcEmitterSegment& segment);

    // A flame grows from nothing to the start size in the grow time, and to the end size in the rest of its life.
    void SetBehavior(std::int32_t count, float startSize, float endSize, StRGBABytes startColor, StRGBABytes endColor,
                     float life, float rise, float growTime);
    void SetPosition(const ScPoint3d& start, const ScPoint3d& end) { mSegment.SetEnds(start, end); }
    void Turbulence(float strength, float frequency, float scale) { mTurbulence = {strength, frequency, scale}; }

    // From this count and life to those of the behaviour. The time counts from the emitter's creation.
    void FadeIn(float time, float count, float life);
    // To this count and life, and then a stop. The time counts from now.
    void FadeOut(float time, float count, float life, bool killWhenDone);
    // The emitter is done once it has no flame and nobody holds it.
    void Stop(bool killWhenDone);

    void InitParticle(Particle& flame) const;
    SeParticleFate UpdateParticle(Particle& flame) const;
    void DrawParticle(const Particle& flame) const { DrawSprite(flame.position, flame.size, flame.color); }

private:
    void Advance() override;
    void PlaceSegment();
    void Emit();

    GcEmitterSegment mSegment;
    ScVector mStartChange;  // back to the segment of the frame before
    ScVector mSpanChange;

    GcEmissionClock mClock;
    float mEmitInterval = 0;
    float mBehaviorLife = 0;
    float mParticleLife = 0;  // of new flames; a fade moves it

    GsColorRamp mColor;
    GsRamp<float> mSize;
    GsRate<float> mGrowth;
    float mGrowTime = 0;
    GsRate<float> mRise;
    GsTurbulence mTurbulence;

    float mFadeInterval = 0;  // stands in for mEmitInterval during a fade
    float mIntervalRate = 0;
    float mLifeRate = 0;
    float mFadeInEnd = 0;
    float mFadeOutEnd = 0;
    bool mFadingOut = false;
    bool mStopped = false;
    bool mKillWhenDone = false;
};
