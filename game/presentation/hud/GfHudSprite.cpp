/*
 * Draws a textured rectangle of the screen by stretching a unit quad over it. SetPosition turns
 * two corners into the scale and translation that Render builds into a matrix, and SetTransparency
 * stores the share by which Render scales the texture's alpha. A see-through sprite declines to
 * draw until the transparent pass.
 */
#include "game/presentation/hud/GfHudSprite.h"

#include <algorithm>

#include "engine/foundation/core/SfNumeric.h"
#include "engine/render/drawables/SfDrawableMaterial.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "engine/render/scene/SfRenderer.h"

SR_DEFINE_TYPE(GcHudSprite, ScSprite);

namespace {

constexpr float kOpaqueLevel = 255;

}  // namespace

GcHudSprite::GcHudSprite() = default;

GcHudSprite::GcHudSprite(float x1, float y1, float x2, float y2, std::string_view texture)
    : ScSprite(texture, x2 - x1, y2 - y1), mMaterial(ScDrawableMaterial::Create(texture)) {
    SetPosition(x1, y1, x2, y2);
    mMaterial->Optimize(*ScGraphicsDriver::mDefaultContext);
}

GcHudSprite::~GcHudSprite() = default;

int GcHudSprite::Render(ScRenderNode*) {
    if (IsSeeThrough() && !SrIsTransparentPass()) return ScRenderNode::kTransparentPriority;
    // A default-constructed sprite has no material and so nothing to draw.
    if (!mMaterial) return ScRenderNode::kDonePriority;

    ScDrawableContext& context = *ScGraphicsDriver::mDefaultContext;
    context.SetUpUnlit();
    GXSetTevOp(GXTevStage::k0, GXTevMode::kReplace);
    if (IsSeeThrough()) context.SetSeeThrough(true);
    if (mTransparent) ScDrawableContext::ScaleTextureAlpha(SrWrap<std::uint8_t>(kOpaqueLevel * mTransparency));

    ScFastMatrix placement;
    placement[0][0] = mScale.x;
    placement[1][1] = mScale.y;
    placement.SetTranslation(mTranslate);
    const ScFastMatrix rotation = ScFastMatrix::RotationXYZ(mRotation);
    // The rotation sits on the right, so it turns the unit quad before the quad is stretched; the
    // other way round, a turn about z would skew it.
    mMaterial->Draw(context, placement * rotation);

    // The default context is shared, so the setting must not stay on for what is drawn next.
    if (IsSeeThrough()) context.SetSeeThrough(false);
    return ScRenderNode::kDonePriority;
}

void GcHudSprite::SetPosition(float x1, float y1, float x2, float y2) {
    mCorner = {x1, y1};
    mScale = {x2 - x1, y2 - y1, 1};
    mHalfWidth = mScale.x / 2;
    mHalfHeight = mScale.y / 2;
    // This is the middle of the rectangle: x from 10 to 50 gives a scale of 40, a half width of 20
    // and a translation of 30. Reading the depth back keeps the one set earlier.
    mTranslate = {x2 - mHalfWidth, y2 - mHalfHeight, GetZDepth()};
}

void GcHudSprite::SetTransparency(std::uint32_t level) {
    // Level 51 gives 0.2. Levels above 255 are cut to 1, which leaves the transparency switch as
    // it was.
    mTransparency = std::min(static_cast<float>(level) / kOpaqueLevel, 1.0f);
    if (mTransparency < 1) mTransparent = true;
}
