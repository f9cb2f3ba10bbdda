#pragma once

#include "game/effects/emitters/GfDrawnEmitters.h"
#include "game/effects/emitters/GfEmitterSegment.h"
#include "game/effects/emitters/GfEmitterTiming.h"

// A jet of sprites along a nozzle, which reports the characters that it touches. A sprite changes from the first colour
// and size to the second in its first phase, keeps them, and changes to the third in its last phase.
class GcFlameThrowerEmitter final : public GcSpriteEmitter {
public:
    static constexpr GsEmitterKind kKind{.type = eParticleType{37}, .recordSize = 60, .reservation = 200};

    struct Particle : ScParticle {
        bool isProbe = false;  // only probes touch characters
        GsParticleColor color;
        float size = 0;
        float speed = 0;
        ScPoint3d position;
        ScVector direction;
    };

    static void RegisterScriptClass();
    static ScAutoRefPtr<GcFlameThrowerEmitter> Create(std::string_view texture, GcCharacter* character,
                                                      ScIdentifier bone, const ScPoint3d& start, const ScPoint3d& end) {
        return Launch<GcFlameThrowerEmitter>(texture, GcEmitterSegment(character, bone, start, end),
                                             SrDistanceBetweenPoints(start, end));
    }
    GcFlameThrowerEmitter(std::string_view texture, const GcEmitterSegment& nozzle, float reach)
        : GcSpriteEmitter(texture, Blend::kAlpha), mNozzle(nozzle), mReach(reach) {}

    // The changes of colour and size take effect at the next StartStream.
    void SetParticleBehavior(StRGBABytes color1, StRGBABytes color2, StRGBABytes color3, float size1, float size2,
                             float size3, bool additive);
    // About `count` sprites are alive at once. Each loses `slowDown` of its speed over its life.
    void SetStreamBehavior(std::int32_t count, float speed, float firstRise, float middleRise, float lastRise,
                           float slowDown, float firstPhaseTime, float lastPhaseTime);
    // Moves and aims the jet, whose reach stays the nozzle's length at creation.
    void SetPosition(const ScPoint3d& start, const ScPoint3d& end) { mNozzle.SetEnds(start, end); }
    void Turbulence(float strength, float frequency, float scale) { mTurbulence = {strength, frequency, scale}; }
    void SetCollisionChecksPerSecond(float rate) { mChecks.SetChecksPerSecond(rate); }

    void StartStream();
    void StopStream() { mStreaming = false; }

    void InitParticle(Particle& sprite);
    SeParticleFate UpdateParticle(Particle& sprite) const;
    void DrawParticle(const Particle& sprite) const { DrawSprite(sprite.position, sprite.size, sprite.color); }

private:
    // The first or the last stretch of a sprite's life.
    struct Phase {
        void WorkOutRates();
        void BeginFrame(float deltaTime) { GrBeginFrame(deltaTime, color, size, rise); }
        void Step(Particle& sprite) const;

        float time = 0;
        GsParticleColor colorChange;
        float sizeChange = 0;
        GsRate<GsParticleColor> color;
        GsRate<float> size;
        GsRate<float> rise;
    };

    void Advance() override;
    void Emit();

    // Each character once, in the order of first touch. Null when there are sprites, but no probe among them.
    ScAutoRefPtr<ScOSIArray> ComputeCollisions() const;

    GcEmitterSegment mNozzle;
    float mReach = 0;

    bool mStreaming = false;
    GcEmissionClock mClock;
    float mEmitInterval = 0;
    float mStreamLife = 0;
    float mSpeed = 0;
    GsRate<float> mSpeedChange;

    GsParticleColor mStartColor = kWhiteParticleColor;
    float mStartSize = 1;
    Phase mFirstPhase;
    GsRate<float> mMiddleRise;
    Phase mLastPhase;
    GsTurbulence mTurbulence;

    GcCollisionTimer mChecks;
    bool mMarkNext = true;  // the next sprite is a probe
    float mMarkInterval = 0;
    float mLastMarkTime = 0;
};
