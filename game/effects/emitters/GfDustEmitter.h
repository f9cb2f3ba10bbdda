#pragma once

#include "game/effects/emitters/GfHazeEmitter.h"

// Dust that hangs in a box. Only turbulence moves it.
class GcDustEmitter final : public GcHazeEmitter {
public:
    static constexpr GsEmitterKind kKind{.type = eParticleType{54}, .recordSize = 52, .reservation = 100};

    // The alpha is not used.
    struct Particle : ScParticle {
        ScPoint3d position;
        GsParticleColor color;
        float size = 0;
        float angle = 0;  // radians
        float spin = 0;   // per second
    };

    static void RegisterScriptClass();
    static ScAutoRefPtr<GcDustEmitter> Create(std::string_view texture) { return Launch<GcDustEmitter>(texture); }
    explicit GcDustEmitter(std::string_view texture) : GcHazeEmitter(texture) {}

    // The dust reaches as far beyond the first corner as towards the second.
    void SetPosition(const ScPoint3d& corner1, const ScPoint3d& corner2);
    // For the two halves of a life. The other arguments have no effect.
    void SetColor(StRGBABytes young, StRGBABytes old, StRGBABytes, std::int32_t);
    // The fourth number has no effect.
    void SetScale(float startSize, float middleSize, float endSize, float);

    // The count appears at once. No duration is endless: a negative one ends after a frame.
    void MakeDust(std::int32_t count, float rate, float duration);

    void InitParticle(Particle& mote);
    SeParticleFate UpdateParticle(Particle& mote) const;

private:
    void Advance() override;
    ScPoint3d PickPosition();

    ScPoint3d mCorner1;
    ScPoint3d mCorner2;
    ScVector mLastClump;  // the last mote's place along each axis: 0 at the first corner, 1 at the second
    GsParticleColor mYoungColor;
    GsParticleColor mOldColor;
    float mStartSize = 0;
    float mMiddleSize = 0;
    float mEndSize = 0;
};
