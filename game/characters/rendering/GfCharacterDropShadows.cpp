// Drop shadows: a platform draws the characters above it flattened onto their floor.
#include <algorithm>
#include <optional>

#include "engine/render/drawables/SfDrawableModel.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/rendering/GfCharacterDrawing.h"
#include "game/characters/rendering/GfModelSwitcher.h"
#include "game/presentation/lights/GfLightDirector.h"
#include "game/shell/GfFrameClock.h"

using enum GeCharacterFlag;

namespace {

constexpr float kFullStrength = 128;
// A full fade takes 128 / 128 = 1 second.
constexpr float kStrengthPerSecond = 128;
constexpr float kHeightAboveFloor = 0.5f;
// A level direction of length 1 becomes (1, -0.3746, 0), which runs 1 / 0.3746 or about 2.67 units
// sideways for each unit down.
constexpr float kShallowestSlope = -0.3746f;  // the y of a point light's direction, which bounds a shadow's length

// Downwards; level for a light that casts no shadow.
ScVector GetShadowDirection(const GcLightRecord& light, const ScPoint3d& caster) {
    const ScVector& posDir = light.mPosDir;
    switch (light.GetType()) {
    case GeLightType::kPoint: {
        ScVector direction = (caster.Horizontal() - posDir).Normalized();
        // Also turns the direction downwards if the light is below the caster and y would be
        // positive.
        direction.y = std::min(direction.y, kShallowestSlope);
        return direction;
    }
    case GeLightType::kDirectional: return {posDir.x, -std::abs(posDir.y), posDir.z};
    default: return kZeroVector;
    }
}

std::optional<ScFastMatrix> ComputeProjection(const GcCharacter& caster, const GcLightRecord& light) {
    const ScPoint3d position = caster.GetPosition();
    const ScVector direction = GetShadowDirection(light, position);
    const float height = caster.GetFloorUnderCharacter(position.y) + kHeightAboveFloor;
    // A level direction never meets the floor, and a height of 0 cannot be inverted below.
    if (direction.y == 0 || height == 0) return std::nullopt;

    ScFastMatrix projection;
    // The floor goes in as the reciprocal of its raised height: a floor at 1.5 gives 1 / 2 = 0.5.
    projection.DropShadow(direction, 0, 1 / height, 0);
    return projection;
}

}  // namespace

void GcCharacter::RenderShadowCasters() {
    if (!mFlags.HasAll({kPlatform, kReceivesShadows})) return;

    for (GcCharacter* caster : mShadowCharacters) {
        // RenderShadow uses the shadow model without a check of its own, so casters that lack one
        // have to be dropped here.
        if (!caster || !caster->HasFlag(kTracksFloor) || !caster->mModels[kShadowModelSlot]) continue;

        // The director holds the weights of one character at a time. CalculateShadows reads them
        // back through GetWeightedLight, so this has to come first for each caster.
        GcLightDirector::ComputeCharacterWeights(*caster);
        caster->CalculateShadows();
        for (const auto& [light, strength] : caster->mShadowLights) caster->RenderShadow(light, strength);
    }
}

// The strongest light gains strength, and any other loses it. A new light has to wait for a slot to run out.
void GcCharacter::CalculateShadows() {
    const GcLightRecord* strongest = GcLightDirector::GetWeightedLight(0);
    auto& [first, second] = mShadowLights;
    // The first light starts at full strength, so a new caster has its shadow at once; the second
    // starts at 0. A null light leaves its slot open to be filled again on the next call.
    if (!first.light) first = {strongest, kFullStrength};
    if (!second.light) second = {GcLightDirector::GetWeightedLight(1), 0};

    // At 60 frames a second this is about 2.13, so a fade lasts 60 frames.
    const float step = kStrengthPerSecond * gDeltaTime;
    for (auto& [light, strength] : mShadowLights) {
        strength = std::clamp(strength + (light == strongest ? step : -step), 0.0f, kFullStrength);
    }

    if (first.light == strongest || second.light == strongest) return;
    // The clamp above ends at exactly 0, which makes this exact comparison work. If neither slot
    // is at 0, the new light is tried again on the next call.
    const auto spent = std::ranges::find(mShadowLights, 0.0f, &ShadowLight::strength);
    // Starts one step in, because the loop that adds strength has already run.
    if (spent != mShadowLights.end()) *spent = {strongest, step};
}

// A shadow of any strength is equally dark.
void GcCharacter::RenderShadow(const GcLightRecord* light, float strength) {
    if (IsOutOfView() || strength <= 0) return;
    const std::optional<ScFastMatrix> projection = ComputeProjection(*this, light ? *light : GrGetDefaultLight());
    if (!projection) return;

    // A copy, since the matrices are flattened in place and the originals must keep the true pose.
    ScHeapVector<ScFastMatrix> matrices(mRenderBoneMatrices.begin(), mRenderBoneMatrices.begin() + GetBones().size());
    // A rigid character has no bones and is placed by its model matrix alone.
    if (matrices.empty()) matrices.push_back(mModelMatrix);
    for (ScFastMatrix& matrix : matrices) matrix = *projection * matrix;

    GrDrawShadow(*mModels[kShadowModelSlot], matrices);
    if (mModelSwitcher) mModelSwitcher->RenderShadows(*projection);
}
