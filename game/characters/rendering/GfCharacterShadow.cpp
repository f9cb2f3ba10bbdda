/*
 * Fits a flat circle sprite to its owner's height above the floor. Process measures the height,
 * lets FitToHeight set the radius and transparency, and hands both to the sprite with its place.
 * Render works from what the last Process stored, and passes the call to the sprite only if the
 * owner tracks the floor and the transparency is not 0.
 */
#include "game/characters/rendering/GfCharacterShadow.h"

#include <algorithm>

#include "engine/foundation/core/SfNumeric.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/presentation/hud/GfSprite.h"
#include "game/shell/GfPaths.h"

namespace {

constexpr float kHeightAboveFloor = 5;
constexpr ScVector kLyingFlat{-90, 0, 0};  // degrees
constexpr float kOnFloorTolerance = 0.0001f;
constexpr float kCrowdedRadius = 100;
constexpr std::uint32_t kCrowdedTransparency = 0x80;

// From the base in the direction of the limit.
template <class Value>
float StepTowards(Value base, Value limit, float step) {
    // With base 10 and step 2, a limit of 4 gives 8 and a limit of 20 gives 12.
    return static_cast<float>(base) + (base > limit ? -step : step);
}

// Holds the value at the limit only; nothing here stops it on the base's side.
template <class Value>
Value KeepOnSideOfBase(Value value, Value base, Value limit) {
    return base > limit ? std::max(value, limit) : std::min(value, limit);
}

// With base 40, limit 100 and rate 0.5, a height of 20 gives 40 + 10 = 50. A height of 200 would
// give 140 and is held at 100.
float GetRadius(const GsShadowCircle& circle, float height) {
    const float radius = StepTowards(circle.baseRadius, circle.limitRadius, circle.radiusRate * height);
    return KeepOnSideOfBase(radius, circle.baseRadius, circle.limitRadius);
}

std::uint32_t GetTransparency(const GsShadowCircle& circle, float height) {
    const float exact =
        StepTowards(circle.baseTransparency, circle.limitTransparency, circle.transparencyRate * height);
    const std::uint32_t transparency = SrWrap<std::uint16_t>(exact);
    return KeepOnSideOfBase(transparency, circle.baseTransparency, circle.limitTransparency);
}

}  // namespace

GcCharacterShadow::GcCharacterShadow(GcCharacter& owner)
    : mCharacter(owner),
      mSprite(
          SrNew<GcSprite>(1.0f, 1.0f, kZeroPoint3d, SrFormat("%s/ComTextures/circleshadow.tga", CharacterDirectory))) {
    // The sprite must not turn to the camera, or the rotation that lays it flat would be lost.
    mSprite->FaceCamera(false);
    mSprite->EnableAlphaChannel(true);
    mSprite->mTransparent = true;
    mSprite->SetTransparency(mTransparency);
    mSprite->SetRotate(kLyingFlat);
}

// Defined here because the header only declares GcSprite, and releasing the sprite needs the whole
// type.
GcCharacterShadow::~GcCharacterShadow() = default;

bool GcCharacterShadow::Process(float, float, ScRenderNode*) {
    if (!mCharacter.HasFlag(GeCharacterFlag::kTracksFloor)) return true;

    const ScPoint3d position = mCharacter.GetPosition();
    const float floor = mCharacter.GetFloorUnderCharacter(position.y);
    // Has to come before the two sprite calls, which use the radius and transparency it sets.
    FitToHeight(position.y - floor);
    mSprite->SetPosition(mRadius, mRadius, {position.x, floor + kHeightAboveFloor, position.z});
    mSprite->SetTransparency(mTransparency);
    return true;
}

int GcCharacterShadow::Render(ScRenderNode* node) {
    // A transparency of 0 means invisible, so there is nothing to draw.
    const bool shows = mCharacter.HasFlag(GeCharacterFlag::kTracksFloor) && mTransparency != 0;
    return shows ? mSprite->Render(node) : ScRenderNode::kDonePriority;
}

void GcCharacterShadow::FitToHeight(float height) {
    // In a crowd every circle gets the same radius and transparency, and the height does not
    // matter.
    if (GcCharacterDirector::IsCrowded()) {
        mRadius = kCrowdedRadius;
        mTransparency = kCrowdedTransparency;
    } else if (std::abs(height) <= kOnFloorTolerance) {
        mRadius = mCircle.baseRadius;
        mTransparency = mCircle.baseTransparency;
    } else {
        mRadius = GetRadius(mCircle, height);
        mTransparency = GetTransparency(mCircle, height);
    }
}
