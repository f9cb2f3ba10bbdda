/*
 * Moves the main camera by a new random offset in each frame while a shake lasts. MakeCameraShake
 * sets the strength and the time, replacing any shake under way, and Advance counts down and
 * applies the offset.
 */
#include "game/effects/emitters/GfCameraShakeEmitter.h"

#include <algorithm>

#include "game/effects/emitters/GfEmitterScript.h"
#include "game/effects/emitters/GfParticleMath.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfGame.h"

void GcCameraShakeEmitter::RegisterScriptClass() {
    GrEmitterClass<GcCameraShakeEmitter>("GcCameraShakeEmitter")
        .Function<&Create>("Create")
        .Function<&GcCameraShakeEmitter::MakeCameraShake>("MakeCameraShake")
        .Function<&GcCameraShakeEmitter::StopCameraShake>("StopCameraShake");
}

void GcCameraShakeEmitter::MakeCameraShake(float magnitude, float scale, float duration) {
    mMagnitude = magnitude;
    mScale = scale;
    mTimeLeft = duration;
    mShaking = true;
}

void GcCameraShakeEmitter::Advance() {
    mTimeLeft -= mDeltaTime;
    if (mTimeLeft < 0) mShaking = false;
    if (!mShaking) return;

    // With 0.25 seconds left, a jolt has a quarter of its strength. The return above keeps this
    // factor from being negative.
    const ScVector offset = GrRandomZYX() * mMagnitude * (mScale * std::min(1.0f, mTimeLeft));
    GcLookatCamera& camera = *GcGame::sMainCamera;
    camera.SetCameraPosition(camera.GetCameraPosition() + offset);
    // The same offset for both keeps the direction of view unchanged.
    camera.SetTargetPosition(camera.GetTargetPosition() + offset);
}
