/*
 * Keeps one matrix in step with a linked character and puts points through it. Placing a point
 * refreshes the matrix first, so the result fits the character's present pose. Once the link is
 * empty the refresh does nothing, and the last matrix goes on serving.
 */
#include "game/effects/emitters/GfEmitterAnchor.h"

#include "game/characters/GfBoneTable.h"
#include "game/characters/GfCharacter.h"

namespace {

const ScFastMatrix* FindHoldPoint(const GcCharacter* holder) {
    return holder ? holder->GetBoneMatrix(holder->GetBoneIndex(GrBoneIdentifier(GeBone::kHoldPoint))) : nullptr;
}

}  // namespace

// FindBone reads mCharacter, so that member must stay declared before mBoneIndex.
GcEmitterAnchor::GcEmitterAnchor(GcCharacter* character, ScIdentifier bone)
    : mCharacter(character), mAttached(character != nullptr), mBoneIndex(FindBone(bone)) {
    Follow(mBoneIndex);
}

void GcEmitterAnchor::SetMatrix(const ScFastMatrix& matrix) {
    // An orphaned anchor still counts as attached, so this does not move it either.
    if (!mAttached) mMatrix = matrix;
}

ScPoint3d GcEmitterAnchor::PlaceCarried(const ScPoint3d& point) {
    const ScFastMatrix* hand = mCharacter && mBoneIndex == kNoBone ? FindHoldPoint(mCharacter->GetHolder()) : nullptr;
    if (!hand) return Place(point);
    // Stored, not just used, so that the point stays at the hand if the character is removed next.
    mMatrix = *hand;
    return mMatrix * point;
}

std::int32_t GcEmitterAnchor::FindBone(ScIdentifier bone) const {
    static_assert(kNoBone == GcCharacter::kNoBone);
    return mCharacter ? mCharacter->GetBoneIndex(bone) : kNoBone;
}

ScPoint3d GcEmitterAnchor::PlaceOnBone(const ScPoint3d& point, std::int32_t boneIndex) {
    Follow(boneIndex);
    return mMatrix * point;
}

void GcEmitterAnchor::Follow(std::int32_t boneIndex) {
    if (!mCharacter) return;
    if (const ScFastMatrix* bone = mCharacter->GetBoneMatrix(boneIndex)) {
        mMatrix = *bone;
    } else {
        mMatrix = {};
        mMatrix.SetTranslation(mCharacter->GetPosition());
    }
}
