#pragma once

#include "game/effects/emitters/GfDrawnEmitters.h"
#include "game/effects/emitters/GfEmitterAnchor.h"

// Glowing sprites on points that are added one by one, and fade in and out together. It removes itself when the last
// point has died, unless it is a lasting glow.
class GcCGlowEmitter final : public GcSpriteEmitter {
public:
    static constexpr GsEmitterKind kKind{.type = eParticleType{35}, .recordSize = 96, .reservation = 100};

    // The duration of a glow that stays until FadeOut.
    static constexpr float kLasting = ScParticle::kImmortal;

    struct Particle : ScParticle {
        std::int32_t boneIndex = 0;
        GsParticleColor color;
        ScPoint3d position;
        ScVector offset;
    };

    static void RegisterScriptClass();
    static ScAutoRefPtr<GcCGlowEmitter> Create(std::string_view texture, GcCharacter* character) {
        return Launch<GcCGlowEmitter>(texture, character);
    }
    GcCGlowEmitter(std::string_view texture, GcCharacter* character)
        : GcSpriteEmitter(texture, Blend::kAdditive), mAnchor(character) {}

    void SetBehavior(float size, float fadeInTime, float fadeOutTime, float duration, StRGBABytes color);
    void AddPoint(ScIdentifier bone, const ScVector& offset);

    // The fade-in's time counts from the emitter's creation.
    void FadeIn();
    void HoldFadeLevel() { mHolding = true; }
    void FadeOut();

    // Carries the points of a glow that has no character.
    void SetCurrentMatrix(const ScFastMatrix& matrix) { mAnchor.SetMatrix(matrix); }

    void InitParticle(Particle& point) const;
    SeParticleFate UpdateParticle(Particle& point);
    void DrawParticle(const Particle& point) const { DrawSprite(point.position, mSize, point.color); }

private:
    void Advance() override;
    void ChooseAlphaStep();
    void AdvanceFade();

    GcEmitterAnchor mAnchor;
    float mSize = 0;
    GsParticleColor mColor;  // when it has faded in
    float mDuration = 0;
    float mTimeLeft = 0;
    float mFadeInTime = 0;
    float mFadeOutTime = 0;
    float mAlphaStep = 0;
    bool mFadingIn = false;
    bool mFadingOut = false;
    bool mHolding = false;  // freezes the alpha and the two above
};
