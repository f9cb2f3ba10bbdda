#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/foundation/core/SfIdentifier.h"
#include "engine/foundation/core/SfReferenceCountable.h"
#include "engine/foundation/math/SfVector.h"
#include "engine/foundation/memory/SfAllocator.h"

class GcCharacter;
class ScByteReader;

// The details of a hit, which the script gets with the report.
class GcAttackCollisionInfo : public SxReferenceCountable {
public:
    ScPoint3d mContactPoint;  // midway between the two spheres' centres
    ScIdentifier mAttackerBoneID;
    ScIdentifier mAttackeeBoneID;
    std::uint8_t mAttackerMagic = 0;  // the script gives these their meaning; 0 for a blocked hit
    std::uint8_t mAttackeeMagic = 0;
};

// A sphere that hits while it is active, and can be hit at any time.
class GcAttackSphere {
public:
    // A projectile's: active, on no bone and without an owner.
    GcAttackSphere(const ScPoint3d& centre, float radius);
    // A character's, which starts inactive. Without the bone, the offset is from the character itself.
    GcAttackSphere(const ScPoint3d& offset, float radius, ScIdentifier bone, GcCharacter& owner);

    // Only for a character's.
    void Transform();

    // With this sphere attacking. A contact fills in the details.
    bool CollisionWith(const GcAttackSphere& other, GcAttackCollisionInfo& info) const;

    ScPoint3d mCentre;         // in the world
    float mRadius = 0;         // scaled as its bone is
    ScIdentifier mBoneID{0u};  // 0 for none
    bool mActive = false;

private:
    bool IsOnBone() const { return mBoneID != 0; }
    void ConvertOffset(bool toBoneAxes);
    ScPoint3d ComputeCentre() const;

    GcCharacter* mCharacter = nullptr;
    std::int32_t mBoneIndex = 0;
    float mBaseRadius = 0;
    ScPoint3d mOffset;
    bool mConverted = false;  // the offset is in the modelling tool's axes, as the bones that carry things are
};

// A character's spheres: those of its ".cdx" file, which a human's three body spheres precede.
class GcAttackSpheres : public SxReferenceCountable {
public:
    static constexpr std::size_t kNumBodySpheres = 3;

    // From the sphere block of that file. The owner outlives it.
    GcAttackSpheres(ScByteReader& block, GcCharacter& owner);

    std::span<const GcAttackSphere> GetSpheres() const { return mSpheres; }

    // Moves each sphere to its bone, or along with its owner or that one's holder.
    void Transform();

    // The active spheres of this set against all of the victim's.
    bool CollisionWith(const GcAttackSpheres& victim, GcAttackCollisionInfo& info) const;
    // One attacking sphere against all of this set.
    bool CollisionWith(const GcAttackSphere& attacker, GcAttackCollisionInfo& info) const;

    void Activate(ScIdentifier bone);
    void Deactivate(ScIdentifier bone);
    void ActivateAll();
    void DeactivateAll();  // and the owner forgets whom it has hit

private:
    void SetActive(ScIdentifier bone, bool active);
    void StackBodySpheres();

    GcCharacter& mCharacter;
    ScHeapVector<GcAttackSphere> mSpheres;
    bool mHasBodySpheres = false;
};
