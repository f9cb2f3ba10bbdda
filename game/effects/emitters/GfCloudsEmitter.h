#pragma once

#include "game/effects/emitters/GfHazeEmitter.h"

// Clouds that drift from one point to another, in a level band across their path.
class GcCloudsEmitter final : public GcHazeEmitter {
public:
    static constexpr GsEmitterKind kKind{.type = eParticleType{45}, .recordSize = 84, .reservation = 200};

    // Rates are per second, and angles radians. The alpha is not used.
    struct Particle : ScParticle {
        ScPoint3d position;
        ScVector velocity;
        GsParticleColor color;
        GsParticleColor colorRate;
        float size = 0;
        float sizeRate = 0;
        float angle = 0;
        float spin = 0;
    };

    static void RegisterScriptClass();
    static ScAutoRefPtr<GcCloudsEmitter> Create(std::string_view texture) { return Launch<GcCloudsEmitter>(texture); }
    explicit GcCloudsEmitter(std::string_view texture) : GcHazeEmitter(texture) {}

    // A spread is half the band's width.
    void SetPosition(const ScPoint3d& start, float startSpread, const ScPoint3d& end, float endSpread);
    // A variation counts as a colour's bytes do.
    void SetColor(StRGBABytes start, std::int32_t startVariation, StRGBABytes end, std::int32_t endVariation);
    // The second and the fourth number have no effect.
    void SetScale(float startSize, float, float endSize, float);
    void SetSpeed(float speed, float variation);

    // Half the count appears at once, already on its way. A duration of -1 lasts until Stop.
    void MakeClouds(std::int32_t count, float rate, float duration);

    void InitParticle(Particle& cloud);
    SeParticleFate UpdateParticle(Particle& cloud) const;

private:
    // How clouds are at one end of their path.
    struct End {
        GsParticleColor PickColor() const;

        ScPoint3d point;
        float spread = 0;
        GsParticleColor color;
        float colorVariation = 0;
        float size = 0;
    };

    void Advance() override;
    void SetCourse(Particle& cloud);
    static void GiveHeadStart(Particle& cloud);

    End mStart;
    End mEnd;
    float mSpeed = 0;
    float mSpeedVariation = 0;
    float mLastClump = 0;  // the last cloud's place across the band
    bool mInitialBurst = false;
};
