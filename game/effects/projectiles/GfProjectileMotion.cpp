// A projectile's frame: its age, its state, its path, its hits and the effects that it carries.
#include <algorithm>

#include "engine/foundation/math/SfAngle.h"
#include "engine/particles/SlParticleForces.h"
#include "engine/script/SfOSIArray.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/effects/emitters/GfCGlowEmitter.h"
#include "game/effects/emitters/GfFireEmitter.h"
#include "game/effects/emitters/GfSparkleEmitter.h"
#include "game/effects/projectiles/GfProjectile.h"
#include "game/effects/trails/GfMotionBlur.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/presentation/lights/GfLightDirector.h"
#include "game/shell/GfEvents.h"
#include "game/shell/GfGame.h"

using enum GeProjectileFlag;

namespace {

// Colours and alpha may go this far below black, which darkens a model's own colours.
constexpr float kDarkest = -128;
constexpr float kBrightest = 255;

ScVector ClampColor(const ScVector& color) {
    const auto clamp = [](float channel) { return std::min(std::max(channel, kDarkest), kBrightest); };
    return {clamp(color.x), clamp(color.y), clamp(color.z)};
}

ScVector WrapAngles(const ScVector& angles) {
    return {SrWrapRadians(angles.x), SrWrapRadians(angles.y), SrWrapRadians(angles.z)};
}

// The direction of a vector, or none for one that has no length.
ScVector DirectionOf(const ScVector& vector) {
    const float length = vector.Length();
    return length > 0 ? vector / length : kZeroVector;
}

}  // namespace

bool GcProjectile::Process(float deltaTime) {
    mAge += deltaTime;
    if (mAge > mLifetime) {
        if (mFlags.Has(kReportsExpiry)) GrSendEvent(GeEvent::kProjectileExpired, mVar);
        return false;
    }
    mDestinationRate = kStaleDestinationRate;
    Integrate(deltaTime);
    MoveAlongPath(deltaTime);
    if (const GcCharacter* target = mTarget) FollowTarget(*target);
    Clamp();

    ScFastMatrix transform = BuildTransform();
    mWorldPosition = transform.GetTranslation();
    Shake();
    transform.Translate(mTurbulenceOffset);

    TestCollisions(deltaTime);
    MoveAttachments(transform, deltaTime);
    if (mFlags.Has(kSameSizeOnScreen)) {
        const float distance = SrDistanceBetweenPoints(mWorldPosition, GcGame::sMainCamera->GetCameraPosition());
        mScreenScale = mScale.value * (mSameScaleFactor * distance);
    }
    return true;
}

// The post-translation moves with the path.
void GcProjectile::Integrate(float deltaTime) {
    mPreRotation.value += mPreRotationVelocity.value * deltaTime;
    mPostRotation.value += mPostRotationVelocity.value * deltaTime;
    mPreTranslation.value += mPreTranslationVelocity.value * deltaTime;
    for (Vector* channel : {&mPreRotation, &mPostRotation, &mPreTranslation, &mPreRotationVelocity,
                            &mPostRotationVelocity, &mPreTranslationVelocity, &mColor}) {
        channel->Advance(deltaTime);
    }
    mAlpha.Advance(deltaTime);
    for (Vector* channel : {&mScale, &mTurbulence, &mFireOffset1, &mFireOffset2}) channel->Advance(deltaTime);
    if (mMotionBlurEnabled) {
        mBlurPoint1.Advance(deltaTime);
        mBlurPoint2.Advance(deltaTime);
        mBlurDuration.Advance(deltaTime);
    }
}

void GcProjectile::MoveAlongPath(float deltaTime) {
    const GcCharacter* target = mTarget;
    if (target && mFlags.Has(kSnapsToTarget)) {
        mPostTranslation.value = mTargetBone ? target->GetBonePosition(mTargetBone) : target->GetPosition();
        return;
    }
    if (target) {
        Home(*target, deltaTime);
        return;
    }
    mPostTranslation.value += mPostTranslationVelocity.value * deltaTime;
    mPostTranslation.Advance(deltaTime);
    mPostTranslationVelocity.Advance(deltaTime);
}

// Turns the velocity towards the target without changing its speed. Where it has no direction to turn to, on the
// target itself or with the steering cancelling the velocity out, it keeps its course.
void GcProjectile::Home(const GcCharacter& target, float deltaTime) {
    ScVector& velocity = mPostTranslationVelocity.value;
    const float speed = velocity.LengthSquared() > 0 ? velocity.Length() : 0;
    const ScVector toTarget = DirectionOf(target.GetPosition() - mPostTranslation.value);
    const ScVector steered =
        velocity + ScVector(toTarget.x * mHomingStrength, toTarget.y * mHomingVertical, toTarget.z * mHomingStrength);
    if (steered.LengthSquared() > 0) velocity = DirectionOf(steered) * speed;

    mPostTranslation.value += velocity * deltaTime;
    mPostTranslationVelocity.Advance(deltaTime);
}

void GcProjectile::FollowTarget(const GcCharacter& target) {
    if (mFlags.Has(kFacesWithTarget)) mPostRotation.value.y = target.GetOrientation() * kDegreesToRadians;
    ScVector& position = mPostTranslation.value;
    if (mFlags.Has(kFollowsFloor)) position.y = target.GetFloorUnderCharacter(position.y);
}

void GcProjectile::Clamp() {
    mTurbulence.value.x = std::max(mTurbulence.value.x, 0.0f);
    mColor.value = ClampColor(mColor.value);
    mAlpha.value = std::min(std::max(mAlpha.value, kDarkest), kBrightest);
    mPreRotation.value = WrapAngles(mPreRotation.value);
    mPostRotation.value = WrapAngles(mPostRotation.value);
}

// The scale, then the pre-rotation and pre-translation, then the post-rotation and post-translation. Each rotation
// turns about z, then y, then x.
ScFastMatrix GcProjectile::BuildTransform() const {
    ScFastMatrix transform = ScFastMatrix::Scaling(mScale.value);
    transform = ScFastMatrix::RotationXYZ(mPreRotation.value) * transform;
    transform.Translate(mPreTranslation.value);
    transform = ScFastMatrix::RotationXYZ(mPostRotation.value) * transform;
    transform.Translate(mPostTranslation.value);
    return transform;
}

// Displaces it about its path, never away from it: the offset is this frame's alone. Scripts give the turbulence as
// strength, scale and frequency, and the force takes the last two the other way round.
void GcProjectile::Shake() {
    const ScVector& turbulence = mTurbulence.value;
    mTurbulenceOffset = turbulence.x == 0 ? kZeroVector
                                          : ScParticleForces::GetTurbulenceForce(mAge, turbulence.x, turbulence.y,
                                                                                 turbulence.z, mWorldPosition);
    mWorldPosition += mTurbulenceOffset;
}

// One test a frame at most, however long the frame.
void GcProjectile::TestCollisions(float deltaTime) {
    mCollisionCountdown -= deltaTime;
    if (mCollisionCountdown > 0) return;
    mCollisionCountdown += mCollisionInterval;
    if (!mFlags.Has(kTestsCollisions)) return;

    const bool everyone = mFlags.Has(kHitsEveryone);
    const auto blocks = SrNew<ScOSIArray>();
    const auto hits = GcCharacterDirector::ProjectileCollision(mWorldPosition, mCollisionRadius, everyone,
                                                               everyone ? nullptr : blocks.Get());
    if (!hits->empty()) GrSendEvent(GeEvent::kProjectileHit, mVar, hits, blocks);
}

void GcProjectile::MoveAttachments(const ScFastMatrix& transform, float deltaTime) {
    if (mFireEmitter) mFireEmitter->SetPosition(transform * mFireOffset1.value, transform * mFireOffset2.value);
    if (mSparkleEmitter) mSparkleEmitter->SetPosition(mWorldPosition);
    if (mGlowEmitter) mGlowEmitter->SetCurrentMatrix(transform);
    if (mLight != kNoLight) GcLightDirector::SetPosDir(mLight, mWorldPosition);
    if (mMotionBlurEnabled && mMotionBlur) {
        GcMotionBlur& ribbon = *mMotionBlur;
        ribbon.mDuration = mBlurDuration.value;
        ribbon.AddSample(transform * mBlurPoint1.value, transform * mBlurPoint2.value, deltaTime);
        if (!ribbon.mVisible) ribbon.Trim();  // drawing trims a visible one
    }
}
