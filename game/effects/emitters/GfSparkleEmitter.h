#pragma once

#include "game/effects/emitters/GfEmitterAnchor.h"
#include "game/effects/emitters/GfEmitterTiming.h"
#include "game/effects/emitters/GfSprayEmitter.h"

// Throws sprites out of a point at a steady rate. The point may follow a character, and pass on its own velocity.
class GcSparkleEmitter final : public GcSprayEmitter {
public:
    static constexpr GsEmitterKind kKind{.type = eParticleType{51}, .recordSize = 60, .reservation = 200};

    static void RegisterScriptClass();
    static ScAutoRefPtr<GcSparkleEmitter> Create(std::string_view texture, float gravity) {
        return Launch<GcSparkleEmitter>(texture, GcEmitterAnchor(), gravity);
    }
    static ScAutoRefPtr<GcSparkleEmitter> CreateAttached(std::string_view texture, GcCharacter* character,
                                                         ScIdentifier bone, float gravity) {
        return Launch<GcSparkleEmitter>(texture, GcEmitterAnchor(character, bone), gravity);
    }
    GcSparkleEmitter(std::string_view texture, const GcEmitterAnchor& anchor, float gravity)
        : GcSprayEmitter(texture, gravity), mAnchor(anchor) {}

    void SetBehavior(float life, std::int32_t speed, float radialAcceleration, float startSize, float endSize,
                     float inheritVelocity, StRGBABytes startColor, StRGBABytes endColor);

    // A duration of -1 lasts until StopSparkle.
    void Sparkle(float rate, float duration, const ScVector& offset);
    void StopSparkle() { mSparkling = false; }

    // Moves a point that follows no character. The particles inherit no velocity from this.
    void SetPosition(const ScPoint3d& position) { mPosition = position; }

    // Whether it removes itself as soon as it is not sparkling and has no particles, even before its first Sparkle.
    void SetKillWhenDone(bool killWhenDone) { mKillWhenDone = killWhenDone; }
    bool GetKillWhenDone() const { return mKillWhenDone; }

    void InitParticle(Particle& particle) const;

private:
    void Advance() override;
    void Follow();

    GcEmitterAnchor mAnchor;
    ScVector mOffset;
    ScPoint3d mPosition;
    ScVector mVelocity;          // of the point
    float mInheritVelocity = 1;  // the share of it that particles get
    GcEmissionAccumulator mEmission;
    float mTimeLeft = 0;
    bool mSparkling = false;
    bool mKillWhenDone = false;
};
