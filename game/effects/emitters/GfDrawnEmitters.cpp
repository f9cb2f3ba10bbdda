/*
 * Draws particles through the single context that Context() returns. Render sets the blend and
 * depth modes, opens a batch for the emitter's texture or model, and then hands over to the base
 * class. DrawSprite and DrawModel are static and name no batch, so they count on Render having
 * opened the right one before them. A sprite passes its colour on as it is, a model as a scaled
 * tint.
 */
#include "game/effects/emitters/GfDrawnEmitters.h"

#include "engine/render/drawables/SfDrawableTexture.h"
#include "engine/render/driver/SfGraphicsDriver.h"

namespace {

constexpr float kFullTint = 128;

ScDrawableContextGCN& Context() { return *ScGraphicsDriver::mDefaultContext; }

// Nothing is clamped: a red of 0.5 becomes 64, and one of -0.25 becomes -32.
StModelTint ToTint(const GsParticleColor& color) {
    const GsParticleColor tint = color * kFullTint;
    return {tint.red, tint.green, tint.blue, tint.alpha};
}

}  // namespace

ScAutoRefPtr<ScDrawableTexture> GrLoadParticleTexture(std::string_view name) {
    ScAutoRefPtr<ScDrawableTexture> texture = ScDrawableTexture::Create(name);
    texture->Optimize(Context());
    return texture;
}

GcSpriteEmitter::GcSpriteEmitter(std::string_view texture, Blend blend)
    : mTexture(GrLoadParticleTexture(texture)), mAdditive(blend == Blend::kAdditive) {}

GcSpriteEmitter::~GcSpriteEmitter() = default;

int GcSpriteEmitter::Render(ScRenderNode* node) {
    // It has to be a named local, so that the modes hold until the base Render has returned; a
    // temporary would be gone before the batch was opened.
    const ScRenderModeScope modes(
        Context(),
        {{SeRenderMode::kAdditive, mAdditive}, {SeRenderMode::kBlend, true}, {SeRenderMode::kDepthWrite, false}});
    Context().StartSpriteBatch(*mTexture);
    return ScParticleEmitter::Render(node);
}

void GcSpriteEmitter::DrawSprite(const ScPoint3d& position, float size, const GsParticleColor& color, float angle) {
    Context().AddSprite(position, size, angle, {color.red, color.green, color.blue, color.alpha});
}

GcModelEmitter::GcModelEmitter(std::string_view model, std::string_view texture, Depth depth)
    : mBatch(Context().InitModelBatch(model, texture)), mDepth(depth) {}

int GcModelEmitter::Render(ScRenderNode* node) {
    const ScRenderModeScope modes(
        Context(), {{SeRenderMode::kBlend, true}, {SeRenderMode::kDepthWrite, mDepth == Depth::kWritten}});
    Context().StartModelBatch(mBatch);
    return ScParticleEmitter::Render(node);
}

void GcModelEmitter::DrawModel(const StModelPlacement& placement, const GsParticleColor& color) {
    Context().AddModel(placement, ToTint(color));
}

void GcModelEmitter::DrawModel(const ScFastMatrix& matrix, const GsParticleColor& color) {
    Context().AddModel(matrix, ToTint(color));
}
