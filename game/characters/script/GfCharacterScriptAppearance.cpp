// The script class "GcCharacter": levels of detail, transparency, shadow, ribbons, textures, sub-models and water.
#include <algorithm>

#include "engine/render/drawables/SfDrawableModel.h"
#include "game/characters/rendering/GfCharacterShadow.h"
#include "game/characters/rendering/GfModelSwitcher.h"
#include "game/characters/script/GfCharacterScript.h"

namespace {

// Takes effect at the next step up or down.
void OSIGcCharacterForceLOD(GcCharacter& character, std::uint8_t level) { character.mForcedLOD = level; }

// No lower than the forced level, and from there down to the nearest that has a model. A level past the last
// slot, which a forced level or a step up from the last slot can ask for, leaves the level as it is.
void StepLOD(GcCharacter& character, int step) {
    // The sum is cut to eight bits before the comparison, so a step down from level 0 gives 255,
    // not -1, and the test below turns it away. Stepping up from 1 with a forced level of 3 gives
    // 3. If slot 3 is empty and slot 2 is not, the loop settles on 2.
    std::uint8_t level = std::max(static_cast<std::uint8_t>(character.mLOD + step), character.mForcedLOD);
    if (level >= GcCharacter::kNumModelSlots) return;
    while (level > 0 && !character.mModels[level]) --level;
    // The search ends at level 0 without asking whether that slot has a model, so 0 is the
    // fallback even when it is empty.
    character.mLOD = level;
}

// Does nothing when the level already equals mMaxLOD. The test is for equality, not for order.
void OSIGcCharacterUpLOD(GcCharacter& character) {
    if (character.mLOD != character.mMaxLOD) StepLOD(character, 1);
}

// The forced level still applies on the way down: from 3 with a forced level of 3, the step to 2
// is raised back to 3.
void OSIGcCharacterDownLOD(GcCharacter& character) {
    if (character.mLOD != character.mMinLOD) StepLOD(character, -1);
}

// Ignored for a character without a shadow, and not remembered for one that is made later. By the
// default values the radius grows from 50 to 100 at 0.2 for each unit of height, so it reaches its
// limit at a height of 250.
void OSIGcCharacterSetShadowCircleRadius(GcCharacter& character, float base, float limit, float rate) {
    if (!character.mShadow) return;
    GsShadowCircle& circle = character.mShadow->mCircle;
    circle.baseRadius = base;
    circle.limitRadius = limit;
    circle.radiusRate = rate;
}

void OSIGcCharacterSetShadowCircleTransparency(GcCharacter& character, std::uint32_t base, std::uint32_t limit,
                                               float rate) {
    if (!character.mShadow) return;
    // This must be a reference: a copy would leave the shadow as it was. The radius values in the
    // same structure are untouched.
    GsShadowCircle& circle = character.mShadow->mCircle;
    circle.baseTransparency = base;
    circle.limitTransparency = limit;
    circle.transparencyRate = rate;
}

// Goes through each model slot, not just the one in use, so the swap still shows after the level
// of detail changes. Empty slots are skipped.
void OSIGcCharacterSwapTextures(GcCharacter& character, std::uint32_t first, std::uint32_t second) {
    for (const auto& model : character.mModels) {
        if (model) model->SwapTextures(first, second);
    }
}

// The identifier picks one sub-model of the switcher, and the body's own textures are left alone.
// Without a switcher the call does nothing.
void OSIGcCharacterSwapWeaponTextures(GcCharacter& character, ScIdentifier model, std::uint32_t first,
                                      std::uint32_t second) {
    if (character.mModelSwitcher) character.mModelSwitcher->SwapTextures(model, first, second);
}

// An identifier that the switcher's table lacks is ignored, so scripts can hide a weapon without
// knowing whether this character has it.
void OSIGcCharacterModelHide(GcCharacter& character, ScIdentifier model) {
    if (character.mModelSwitcher) character.mModelSwitcher->Hide(model);
}

void OSIGcCharacterModelShow(GcCharacter& character, ScIdentifier model) {
    if (character.mModelSwitcher) character.mModelSwitcher->Show(model);
}

// Faces no longer switch, but scripts still ask.
void OSIGcCharacterModelSwitchFaceTo(GcCharacter&, ScIdentifier) {}

}  // namespace

void GrBindCharacterAppearance(GcCharacterScriptClass& binding) {
    // ForceLOD and GetLOD use different fields: the first writes mForcedLOD and the second reads
    // mLOD. A script that forces a level will not read it back until a step has been taken.
    binding.Function<&OSIGcCharacterForceLOD>("ForceLOD")
        .Getter<&GcCharacter::mLOD>("GetLOD")
        .Function<&OSIGcCharacterUpLOD>("UpLOD")
        .Function<&OSIGcCharacterDownLOD>("DownLOD")
        .Function<&GcCharacter::SetTransparency>("SetTransparency")
        .Setter<&GcCharacter::mMaxTransparency>("SetMaxTransparency")
        .Setter<&GcCharacter::mTransparencySphereScale>("SetTransparencySphereScale")
        .Setter<&GcCharacter::mTransparencySphereOffset>("SetTransparencySphereOffset")
        .Function<&OSIGcCharacterSetShadowCircleRadius>("SetShadowCircleRadius")
        .Function<&OSIGcCharacterSetShadowCircleTransparency>("SetShadowCircleTransparency")
        .Function<&GcCharacter::AddMotionBlur>("AddMotionBlur")
        .Function<&GcCharacter::RemoveMotionBlur>("RemoveMotionBlur")
        .Function<&GcCharacter::ShowMotionBlur>("ShowMotionBlur")
        .Function<&GcCharacter::HideMotionBlur>("HideMotionBlur")
        .Function<&GcCharacter::StartMotionBlurNoBones>("StartMotionBlurNoBones")
        .Function<&GcCharacter::StopMotionBlurNoBones>("StopMotionBlurNoBones")
        .Setter<&GcCharacter::mMotionBlurSamplesPerFrame>("SetMotionBlurSamplesPerFrame")
        .Function<&OSIGcCharacterSwapTextures>("SwapTextures")
        .Function<&OSIGcCharacterSwapWeaponTextures>("SwapWeaponTextures")
        .Function<&OSIGcCharacterModelHide>("ModelHide")
        .Function<&OSIGcCharacterModelShow>("ModelShow")
        .Function<&OSIGcCharacterModelSwitchFaceTo>("ModelSwitchFaceTo")
        .Function<&GcCharacter::SetWaterSLK>("SetWaterSLK")
        .Function<&GcCharacter::ClearWaterSLK>("ClearWaterSLK");
}
