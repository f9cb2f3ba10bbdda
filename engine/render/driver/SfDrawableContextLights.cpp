// Directional lights go through colour channel 0, which stage 0 multiplies with the texture. Point lights go through
// channel 1, which stage 1 adds on top.
#include "engine/foundation/core/SfNumeric.h"
#include "engine/render/driver/SfDrawableContext.h"
#include "engine/render/driver/SfGraphicsDriver.h"

using enum GXTevInput;

namespace {

constexpr GXColor kAmbientColor{0, 0, 0, 0};
constexpr GXColor kMaterialColor{255, 255, 255, 0};

// The hardware has only point lights, so a directional one is put this far back along its direction.
constexpr float kDirectionalLightDistance = 100000;
constexpr float kBrightnessAtLightDistance = 0.1f;

// GX lights work in view space, so the object holds the position after mViewMatrix and goes stale
// as soon as the view changes. Colour components keep their low 8 bits.
GXLightObj MakeLightObject(const StContextLight& light) {
    constexpr auto toByte = SrWrap<std::uint8_t>;
    GXLightObj object{.color = {toByte(light.color.red), toByte(light.color.green), toByte(light.color.blue), 255}};
    ScFastVector position = light.position;
    if (light.type == SeLightType::kDirectional) {
        // For this type the position field holds the direction in which the light shines. With (0,
        // -1, 0), light falling straight down, the light lands at (0, 100000, 0), far overhead, so
        // its rays reach the scene almost parallel.
        position *= -kDirectionalLightDistance;
    } else {
        GXInitLightDistAttn(object, light.distance, kBrightnessAtLightDistance);
    }
    object.position = ScGraphicsDriver::mViewMatrix * position;
    return object;
}

// Takes a mask of light slots. With no point lights the second stage is dropped and channel 1
// stops reading any lights.
void SetupPointLightStage(std::uint32_t pointLights) {
    if (pointLights == 0) {
        GXSetNumTevStages(1);
        GXSetChanCtrl(GXChannel::k1, GXColorSource::kRegister);
        return;
    }
    GXSetNumTevStages(2);
    GXSetTevOrder(GXTevStage::k1, GXTexCoordID::k0, GXTexMap::kNone, GXChannel::k1);
    // A stage computes d + (1 - c) * a + c * b from its inputs a, b, c and d. Here the colour
    // becomes previous + rasterized, and the alpha on the next line previous * rasterized.
    GXSetTevColorIn(GXTevStage::k1, kRasterized, kZero, kZero, kPrevious);
    GXSetTevAlphaIn(GXTevStage::k1, kZero, kPrevious, kRasterized, kZero);
    GXSetChanCtrl(GXChannel::k1, GXColorSource::kRegister, pointLights, GXAttenuation::kDistance);
}

}  // namespace

void ScDrawableContext::ClearAllLights() {
    if (mNumLights != 0) mLightsDirty = true;
    mNumLights = 0;
}

void ScDrawableContext::AddLight(const StContextLight& light) {
    // When the list is full a further light is dropped without notice, so the lights that matter
    // most have to be added first.
    if (mNumLights == kMaxLights) return;
    mLights[mNumLights++] = light;
    mLightsDirty = true;
}

// mLightsDirty stays set: the view, the vertex flags and the global alpha all change without marking it.
void ScDrawableContext::SetupLights() {
    if (!mLightsDirty) return;

    // Stays empty while lighting is off, so the point light stage is then switched off even if
    // mLights holds point lights.
    StLightMasks lights;
    if (IsOn(SeRenderMode::kLighting)) {
        lights = LoadLights();
        SetupLitStage(lights.directional);
    } else if (mVertexColor) {
        SetupVertexColors(0);
        GXSetTevColorIn(GXTevStage::k0, kZero, kTexture, kRasterized, kZero);
    }
    SetupPointLightStage(lights.point);

    if (IsOn(SeRenderMode::kGlobalAlphaEnable)) {
        // This has to come after SetupLitStage. Both write the alpha inputs of stage 0 and the
        // later one wins, so global alpha takes the place of vertex alpha.
        ScaleTextureAlpha(static_cast<std::uint8_t>(GetRenderMode(SeRenderMode::kGlobalAlpha)));
    }
}

void ScDrawableContext::SetUpUnlit() {
    SetRenderMode(SeRenderMode::kLighting, false);
    mVertexColor = false;
    // SetupLights reads both settings above, so it has to come last.
    SetupLights();
}

void ScDrawableContext::ScaleTextureAlpha(std::uint8_t alpha) {
    GXSetTevColor({.alpha = alpha});
    // Gives register * texture. With alpha at 128, a texture alpha of 200 comes out at about 100.
    GXSetTevAlphaIn(GXTevStage::k0, kZero, kRegister1, kTexture, kZero);
}

ScDrawableContext::StLightMasks ScDrawableContext::LoadLights() const {
    StLightMasks masks;
    for (std::size_t i = 0; i < mNumLights; ++i) {
        // The slot number and the mask bit must agree, as the channels pick their lights by bit. A
        // directional, a point and another directional light give directional = 0b101 and point =
        // 0b010.
        GXLoadLightObj(MakeLightObject(mLights[i]), static_cast<int>(i));
        (mLights[i].type == SeLightType::kDirectional ? masks.directional : masks.point) |= 1u << i;
    }
    return masks;
}

void ScDrawableContext::SetupLitStage(std::uint32_t directionalLights) const {
    GXSetChanAmbColor(GXChannel::k1, kAmbientColor);
    GXSetChanMatColor(GXChannel::k0, kMaterialColor);
    GXSetChanMatColor(GXChannel::k1, kMaterialColor);
    if (mVertexColor) {
        SetupVertexColors(directionalLights);
    } else {
        GXSetChanAmbColor(GXChannel::k0, kAmbientColor);
        GXSetChanCtrl(GXChannel::k0, GXColorSource::kRegister, directionalLights);
    }
    GXSetTevColorIn(GXTevStage::k0, kZero, kTexture, kRasterized, kZero);
    // The material's alpha is 0, so without vertex alpha the texture's alpha is multiplied by the
    // constant one instead of the rasterized alpha, which would wipe it out.
    GXSetTevAlphaIn(GXTevStage::k0, kZero, kTexture, mVertexAlpha ? kRasterized : kOne, kZero);
}

// Vertex colours have their light painted in, hence the white ambient.
void ScDrawableContext::SetupVertexColors(std::uint32_t directionalLights) const {
    GXSetChanAmbColor(GXChannel::k0, kMaterialColor);
    GXSetChanCtrl(GXChannel::k0, GXColorSource::kVertex, directionalLights);
    GXSetChanAlphaCtrl(GXChannel::k0, mVertexAlpha ? GXColorSource::kVertex : GXColorSource::kRegister);
}
