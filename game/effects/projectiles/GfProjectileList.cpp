// The list of live projectiles: its walks, drawing and removal.
#include <algorithm>
#include <utility>

#include "engine/render/driver/SfGraphicsDriver.h"
#include "engine/script/SfOSIArray.h"
#include "game/characters/GfCharacter.h"
#include "game/effects/emitters/GfCGlowEmitter.h"
#include "game/effects/emitters/GfFireEmitter.h"
#include "game/effects/emitters/GfSparkleEmitter.h"
#include "game/effects/projectiles/GfProjectile.h"
#include "game/effects/trails/GfMotionBlur.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/presentation/lights/GfLightDirector.h"
#include "game/shell/GfGame.h"

using enum GeProjectileFlag;

// The script may create, kill or change projectiles from inside Process. A new one is reached in the same walk, and
// one that is killed goes when the walk comes to it.
void GcProjectile::ProcessAll(float, float deltaTime) {
    sCurrentlyProcessingProjectiles = true;
    for (std::size_t position = 0; position < sProjectileList.size();) {
        const ScAutoRefPtr<GcProjectile> projectile = sProjectileList[position];
        const auto isRemoved = [&] { return projectile->mFlags.Has(kRemovalRequested); };
        if (isRemoved() || !projectile->Process(deltaTime) || isRemoved()) {
            Remove(*projectile);  // the next one moves up into this position
        } else {
            ++position;
        }
    }
    sCurrentlyProcessingProjectiles = false;
}

void GcProjectile::Kill() {
    if (sCurrentlyProcessingProjectiles) {
        mFlags.Set(kRemovalRequested);
        return;
    }
    const ScAutoRefPtr<GcProjectile> self(this);  // the list may hold the last reference
    Remove(*this);
}

bool GcProjectile::IsInFlight() const {
    return std::ranges::any_of(sProjectileList, [&](const auto& projectile) { return projectile.Get() == this; });
}

void GcProjectile::KillAll() {
    for (const ScAutoRefPtr<GcProjectile>& projectile : List(sProjectileList)) projectile->Cleanup();
    sProjectileList.clear();
}

void GcProjectile::Remove(GcProjectile& projectile) {
    projectile.Cleanup();
    const auto found = std::ranges::find(sProjectileList, &projectile);
    if (found != sProjectileList.end()) sProjectileList.erase(found);
}

// What the projectile lends to others goes now. Its ribbon goes only with the projectile itself.
void GcProjectile::Cleanup() {
    if (const auto fire = std::exchange(mFireEmitter, nullptr)) fire->kill();
    if (const auto glow = std::exchange(mGlowEmitter, nullptr)) glow->kill();
    if (const auto sparkle = std::exchange(mSparkleEmitter, nullptr)) {
        if (sparkle->GetKillWhenDone()) {
            sparkle->StopSparkle();  // its sparks die out, and then it goes
        } else {
            sparkle->kill();
        }
    }
    if (mLight != kNoLight) GcLightDirector::RemoveLight(std::exchange(mLight, kNoLight));
    mVar.Reset();
}

void GcProjectile::RenderAll() {
    for (const auto& projectile : sProjectileList) projectile->Render();
    for (const auto& projectile : sProjectileList) {
        if (GcMotionBlur* ribbon = projectile->GetMotionBlur(); ribbon && ribbon->mVisible) ribbon->Draw();
    }
}

// Leaves blending off and depth writes on.
void GcProjectile::Render() {
    ScDrawableContextGCN& context = *ScGraphicsDriver::mDefaultContext;
    context.SetSeeThrough(true);
    context.StartModelBatch(mModelBatch);
    context.mBillboardModels = mFlags.Has(kFacesCamera);

    Clamp();
    const StModelPlacement placement{
        .scale = mFlags.Has(kSameSizeOnScreen) ? mScreenScale : mScale.value,
        .localRotation = mPreRotation.value,
        .localOffset = GetDrawnPreTranslation(),
        .rotation = mPostRotation.value,
        .position = mPostTranslation.value + mTurbulenceOffset,
    };
    const ScVector& color = mColor.value;
    context.AddModel(placement, {color.x, color.y, color.z, mAlpha.value});

    context.mBillboardModels = false;
    context.SetSeeThrough(false);
}

// With kPreTranslationFacesCamera, x runs to the camera's right, y straight up and z towards the camera.
ScVector GcProjectile::GetDrawnPreTranslation() const {
    const ScVector& offset = mPreTranslation.value;
    if (!mFlags.Has(kPreTranslationFacesCamera)) return offset;

    const GcFighterCamera& camera = *GcGame::sMainCamera;
    const ScVector towardsCamera = (camera.GetCameraPosition() - camera.GetTargetPosition()).Normalized();
    const ScVector right = SrCrossProduct(kYAxis, towardsCamera).Normalized();
    return right * offset.x + kYAxis * offset.y + towardsCamera * offset.z;
}

GcProjectile* GcProjectile::LookForClosest(const GcCharacter* owner, const ScPoint3d& point) {
    const bool walking = std::exchange(sCurrentlyProcessingProjectiles, true);
    GcProjectile* best = nullptr;
    float bestDistance = kNearestDodgeable;
    for (const auto& projectile : sProjectileList) {
        if (!projectile->IsThreatFrom(owner)) continue;
        const float distance = (projectile->mWorldPosition - point).Length();
        if (distance < bestDistance) {
            best = projectile.Get();
            bestDistance = distance;
        }
    }
    sCurrentlyProcessingProjectiles = walking;
    return best;
}

bool GcProjectile::IsThreatFrom(const GcCharacter* owner) const {
    const ScOSIArray* value = mVar->As<ScOSIArray>();
    const bool isOwners = owner && value && !value->empty() && value->front().As<GcCharacter>() == owner;
    return isOwners && mFlags.HasAny(GeProjectileFlags(kDodgedByHopping, kDodgedBySidestep));
}
