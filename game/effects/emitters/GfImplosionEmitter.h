#pragma once

#include "game/effects/emitters/GfDrawnEmitters.h"
#include "game/effects/emitters/GfEmitterAnchor.h"
#include "game/effects/emitters/GfEmitterTiming.h"

// Textured streaks that start on a band around a centre, slide straight into it and die there. They all move with the
// centre. Once stopped, it removes itself when the last has arrived.
class GcImplosionEmitter final : public GcModelEmitter {
public:
    static constexpr GsEmitterKind kKind{.type = eParticleType{39}, .recordSize = 84, .reservation = 100};

    // It travels along the x axis, which is then turned about the centre. Rates are per second.
    struct Particle : ScParticle {
        GsParticleColor color;
        GsParticleColor colorRate;
        ScVector scale;
        ScVector scaleRate;
        float distance = 0;
        float distanceRate = 0;
        ScVector turn;  // radians: y is the place on the band, z the tilt
    };

    static void RegisterScriptClass();
    static ScAutoRefPtr<GcImplosionEmitter> Create(std::string_view texture, GcCharacter* character,
                                                   ScIdentifier bone) {
        return Launch<GcImplosionEmitter>(texture, GcEmitterAnchor(character, bone));
    }
    static ScAutoRefPtr<GcImplosionEmitter> CreateAt(std::string_view texture) {
        return Launch<GcImplosionEmitter>(texture, GcEmitterAnchor());
    }
    GcImplosionEmitter(std::string_view texture, const GcEmitterAnchor& anchor)
        : GcModelEmitter({}, texture), mAnchor(anchor) {}

    // The colours' alpha is not used.
    void SetBehavior(float speed, StRGBABytes startColor, StRGBABytes endColor, float startScaleY, float endScaleY,
                     float startScaleX, float endScaleX);

    // One particle at once, and then `rate` in a second. Without a character, the offset is the centre.
    void Implode(std::int32_t rate, float radius, float radiusVariance, float spreadDegrees, const ScVector& offset);
    void Stop() { mImploding = false; }

    const ScPoint3d& GetCenter() const { return mCenter; }

    void InitParticle(Particle& particle) const;
    SeParticleFate UpdateParticle(Particle& particle) const;
    void DrawParticle(const Particle& particle) const;

private:
    void Advance() override;
    void PlaceCenter();

    GcEmitterAnchor mAnchor;
    ScVector mOffset;
    ScPoint3d mCenter;

    float mSpeed = 10;
    GsParticleColor mStartColor = kWhiteParticleColor;
    GsParticleColor mEndColor = kWhiteParticleColor;
    ScVector mStartScale = kZAxis;
    ScVector mEndScale = kZAxis;

    float mRadius = 0;
    float mRadiusVariance = 0;
    float mSpreadAngle = 0;  // radians, above and below the horizontal

    GcEmissionClock mEmission;
    float mEmitInterval = 0;
    bool mImploding = false;
    bool mKillWhenDone = false;
};
