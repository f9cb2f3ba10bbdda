// Drawing a character: its lights, its body with the reflective overlay, its water and its sub-models.
#include <algorithm>

#include "engine/render/drawables/SfDrawableModel.h"
#include "engine/render/driver/SfDrawableContext.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "engine/render/scene/SfRenderer.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/characters/rendering/GfCharacterDrawing.h"
#include "game/characters/rendering/GfModelSwitcher.h"
#include "game/characters/water/GfCharacterWater.h"
#include "game/combat/collision/GfBoundingPoly.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/presentation/lights/GfLightDirector.h"
#include "game/shell/GfFrameClock.h"

using enum GeCharacterFlag;

namespace {

constexpr std::uint8_t kShadowOpacity = 0x80;

// Lights shine in full on a floor of this light value or more.
constexpr float kFullLightValue = 0.5f;
constexpr float kBrightestFloor = 255;  // the floor's light byte that makes a value of 1

// The share of the way to the floor's light value that each drawn frame covers: more for a character that moves fast.
constexpr float kLightRateAtRest = 0.01f;
constexpr float kLightRatePerSpeed = 0.002f;
constexpr float kSpeedOfFullLightRate = 100;

// Scenery that nothing else marks as such.
constexpr std::string_view kArenaLitNames[] = {"mntn", "axe1", "map4", "mark"};

bool IsSeeThrough(const GcCharacter& character) {
    return character.mTransparency < 1 || (!character.HasFlag(kFighter) && character.GetModel()->HasTextureAlpha());
}

bool MasksShadows(const GcCharacter& character) {
    return character.mFlags.HasAll({kPlatform, kReceivesShadows, kMasksShadows}) &&
           !character.mShadowCharacters.empty();
}

float GetFloorLightValue(const GcCharacter& character) {
    const GcBoundingPoly* floor = character.GetFloorPolygon();
    if (!floor) return kFullLightValue;
    const std::int32_t info = floor->GetBamInfo(character.GetPosition(), GeSurfaceLayer::kLight);
    return info != GcBoundingPoly::kNoBamInfo ? static_cast<std::uint8_t>(info) / kBrightestFloor : kFullLightValue;
}

void FollowFloorLight(GcCharacter& character) {
    const ScVector& velocity = character.mMoveInterpreter->mVelocity;
    const float speed = std::min(std::abs(velocity.x) + std::abs(velocity.z), kSpeedOfFullLightRate);
    const float rate = speed * kLightRatePerSpeed + kLightRateAtRest;
    character.mLightValue += rate * (GetFloorLightValue(character) - character.mLightValue);
}

bool IsLitAsArena(const GcCharacter& character) {
    if (character.IsArena() || (character.HasFlag(kPlatform) && !character.HasFlag(kThrowie))) return true;
    return std::ranges::find(kArenaLitNames, std::string_view(character.mName)) != std::end(kArenaLitNames);
}

GcReturnLights ChooseLights(const GcCharacter& character) {
    if (IsLitAsArena(character)) return GcLightDirector::GetArenaLights();

    GcReturnLights lights = GcLightDirector::GetCharacterLights(character);
    if (!lights.front()) lights.front() = &GrGetDefaultLight();
    return lights;
}

StContextLight ToContextLight(const GcLightRecord& light, float scale) {
    const bool isDirectional = light.GetType() == GeLightType::kDirectional;
    return {.type = static_cast<SeLightType>(light.GetType()),
            .position = isDirectional ? light.mPosDir.Normalized() : light.mPosDir,
            .color = {light.mColor.red * scale, light.mColor.green * scale, light.mColor.blue * scale},
            .distance = light.mFarAttenEnd};
}

// Around what is drawn over a model's own surface. Blending is not switched off again.
void SetReflectionPass(bool on) {
    ScDrawableContext& context = GrGetDrawContext();
    if (on) context.SetRenderMode(SeRenderMode::kBlend, true);
    context.SetDepthCompare(on ? SeDepthCompare::kLessOrEqual : SeDepthCompare::kLess);
    context.mReflectionPass = on;
}

std::span<const ScFastMatrix> GetMatrices(const GcCharacter& character, const ScDrawableModel& model) {
    const std::span<const ScFastMatrix> bones = character.mBoneMatrices;
    if (bones.empty()) return {&character.mModelMatrix, 1};
    return model.GetModelHierarchy() ? bones.first(model.GetModelHierarchy()->GetNumBones()) : bones;
}

}  // namespace

void GcCharacter::RenderModel() {
    RenderModel_SetupRenderModes();
    RenderModel_SetupLights();
    RenderModel_DrawModel();
    RenderModel_CleanupRenderModes();
}

// The platform alone leaves alpha in the frame buffer, and the shadows on it are blended by that.
void GcCharacter::RenderModel_SetupRenderModes() {
    mDrawTransparent = IsSeeThrough(*this);
    if (MasksShadows(*this)) {
        ScGraphicsDriver::ZapScreenAlpha(0);
        GXSetAlphaUpdate(true);
        GXSetDstAlpha(true, kShadowOpacity);
    }
    if (mDrawTransparent) {
        GrSetSeeThrough(true);
    } else {
        GrGetDrawContext().SetRenderMode(SeRenderMode::kBlend, false);
    }
}

void GcCharacter::RenderModel_CleanupRenderModes() {
    if (MasksShadows(*this)) GXSetAlphaUpdate(false);
    if (mDrawTransparent) GrSetSeeThrough(false);
}

void GcCharacter::RenderModel_SetupLights() {
    ScDrawableContext& context = GrGetDrawContext();
    context.ClearAllLights();
    FollowFloorLight(*this);

    const bool isLit = !HasFlag(kUnlit);
    context.SetRenderMode(SeRenderMode::kLighting, isLit);
    if (!isLit) return;

    const float scale = std::min(mLightValue, kFullLightValue) / kFullLightValue;
    for (const GcLightRecord* light : ChooseLights(*this)) {
        if (light) context.AddLight(ToContextLight(*light, scale));
    }
}

void GcCharacter::RenderModel_DrawModel() {
    const auto draw = [this](ScDrawableModel& model, float timeStep) {
        model.Draw(GrGetDrawContext(), GetMatrices(*this, model), timeStep);
    };
    const bool isRigid = mBoneMatrices.empty();
    if (isRigid) mModelMatrix = ComputeRigidMatrix(true);

    // Transparency never becomes an alpha: a rigid body stays as it is, and a skinned one vanishes.
    if (isRigid || mTransparency == 1) {
        draw(*GetModel(), gDeltaTime);
        if (mModelSwitcher) mModelSwitcher->RenderHead();
    }

    if (const auto& overlay = mModels[kReflectionModelSlot]) {
        SetReflectionPass(true);
        draw(*overlay, isRigid ? mCharacterTime : gDeltaTime);
        SetReflectionPass(false);
    }
}

void GcCharacter::RenderModel_DrawWater() {
    if (mWater.empty()) return;
    RenderModel_SetupLights();
    for (const auto& water : mWater) water->Draw(gDeltaTime);
}

void GcCharacter::RenderWeapons() const {
    if (!mModelSwitcher) return;
    mModelSwitcher->Render();

    if (!mModels[kReflectionModelSlot]) return;
    SetReflectionPass(true);
    mModelSwitcher->RenderReflect();
    SetReflectionPass(false);
}

// Runs twice a frame: from the character's own list, and again from the transparent one.
int GcCharacter::Render() {
    if (!GetModel() || IsOutOfView()) return kDonePriority;

    const bool isTransparentPass = SrIsTransparentPass();
    if (IsSeeThrough(*this) == isTransparentPass) {
        RenderModel();
        if (!GcCharacterDirector::IsCrowded()) RenderShadowCasters();
        ScRenderNodeGroup::Render();
    }
    if (isTransparentPass) RenderModel_DrawWater();
    RenderWeapons();
    if (isTransparentPass) RenderMotionBlur();
    return isTransparentPass ? kDonePriority : kTransparentPriority;
}
