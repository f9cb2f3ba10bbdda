/*
 * Builds a material's texture layers from a record, scrolls them over time, and binds or draws
 * them. Build pairs each layer's settings with its texture and works out the flags that the other
 * methods test. Update moves the scroll state that the layers share, and SetTexture applies it to
 * the first layer, so Update has to run first in a frame. Draw and Draw64th go through the layers
 * themselves and use their offsets, not the scroll.
 */
#include "engine/render/drawables/SfDrawableMaterial.h"

#include <algorithm>
#include <cmath>

#include "engine/foundation/core/SfNumeric.h"
#include "engine/render/driver/SfDrawableContext.h"

namespace {

constexpr float kFramesPerSecond = 60;
constexpr float kTexelsPerFraction = 1000;

bool Scrolls(const StMaterialLayer& layer) { return layer.scrollSpeed != kZeroPoint2d; }

// A negative value stays negative.
float WithinOneTexture(float translation) {
    // Drops the whole textures: 2.25 becomes 0.25 and -1.25 becomes -0.25, while exactly 1 stays
    // 1.
    return translation > 1 || translation < 0 ? translation - std::trunc(translation) : translation;
}

std::uint8_t AsByte(float alpha) { return SrWrap<std::uint8_t>(255 * alpha); }

ScFastMatrix Translation(const ScVector& offset) {
    ScFastMatrix translation;
    translation.SetTranslation(offset);
    return translation;
}

}  // namespace

ScAutoRefPtr<ScDrawableMaterial> ScDrawableMaterial::Create(std::string_view name) {
    return SrNewLoaded<ScDrawableMaterial>(name);
}

ScAutoRefPtr<ScDrawableMaterial> ScDrawableMaterial::Create(std::string_view name, std::uint32_t index) {
    auto material = SrNew<ScDrawableMaterial>();
    // The result is not passed on: the caller gets a material even when the index is too high, and
    // checks IsLoaded() to tell.
    material->LoadIndexed(name, index);
    return material;
}

ScAutoRefPtr<ScDrawableMaterial> ScDrawableMaterial::Create(const StMaterialRecord& record) {
    auto material = SrNew<ScDrawableMaterial>();
    material->Build(record);
    return material;
}

bool ScDrawableMaterial::Load(std::string_view name) { return Build({.layers = {{.texture = ScHeapString(name)}}}); }

bool ScDrawableMaterial::LoadIndexed(std::string_view name, std::uint32_t index) {
    const auto records = SrLoadMaterialFile(name);
    if (!records) return Load(name);
    // An index past the end builds nothing, so the material stays unloaded and without layers.
    return index < records->size() && Build((*records)[index]);
}

bool ScDrawableMaterial::Build(const StMaterialRecord& record) {
    for (const StMaterialLayer& layer : record.layers) {
        // Layers are appended, so a material should be built only once.
        mLayers.push_back({layer, ScDrawableTexture::Create(layer.texture)});
    }
    mOpacity = AsByte(record.alpha);
    mScrolls = std::ranges::any_of(record.layers, Scrolls);
    // A record may be marked as animated without scrolling. IsAnimated() is then true, but Update
    // moves nothing.
    mAnimated = record.animated || mScrolls;
    mLoaded = true;
    return mLoaded;
}

bool ScDrawableMaterial::HasTextureAlpha() const {
    return std::ranges::any_of(mLayers, [](const StTextureData& layer) {
        // Either the layer's own flag or a diffuse alpha below 1 is enough, so SetAlpha and
        // SetDiffuse can change the answer.
        return layer.settings.hasAlpha || ScMultiColor(layer.diffuse).Get(SeColorSpace::kUnit).alpha < 1;
    });
}

void ScDrawableMaterial::Draw(ScDrawableContext& context, std::span<const ScFastMatrix> matrices, float timeStep) {
    for (const StTextureData& layer : mLayers) {
        if (layer.settings.offset == kZeroVector) {
            layer.texture->Draw(context, matrices, timeStep);
        } else {
            const ScFastMatrix offset = Translation(layer.settings.offset);
            // The offset stands on the right, so it moves the layer in the material's own space
            // before the matrix takes it to the world.
            layer.texture->Draw(context, matrices.size() == 1 ? matrices.front() * offset : offset, timeStep);
        }
    }
}

void ScDrawableMaterial::Draw64th(const ScFastMatrix& matrix, std::uint32_t column, std::uint32_t row) const {
    for (const StTextureData& layer : mLayers) {
        layer.texture->Draw64th(matrix * Translation(layer.settings.offset), column, row);
    }
}

void ScDrawableMaterial::SetTexture(ScDrawableContext& context) const {
    if (mLayers.empty()) return;
    const StTextureData& layer = mLayers.front();
    layer.texture->SetTexture();
    // This must follow the texture's SetTexture, which sets the coordinates back to unshifted
    // ones.
    if (mScrolls) SrTranslateTexCoords(mScrollU.translation, mScrollV.translation);

    // Outside the reflection pass the render modes are left alone. Within it they are changed and
    // not put back here; ScDrawableModel::Draw does that after its last group.
    if (!context.mReflectionPass) return;
    if (layer.settings.additive) context.SetRenderMode(SeRenderMode::kAdditive, true);
    context.SetRenderMode(SeRenderMode::kBlend, true);
    context.SetRenderMode(SeRenderMode::kDepthWrite, false);
    ScDrawableContext::ScaleTextureAlpha(AsByte(layer.settings.alpha));
}

void ScDrawableMaterial::Update(const ScDrawableContext& context, float timeStep) {
    // The stored parity starts empty, so the very first call goes through whatever the frame's
    // parity is.
    if (mUpdateParity == context.GetFrameParity()) return;
    mUpdateParity = context.GetFrameParity();
    if (!mScrolls) return;

    mScrollTime += timeStep;
    mScrollU.stepTimer += timeStep;
    mScrollV.stepTimer += timeStep;
    for (const StTextureData& layer : mLayers) {
        if (!Scrolls(layer.settings)) continue;
        // At speeds up to 1 the translation is set outright, so the last such layer decides it,
        // and a layer that scrolls along one axis sets the other to 0.
        mScrollU.Advance(layer.settings.scrollSpeed.x, mScrollTime, layer.texture->GetWidth());
        mScrollV.Advance(layer.settings.scrollSpeed.y, mScrollTime, layer.texture->GetHeight());
    }
}

// Reads the speed in two ways. Up to 1, and when negative, it is textures per second: 0.25 at time
// 6 gives 1.5, kept as 0.5. Above 1, the whole part is the number of frames between steps and the
// fraction is the step in thousandths. For 30.016 on 64 texels, a step of 16 texels, or 0.25 of
// the texture, falls due every 0.5 seconds.
void ScDrawableMaterial::StScroll::Advance(float speed, float time, std::uint16_t texels) {
    if (speed <= 1) {
        translation = WithinOneTexture(time * speed);
        return;
    }
    const float frames = std::trunc(speed);
    const float period = frames / kFramesPerSecond;
    // Until a period has passed the timer just goes on growing. A size of 0 has to stop here
    // because the step is divided by it.
    if (stepTimer < period || texels == 0) return;

    const float step = kTexelsPerFraction * (speed - frames) / texels;
    // A long frame makes up for several steps at once: with a period of 0.5, a timer at 1.1 gives
    // two.
    translation = WithinOneTexture(translation + step * std::trunc(stepTimer / period));
    stepTimer = 0;
}
