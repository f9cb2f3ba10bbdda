/*
 * Places the spheres with which characters hit and are hit, and tests them against each other.
 * Each sphere keeps a fixed offset from its file, and Transform turns it into a centre in the
 * world. The tests use only those centres, so Transform has to run after a character has moved and
 * before it is tested. Tests between two sets first compare the models' bounds, then single
 * spheres, and stop at the first contact, which supplies the details.
 */
#include "game/combat/attacks/GfAttackSpheres.h"

#include <algorithm>
#include <optional>

#include "engine/foundation/core/SfByteReader.h"
#include "engine/render/drawables/SfDrawableModel.h"
#include "game/characters/GfBoneTable.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/GfCharacterAngles.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveList.h"
#include "game/shell/GfGame.h"

namespace {

constexpr std::size_t kSphereRecordSize = 20;
constexpr ScIdentifier kNoBoneID{0u};
constexpr float kBodySphereRadius = 45;

// A sphere round a character's main model, which saves testing those that are far apart.
struct Bounds {
    bool Misses(const ScPoint3d& otherCentre, float otherRadius) const {
        // Spheres that just touch count as apart: radii of 10 and 5 miss each other at a distance
        // of 15.
        return radius + otherRadius <= SrApproximateLength(centre - otherCentre);
    }

    ScPoint3d centre;
    float radius = 0;
};

std::optional<Bounds> GetBounds(const GcCharacter& character) {
    const auto& model = character.mModels[GcCharacter::kMainModelSlot];
    const StBoundingInfo* info = model ? model->GetBoundingInfo() : nullptr;
    // Without usable bounds there is no early way out, and the callers test sphere by sphere.
    if (!info || info->radius == 0) return std::nullopt;
    return Bounds{character.GetReferencePosition() + info->centre, info->radius};
}

}  // namespace

GcAttackSphere::GcAttackSphere(const ScPoint3d& centre, float radius)
    : mCentre(centre), mRadius(radius), mActive(true) {}

GcAttackSphere::GcAttackSphere(const ScPoint3d& offset, float radius, ScIdentifier bone, GcCharacter& owner)
    : mCentre(offset),
      mRadius(radius),
      mCharacter(&owner),
      mBoneIndex(owner.GetBoneIndex(bone)),
      mBaseRadius(radius),
      mOffset(offset) {
    // A bone the owner lacks leaves the id at 0, and the sphere then follows the owner as a whole.
    if (mBoneIndex != GcCharacter::kNoBone) mBoneID = bone;
    ConvertOffset(mBoneID == GrBoneIdentifier(GeBone::kMisc0) || mBoneID == GrBoneIdentifier(GeBone::kMisc1));
}

void GcAttackSphere::ConvertOffset(bool toBoneAxes) {
    // The flag keeps the offset from being turned again on every call.
    if (toBoneAxes == mConverted) return;
    SrPointXMatrix(mOffset, toBoneAxes ? GcGame::sRotateToMax : GcGame::sRotateToGame);
    mConverted = toBoneAxes;
}

void GcAttackSphere::Transform() {
    if (IsOnBone()) {
        // Scaling starts from the base radius, so it does not build up: 10 on a bone scaled by 1.5
        // gives 15 each time.
        mRadius = mBaseRadius * mCharacter->GetBoneScale(mBoneID).x;
    } else {
        // The offset changes axes when its owner is picked up, and changes back once nobody holds
        // it.
        ConvertOffset(mCharacter->GetHolder() != nullptr);
    }
    mCentre = ComputeCentre();
}

ScPoint3d GcAttackSphere::ComputeCentre() const {
    const GcCharacter* holder = mCharacter->GetHolder();
    if (holder && !mCharacter->HasFlag(GeCharacterFlag::kThug)) {
        return IsOnBone() ? mOffset : holder->GetHoldMatrix() * mOffset;
    }
    if (IsOnBone()) return mCharacter->mBoneMatrices[mBoneIndex] * mOffset;

    // Only the yaw turns the offset; pitch and roll have no effect on it here.
    return GrTurnByYaw(mOffset, GrFoldDegrees(mCharacter->GetOrientation())) + mCharacter->GetPosition();
}

bool GcAttackSphere::CollisionWith(const GcAttackSphere& other, GcAttackCollisionInfo& info) const {
    const float reach = mRadius + other.mRadius;
    // Squares are compared to save a root. With radii of 10 and 5, a distance of 14 touches, since
    // 196 is below 225, and 15 does not.
    const bool touches = (mCentre - other.mCentre).LengthSquared() < reach * reach;
    if (!touches) return false;

    info.mAttackerBoneID = mBoneID;
    info.mAttackeeBoneID = other.mBoneID;
    info.mContactPoint = (mCentre + other.mCentre) / 2;
    // A projectile's sphere has no character, hence the test.
    if (mCharacter && mCharacter->GetCurrentMove().minimumDistance != 0) mCharacter->mKeepMinimumDistance = true;
    return true;
}

GcAttackSpheres::GcAttackSpheres(ScByteReader& block, GcCharacter& owner)
    : mCharacter(owner), mHasBodySpheres(owner.mIsHuman && std::string_view(owner.mName) != kBossName) {
    const std::uint32_t count = block.U32();
    mSpheres = block.Array(count, kSphereRecordSize, [&](ScByteReader& record) {
        // Radius and bone are read into variables first, because the order in which arguments are
        // evaluated is not fixed.
        const float radius = record.F32();
        const ScIdentifier bone(record.U32());
        return GcAttackSphere(SrReadVector(record), radius, bone, owner);
    });
    if (mHasBodySpheres) {
        // The body spheres go in front, as StackBodySpheres finds them by the first indices.
        mSpheres.insert(mSpheres.begin(), kNumBodySpheres, {kZeroPoint3d, kBodySphereRadius, kNoBoneID, owner});
    }
}

void GcAttackSpheres::Transform() {
    for (GcAttackSphere& sphere : mSpheres) sphere.Transform();
    // This must follow the loop, which has just put the body spheres at their owner's position.
    // They stay there if it has no cylinder.
    if (mHasBodySpheres) StackBodySpheres();
}

// At three quarters, a half and a quarter of the cylinder's height.
void GcAttackSpheres::StackBodySpheres() {
    const GcBoundingCylinder* body = mCharacter.mCollisionPhysics->mCylinder.Get();
    if (!body) return;

    const float half = (body->mTop - body->mBottom) / 2;
    const float middle = body->mBottom + half;
    // A body from 0 to 180 gets its spheres at 135, 90 and 45.
    const float heights[kNumBodySpheres] = {middle + half / 2, middle, body->mBottom + half / 2};
    for (std::size_t i = 0; i < kNumBodySpheres; ++i) {
        mSpheres[i].mCentre = {body->mCentre.x, heights[i], body->mCentre.z};
    }
}

bool GcAttackSpheres::CollisionWith(const GcAttackSpheres& victim, GcAttackCollisionInfo& info) const {
    const std::optional<Bounds> mine = GetBounds(mCharacter);
    const std::optional<Bounds> theirs = GetBounds(victim.mCharacter);
    if (mine && theirs && theirs->Misses(mine->centre, mine->radius)) return false;

    return std::ranges::any_of(mSpheres, [&](const GcAttackSphere& sphere) {
        // Only the attacking sphere has to be active. One that is clear of the victim's bounds is
        // skipped without testing it against each of the victim's.
        if (!sphere.mActive || (theirs && theirs->Misses(sphere.mCentre, sphere.mRadius))) return false;
        return victim.CollisionWith(sphere, info);
    });
}

bool GcAttackSpheres::CollisionWith(const GcAttackSphere& attacker, GcAttackCollisionInfo& info) const {
    return std::ranges::any_of(mSpheres,
                               [&](const GcAttackSphere& sphere) { return attacker.CollisionWith(sphere, info); });
}

void GcAttackSpheres::SetActive(ScIdentifier bone, bool active) {
    for (GcAttackSphere& sphere : mSpheres) {
        // Several spheres may share a bone. An id of 0 reaches all that are on none, the body
        // spheres included.
        if (sphere.mBoneID == bone) sphere.mActive = active;
    }
}

void GcAttackSpheres::Activate(ScIdentifier bone) { SetActive(bone, true); }

void GcAttackSpheres::Deactivate(ScIdentifier bone) { SetActive(bone, false); }

void GcAttackSpheres::ActivateAll() {
    for (GcAttackSphere& sphere : mSpheres) sphere.mActive = true;
}

void GcAttackSpheres::DeactivateAll() {
    for (GcAttackSphere& sphere : mSpheres) sphere.mActive = false;
    // Switching off single bones leaves the list of victims as it is, so one move cannot hit the
    // same victim again that way.
    mCharacter.mCollisionPhysics->NewAnim();
}
