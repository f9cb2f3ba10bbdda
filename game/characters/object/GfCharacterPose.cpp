// From the animation to bones in the world.
#include <algorithm>

#include "engine/render/drawables/SfModelHierarchy.h"
#include "game/characters/GfBoneTable.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/GfCharacterAngles.h"
#include "game/characters/animation/GfFighterGepetto.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/moves/GfMoveInterpreter.h"

namespace {

// Stands the model up and turns it to its yaw.
ScFastMatrix GetUprightMatrix(const GcMoveInterpreter& mover) {
    return ScFastMatrix::RotationY(mover.GetOrientation() * kDegreesToRadians) * ScFastMatrix::RotationX(kUprightAngle);
}

// And takes it to the mover.
ScFastMatrix GetStandingMatrix(const GcMoveInterpreter& mover) {
    ScFastMatrix matrix = GetUprightMatrix(mover);
    // Comes after the rotations, so the position itself is not turned.
    matrix.Translate(mover.GetPosition());
    return matrix;
}

// With nothing to play, the bones are neutral. What they hold from the last frame is in another space.
void PlayAnimation(GcFighterGepetto* player, std::span<ScFastMatrix> bones, float deltaTime) {
    if (!player || !player->HasLoadedAnimation()) std::ranges::fill(bones, ScFastMatrix());
    // A paused player still writes its pose, but with no time passing, because the bones are
    // rebuilt in each frame.
    if (player) player->PlayBackAnimation(bones, player->IsPlaying() ? deltaTime : 0);
}

void ApplyInverseBindMatrices(const ScModelHierarchy& hierarchy, std::span<ScFastMatrix> bones) {
    // Works in place: the bones are both an input and the result.
    ScFastMatrix::MultiplyTwoLists(bones, hierarchy.GetInverseBoneMatrices(), bones);
}

}  // namespace

// Leaves the bones in the mover's space, as PoseBones does, but by placing only the root before
// the parents are multiplied in, which carries the placement down to the others.
void GcCharacter::TakeFirstPose() {
    const ScModelHierarchy* hierarchy = GetHierarchy();
    if (!hierarchy) return;

    const std::span<ScFastMatrix> bones = GetBones();
    PlayAnimation(mGepetto.Get(), bones, 0);
    ApplyInverseBindMatrices(*hierarchy, bones);
    ScFastMatrix& root = bones[ScModelHierarchy::kRootBone];
    root = GetStandingMatrix(*mMoveInterpreter) * root;
    hierarchy->RecurseConcatinateParentsToChildren(bones);
}

// Needs a hierarchy; Process returns before posing when there is none.
void GcCharacter::PoseBones(float deltaTime, std::optional<float> chainTime) {
    const ScModelHierarchy& hierarchy = *GetHierarchy();
    const std::span<ScFastMatrix> bones = GetBones();

    PlayAnimation(mGepetto.Get(), bones, deltaTime);
    for (const auto& [bone, scale] : mBoneScales) {
        const std::int32_t index = GetBoneIndex(bone);
        // Done while the matrices are still relative to their parents, so the bones below inherit
        // the scale. Names that the model lacks are skipped.
        if (index != kNoBone) bones[index] = ScFastMatrix::Scaling(scale) * bones[index];
    }
    if (chainTime && !GcCharacterDirector::IsCrowded()) ProcessChainMatrix(*chainTime);

    ApplyInverseBindMatrices(hierarchy, bones);
    // This is the one moment when the matrix is complete but still relative to its parent.
    // DoCharacterHeadTracking multiplies it onto the turned parent later, so saving it after the
    // next line would apply the parents twice.
    for (HeadTrackedBone& tracked : mHeadTrackedBones) tracked.relativeToParent = mBoneMatrices[tracked.bone];
    hierarchy.RecurseConcatinateParentsToChildren(bones);

    const ScFastMatrix placement = PlaceBody();
    for (ScFastMatrix& bone : bones) bone = placement * bone;
}

// What is held goes into the hand, except a thug, which takes over its holder's position and
// heading and is then placed like a character on its own feet.
ScFastMatrix GcCharacter::PlaceBody() {
    if (mHolder) {
        if (!HasFlag(GeCharacterFlag::kThug)) return PlaceInHand({});
        // The raw setter leaves the bones alone, as they have not been placed yet.
        SetLocalPositionRaw(mHolder->mMoveInterpreter->GetPosition());
        SetOrientation(mHolder->GetOrientation());
    }

    // The pivot has the other sign than a rigid model's.
    return PlaceAtMover(GetUprightMatrix(*mMoveInterpreter), -GetSpinCentre());
}

// Tells how far the pelvis will move over the floor, as the difference between where it is now and
// where the player's pose would put it. It overwrites the pelvis matrix in doing so, and the other
// bones are not brought along.
ScVector GcCharacter::PredictRootMotion() {
    const std::int32_t pelvis = GetBoneIndex(GrBoneIdentifier(GeBone::kPelvis));
    if (pelvis == kNoBone || !mGepetto || !mGepetto->HasLoadedAnimation()) return kZeroVector;

    ScFastMatrix& bone = mBoneMatrices[pelvis];
    // Must be a copy taken now, since the same matrix is written below.
    const ScPoint3d before = bone.GetTranslation();
    mGepetto->PlayBackBone(GetBones(), pelvis);
    bone = GetStandingMatrix(*mMoveInterpreter) * bone;
    return (bone.GetTranslation() - before).Horizontal();
}
