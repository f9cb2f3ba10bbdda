/*
 * Loads models and sets the render modes that character drawing shares, all on the graphics
 * driver's default context. A shadow is drawn between two calls of SetShadowModes, which adds
 * destination alpha to the see-through modes. No earlier state is saved: afterwards blending is
 * off and depth writes are on, whatever they were before.
 */
#include "game/characters/rendering/GfCharacterDrawing.h"

#include "engine/render/drawables/SfDrawableModel.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "game/presentation/lights/GfLightRecord.h"

namespace {

void SetShadowModes(bool on) {
    GrSetSeeThrough(on);
    GrGetDrawContext().SetRenderMode(SeRenderMode::kDestinationAlpha, on);
    GXSetAlphaUpdate(on);
    // The constant alpha of 0 reaches the frame buffer only while alpha updates are on, hence the
    // call above.
    GXSetDstAlpha(on, 0);
}

}  // namespace

ScAutoRefPtr<ScDrawableModel> GrLoadModel(std::string_view name) {
    ScAutoRefPtr<ScDrawableModel> model = ScDrawableModel::Create(name);
    // Needs the default context, so the driver has to be set up before the first load.
    if (model) model->Optimize(GrGetDrawContext());
    return model;
}

ScDrawableContext& GrGetDrawContext() { return *ScGraphicsDriver::mDefaultContext; }

void GrSetSeeThrough(bool seeThrough) {
    GrGetDrawContext().SetRenderMode(SeRenderMode::kDepthWrite, !seeThrough);
    GrGetDrawContext().SetRenderMode(SeRenderMode::kBlend, seeThrough);
}

const GcLightRecord& GrGetDefaultLight() {
    // Static, so callers may keep its address, as a list of light pointers does.
    static const GcLightRecord light{.mType = static_cast<std::uint32_t>(GeLightType::kDirectional),
                                     .mPosDir = {0.2f, -1, -0.3f},
                                     .mColor = {255, 255, 255, 255},
                                     .mFarAttenEnd = 100,
                                     .mIntensity = 1,
                                     .mBrightness = 1};
    return light;
}

void GrDrawShadow(ScDrawableModel& model, std::span<const ScFastMatrix> matrices) {
    GrGetDrawContext().SetRenderMode(SeRenderMode::kLighting, false);
    SetShadowModes(true);
    model.Draw(GrGetDrawContext(), matrices, 0);
    SetShadowModes(false);
}
