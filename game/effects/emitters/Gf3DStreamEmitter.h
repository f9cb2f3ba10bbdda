#pragma once

#include "engine/foundation/core/SfFlags.h"
#include "game/effects/emitters/GfDrawnEmitters.h"
#include "game/effects/emitters/GfEmitterTiming.h"

// Pours small models from a point, and reports the characters that they touch. They fall, and either spin or turn with
// their flight. It never removes itself.
class Gc3DStreamEmitter final : public GcModelEmitter {
public:
    static constexpr GsEmitterKind kKind{.type = eParticleType{50}, .recordSize = 212, .reservation = 100};

    // What a piece does when it falls below the cut-off height. With neither it dies; with both it rests.
    enum class CutOff : std::uint32_t { kRest = 2, kBounce = 4 };

    struct Particle : ScParticle {
        ScPoint3d position;
        ScVector velocity;
        ScVector rotation;
        ScVector smoothedTurn;
        ScVector angularVelocity;  // zero: it turns with its flight
        GsParticleColor color;
        GsParticleColor colorRate;
        float scale = 0;
    };

    static void RegisterScriptClass();
    // The texture counts only when the model's name is empty.
    static ScAutoRefPtr<Gc3DStreamEmitter> Create(std::string_view model, std::string_view texture) {
        return Launch<Gc3DStreamEmitter>(model, texture);
    }
    Gc3DStreamEmitter(std::string_view model, std::string_view texture)
        : GcModelEmitter(model, texture, model.empty() ? Depth::kLeft : Depth::kWritten), mUsesModel(!model.empty()) {}

    // Angles are in degrees.
    void SetPosition(const ScPoint3d& position, float variance) { mPosition = {position, variance}; }
    void SetVelocity(const ScVector& velocity, float variance);
    void SetAcceleration(const ScVector& acceleration) { mAcceleration = acceleration; }
    void SetOrientation(const ScVector& angles, float ignoredVariance);
    void SetAngularVelocity(const ScVector& anglesPerSecond, float variance);
    void SetBehavior(ScFlags<CutOff> cutOff, float life, float scale, float scaleVariance, StRGBABytes startColor,
                     StRGBABytes endColor, float ignored = 0);
    void SetYCutOff(float height) { mYCutOff = height; }
    void SetSpread(float spread) { mSpread = spread; }
    // Despite the name, a piece fades out, over the last seconds of its life.
    void SetFadeInTime(float seconds) { mFadeInTime = seconds; }
    void SetCollisionChecksPerSecond(float rate) { mChecks.SetChecksPerSecond(rate); }

    // The first piece comes at once.
    void StartStream(float rate, float duration);
    void StopStream() { mStreaming = false; }

    void InitParticle(Particle& piece) const;
    SeParticleFate UpdateParticle(Particle& piece) const;
    void DrawParticle(const Particle& piece) const;

private:
    struct VariedVector {
        ScVector Pick(const ScVector& random) const { return mean + random * variance; }

        ScVector mean;
        float variance = 0;
    };

    void Advance() override;
    ScVector SpreadAcrossStream(const ScVector& random) const;
    void Fly(Particle& piece) const;

    // By one sphere round all the pieces that are in the air.
    ScAutoRefPtr<ScOSIArray> ComputeCollisions() const;

    bool mUsesModel = false;

    VariedVector mPosition;
    VariedVector mVelocity{kYAxis};
    VariedVector mAngularVelocity;
    ScVector mAcceleration{0, -980, 0};
    ScVector mOrientation{0, 1, 0};
    float mSpread = 0.15f;  // as a share of the speed
    ScVector mSpreadAxisU;
    ScVector mSpreadAxisV;

    float mLife = 0;
    float mBaseScale = 0;
    float mScaleVariance = 0;
    GsColorRamp mColor;
    float mFadeInTime = 1;
    float mYCutOff = 0;
    ScFlags<CutOff> mCutOffFlags;

    bool mStreaming = false;
    float mDuration = 0;
    GcEmissionAccumulator mEmission;
    GcCollisionTimer mChecks;
};
