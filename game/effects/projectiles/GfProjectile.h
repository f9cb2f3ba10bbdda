// Script-driven projectiles: a batched model that moves, homes, tests for hits and carries effects along.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/foundation/core/SfFlags.h"
#include "engine/foundation/math/SfFastMatrix.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/script/SfOSIVariant.h"
#include "game/characters/GfCharacterLink.h"
#include "game/effects/projectiles/GfProjectileChannel.h"

class GcCGlowEmitter;
class GcFireEmitter;
class GcMotionBlur;
class GcSparkleEmitter;

enum class GeProjectileFlag : std::uint32_t {
    kTestsCollisions = 0x1,  // every collision interval, with event 38 for a hit
    kReportsExpiry = 0x8,    // event 39 when the lifetime is over
    kFollowsFloor = 0x10,    // at the height of the floor under the target
    kSnapsToTarget = 0x20,   // sits on the target, or on its bone, and does not move by itself
    kHitsEveryone = 0x40,    // tests every character, and reports no block flags
    kFacesCamera = 0x80,     // the model is drawn turned to the camera
    kSameSizeOnScreen = 0x100,
    kDodgedByHopping = 0x200,  // a computer fighter hops over it
    kDodgedBySidestep = 0x400,
    kPreTranslationFacesCamera = 0x800,  // x to the camera's right, y up, z towards the camera
    kFacesWithTarget = 0x1000,           // the post-rotation about y follows the target's yaw
    kRemovalRequested = 0x80000000,      // killed while the list was being walked
};
using GeProjectileFlags = ScFlags<GeProjectileFlag>;

class GcProjectile final : public SxReferenceCountable {
public:
    using Vector = GsProjectileChannel<ScVector>;
    using Scalar = GsProjectileChannel<float>;

    static constexpr std::uint32_t kNoLight = ~0u;  // -1 to scripts
    static constexpr float kStaleDestinationRate = -999999;

    // Joins the list of live projectiles. An emitter may be null.
    GcProjectile(float lifetime, SeModelBatchHandle modelBatch, GeProjectileFlags flags, GcFireEmitter* fire,
                 GcSparkleEmitter* sparkle, GcCGlowEmitter* glow);
    ~GcProjectile() override;

    static void RegisterScriptClass();

    // An empty name is none.
    static SeModelBatchHandle InitProjectileObject(std::string_view model, std::string_view texture);

    // The whole frame's work for all live projectiles, and their drawing. The time is the game's clock.
    static void ProcessAll(float time, float deltaTime);
    static void RenderAll();
    // Cleans every projectile up and empties the list, even from inside a walk over it.
    static void KillAll();

    // The nearest projectile, closer than 10000, that the owner fired and that a computer fighter may dodge. The
    // owner is the first element of the projectile's script value, which is then an array.
    static GcProjectile* LookForClosest(const GcCharacter* owner, const ScPoint3d& point);

    // Removes it from the list, now or, during a walk, when the walk comes to it.
    void Kill();
    // Whether it is still in the list.
    bool IsInFlight() const;

    // Keeps the removal that a kill requested.
    void SetFlags(GeProjectileFlags flags);
    GeProjectileFlags GetFlags() const { return mFlags; }

    void SetFireEmitter(GcFireEmitter* emitter);
    void SetSparkleEmitter(GcSparkleEmitter* emitter);
    void SetGlowEmitter(GcCGlowEmitter* emitter);
    void AttachLight(std::uint32_t light) { mLight = light; }
    // Replaces the ribbon with an empty one in that material.
    void CreateMotionBlur(std::string_view material);

    // The rate lasts until the next processing step. Destinations that are set after it move at a rate of
    // kStaleDestinationRate, unless a new time is set.
    void SetTimeToDestinationState(float seconds) { mDestinationRate = 1 / seconds; }
    template <class T>
    void SetDestination(GsProjectileChannel<T>& channel, const T& destination) const {
        channel.SetDestination(destination, mDestinationRate);
    }

    // Null clears the target.
    void SetDestinationTarget(GcCharacter* target, ScIdentifier bone, float strength, float vertical);

    // Flag kSameSizeOnScreen scales the model by the factor times its distance from the camera.
    void SetSameScaleFactor(float factor) { mSameScaleFactor = factor; }

    // The world position follows at once.
    void SetCurrentPostTranslation(const ScPoint3d& position) {
        mPostTranslation.SetCurrent(position);
        mWorldPosition = position;
    }

    const ScPoint3d& GetWorldPosition() const { return mWorldPosition; }
    GcMotionBlur* GetMotionBlur() const { return mMotionBlur.Get(); }

    // The script's own value.
    ScOSIOwnedVariant mVar;

    // Angles are in radians, colours and alpha on the scale 0 to 255. Rotation velocities are in radians a second.
    Vector mPreRotation;
    Vector mPostRotation;
    Vector mPreTranslation;
    Vector mPostTranslation;
    Vector mPreRotationVelocity;
    Vector mPostRotationVelocity;
    Vector mPreTranslationVelocity;
    Vector mPostTranslationVelocity;
    Vector mColor{.value = {255, 255, 255}};
    Scalar mAlpha;
    Vector mScale{.value = kOnePoint3d};
    Vector mTurbulence;  // strength, scale, frequency
    Vector mBlurPoint1;  // the ribbon's edges, in the projectile's own space
    Vector mBlurPoint2{.value = {100, 0, 0}};
    Scalar mBlurDuration;  // seconds of ribbon
    Vector mFireOffset1;   // the ends of the fire's segment, in the projectile's own space
    Vector mFireOffset2;

    float mCollisionRadius = 100;
    float mCollisionInterval = 999999;   // seconds
    float mCollisionCountdown = 999999;  // to the next test
    bool mMotionBlurEnabled = false;     // whether the ribbon is fed and its settings change

private:
    using List = ScHeapVector<ScAutoRefPtr<GcProjectile>>;

    static constexpr float kNearestDodgeable = 10000;

    // GfProjectileMotion.cpp: one frame. False when its lifetime is over.
    bool Process(float deltaTime);
    void Integrate(float deltaTime);
    void MoveAlongPath(float deltaTime);
    void Home(const GcCharacter& target, float deltaTime);
    void FollowTarget(const GcCharacter& target);
    void Clamp();
    ScFastMatrix BuildTransform() const;
    void Shake();
    void TestCollisions(float deltaTime);
    void MoveAttachments(const ScFastMatrix& transform, float deltaTime);

    // GfProjectileList.cpp.
    void Render();
    ScVector GetDrawnPreTranslation() const;
    void Cleanup();
    static void Remove(GcProjectile& projectile);
    bool IsThreatFrom(const GcCharacter* owner) const;

    static inline List sProjectileList;  // every live projectile, by age; it holds each
    static inline bool sCurrentlyProcessingProjectiles = false;

    SeModelBatchHandle mModelBatch;
    GeProjectileFlags mFlags;
    float mDestinationRate = kStaleDestinationRate;  // a second

    ScAutoRefPtr<GcFireEmitter> mFireEmitter;
    ScAutoRefPtr<GcSparkleEmitter> mSparkleEmitter;
    ScAutoRefPtr<GcCGlowEmitter> mGlowEmitter;
    ScAutoRefPtr<GcMotionBlur> mMotionBlur;  // kept until the projectile is freed
    std::uint32_t mLight = kNoLight;

    GcCharacterLink mTarget;  // reads null once the character is removed
    ScIdentifier mTargetBone;
    float mHomingStrength = 0;  // how fast it turns towards the target, across
    float mHomingVertical = 0;  // and up or down

    float mAge = 0;  // seconds
    float mLifetime = 0;
    ScPoint3d mWorldPosition;
    ScVector mTurbulenceOffset;  // of this frame alone
    ScVector mScreenScale;       // in place of the scale, with kSameSizeOnScreen
    float mSameScaleFactor = 0;
};
