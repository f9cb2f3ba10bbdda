#pragma once

#include "game/effects/emitters/GfEmitter.h"

// Jolts the main camera's eye and target together, in every frame. No jolt is taken back. It has no particles.
class GcCameraShakeEmitter final : public GcEmitter {
public:
    static constexpr GsEmitterKind kKind{.type = eParticleType{52}, .recordSize = 16, .reservation = 1};
    using Particle = ScParticle;

    static void RegisterScriptClass();
    static ScAutoRefPtr<GcCameraShakeEmitter> Create() { return Launch<GcCameraShakeEmitter>(); }

    // A jolt is at most magnitude × scale along each axis, and dies away over the last second.
    void MakeCameraShake(float magnitude, float scale, float duration);
    void StopCameraShake() { mShaking = false; }

private:
    void Advance() override;

    float mTimeLeft = 0;
    float mScale = 0;
    float mMagnitude = 0;
    bool mShaking = false;
};
