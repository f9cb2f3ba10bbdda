// A character's ribbons: those on its bones, and the one that follows it as a whole.
#include <algorithm>

#include "engine/foundation/core/SfNumeric.h"
#include "engine/render/drawables/SfDrawableModel.h"
#include "game/characters/GfBoneTable.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/GfCharacterAngles.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/effects/trails/GfMotionBlur.h"
#include "game/shell/GfFrameClock.h"

namespace {

using GcRibbons = ScHeapVector<ScAutoRefPtr<GcMotionBlur>>;

// A ribbon that is switched off shrinks away: this share of its duration is left after each frame.
constexpr float kFadeFactor = 0.5f;

bool IsFed(const GcMotionBlur& ribbon) {
    constexpr float kShortestDuration = 0.01f;
    return ribbon.mDuration > kShortestDuration;
}

// Whether any ribbon wants samples. Those after the first that does must wait for their turn to fade.
bool FadeRibbons(const GcRibbons& ribbons) {
    for (const auto& ribbon : ribbons) {
        if (ribbon->mVisible) return true;
        ribbon->mDuration *= kFadeFactor;
        if (IsFed(*ribbon)) return true;
    }
    return false;
}

// At least one. A script may set 0 or a negative count, which the unsigned word would take for billions.
std::uint32_t CountSamples(std::uint32_t samplesPerFrame, float deltaTime) {
    constexpr float kFrameTime = 1.0f / 60;
    if (static_cast<std::int32_t>(samplesPerFrame) < 1) return 1;
    if (deltaTime < kFrameTime) return samplesPerFrame;
    return std::max(SrToUInt32(static_cast<float>(samplesPerFrame) * deltaTime / kFrameTime), 1u);
}

// The axis that runs along the bone. The first and the last finger bone go as the limbs do.
ScVector GetBoneAxis(std::int32_t index) {
    const bool isFinger = index > GrBoneIndex(GeBone::kRightFinger0) && index < GrBoneIndex(GeBone::kLeftFinger42);
    return isFinger || index >= GrBoneIndex(GeBone::kMisc0) ? kZAxis : kXAxis;
}

void SampleBone(const GcCharacter& character, GcMotionBlur& ribbon, float time) {
    const std::int32_t index = character.GetBoneIndex(ribbon.GetBone());
    if (const ScFastMatrix* bone = character.GetBoneMatrix(index)) {
        ribbon.AddSample(*bone * -GetBoneAxis(index), bone->GetTranslation(), time);
    }
}

ScAutoRefPtr<ScDrawableMaterial> ChooseMaterial(const ScDrawableModel& model, std::uint32_t index) {
    const auto material = model.GetTexture(index);
    return material ? material : model.GetTexture(0);
}

bool IsOnBone(const ScAutoRefPtr<GcMotionBlur>& ribbon, ScIdentifier bone) { return ribbon->GetBone() == bone; }

void SetNewestVisible(const GcRibbons& ribbons, ScIdentifier bone, bool visible) {
    const auto newest = std::find_if(ribbons.rbegin(), ribbons.rend(), [&](auto& r) { return IsOnBone(r, bone); });
    if (newest != ribbons.rend()) (*newest)->mVisible = visible;
}

// Only a post transform brings the point into play.
ScPoint3d PlaceNoBonesEdge(const GcCharacter& character, const ScPoint3d& point) {
    const ScPoint3d position = character.mMoveInterpreter->GetPosition();
    if (!character.mHasPostTransform) return position;

    ScFastMatrix matrix = ScFastMatrix::RotationX(kUprightAngle);
    character.ApplyPostTransform(matrix);
    return matrix * point + position;
}

}  // namespace

void GcCharacter::AddMotionBlur(ScIdentifier bone, std::uint32_t material, float duration, std::int32_t offset1,
                                std::int32_t offset2) {
    if (const auto& model = mModels[kMainModelSlot]) {
        mMotionBlurs.push_back(
            SrNew<GcMotionBlur>(bone, ChooseMaterial(*model, material), duration, offset1, offset2, this));
    }
}

void GcCharacter::RemoveMotionBlur(ScIdentifier bone) {
    const auto oldest = std::ranges::find_if(mMotionBlurs, [&](auto& ribbon) { return IsOnBone(ribbon, bone); });
    if (oldest != mMotionBlurs.end()) mMotionBlurs.erase(oldest);
}

void GcCharacter::ShowMotionBlur(ScIdentifier bone) { SetNewestVisible(mMotionBlurs, bone, true); }

void GcCharacter::HideMotionBlur(ScIdentifier bone) { SetNewestVisible(mMotionBlurs, bone, false); }

void GcCharacter::StartMotionBlurNoBones(std::uint32_t material, float duration, const ScPoint3d& point1,
                                         const ScPoint3d& point2) {
    const auto& model = mModels[kMainModelSlot];
    if (!model) return;
    mNoBonesBlur = SrNew<GcMotionBlur>(ChooseMaterial(*model, material), duration);
    mNoBonesBlurPoints = {point1, point2};
    mNoBonesBlurActive = true;
}

// A fast swing would leave a ribbon with corners, so the animation is played in several steps while one is fed.
void GcCharacter::PoseBonesAndFeedRibbons(float deltaTime) {
    constexpr float kShortestStep = 0.000001f;
    const bool isSampling = FadeRibbons(mMotionBlurs);
    const std::uint32_t steps = isSampling ? CountSamples(mMotionBlurSamplesPerFrame, deltaTime) : 1;
    const float stepTime = deltaTime / static_cast<float>(steps);

    for (std::uint32_t done = 0; done < steps; ++done) {
        const bool isLast = done + 1 == steps;
        PoseBones(stepTime, isLast ? std::optional(deltaTime) : std::nullopt);
        if (!isSampling || stepTime <= kShortestStep) continue;
        for (const auto& ribbon : mMotionBlurs) {
            if (IsFed(*ribbon)) SampleBone(*this, *ribbon, static_cast<float>(done + 1) * stepTime);
        }
    }
}

void GcCharacter::RenderMotionBlur() {
    std::erase_if(mMotionBlurs, [](const auto& ribbon) { return ribbon->GetNumSamples() == 0; });
    for (const auto& ribbon : mMotionBlurs) ribbon->Draw();
    if (mNoBonesBlur) RenderNoBonesBlur();
}

void GcCharacter::RenderNoBonesBlur() {
    if (gDeltaTime != 0) {
        if (mNoBonesBlurActive) {
            const auto& [first, second] = mNoBonesBlurPoints;
            mNoBonesBlur->AddSample(PlaceNoBonesEdge(*this, first), PlaceNoBonesEdge(*this, second), gDeltaTime);
        } else {
            mNoBonesBlur->mDuration *= kFadeFactor;
        }
    }

    if (mNoBonesBlur->GetNumSamples() > 1) {
        mNoBonesBlur->Draw();
    } else if (!mNoBonesBlurActive) {
        mNoBonesBlur = nullptr;
    }
}
