/*
 * Creates projectiles and takes their settings from outside; the frame's work acts on these later.
 * The emitters and the ribbon are held by reference, and setting an emitter only swaps the one
 * held: Cleanup kills just those that it finds at the end.
 */
#include "game/effects/projectiles/GfProjectile.h"

#include "engine/render/drawables/SfDrawableMaterial.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "game/characters/GfCharacter.h"
#include "game/effects/emitters/GfCGlowEmitter.h"
#include "game/effects/emitters/GfFireEmitter.h"
#include "game/effects/emitters/GfSparkleEmitter.h"
#include "game/effects/trails/GfMotionBlur.h"

GcProjectile::GcProjectile(float lifetime, SeModelBatchHandle modelBatch, GeProjectileFlags flags, GcFireEmitter* fire,
                           GcSparkleEmitter* sparkle, GcCGlowEmitter* glow)
    : mModelBatch(modelBatch),
      mFlags(flags),
      mFireEmitter(fire),
      mSparkleEmitter(sparkle),
      mGlowEmitter(glow),
      mLifetime(lifetime) {
    // The list's reference keeps the projectile alive until it is removed, even if its creator
    // lets go of it.
    sProjectileList.emplace_back(this);
}

// Defined here because the header only declares the emitter and ribbon types, which must be
// complete to release them.
GcProjectile::~GcProjectile() = default;

SeModelBatchHandle GcProjectile::InitProjectileObject(std::string_view model, std::string_view texture) {
    return ScGraphicsDriver::mDefaultContext->InitModelBatch(model, texture);
}

void GcProjectile::SetFlags(GeProjectileFlags flags) {
    const bool removing = mFlags.Has(GeProjectileFlag::kRemovalRequested);
    mFlags = flags;
    // A kill during the walk is recorded only in this flag, so losing it would leave the
    // projectile in flight.
    if (removing) mFlags.Set(GeProjectileFlag::kRemovalRequested);
}

void GcProjectile::SetFireEmitter(GcFireEmitter* emitter) { mFireEmitter = emitter; }
void GcProjectile::SetSparkleEmitter(GcSparkleEmitter* emitter) { mSparkleEmitter = emitter; }
void GcProjectile::SetGlowEmitter(GcCGlowEmitter* emitter) { mGlowEmitter = emitter; }

void GcProjectile::CreateMotionBlur(std::string_view material) {
    mMotionBlur = SrNew<GcMotionBlur>(ScDrawableMaterial::Create(material), 0);
}

void GcProjectile::SetDestinationTarget(GcCharacter* target, ScIdentifier bone, float strength, float vertical) {
    mTarget = target;
    mTargetBone = bone;
    mHomingStrength = strength;
    mHomingVertical = vertical;
}
