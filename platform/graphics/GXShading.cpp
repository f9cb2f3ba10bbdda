/*
 * Stores lights, colour channels, texture stages and fog in the shared pipeline state, from which
 * the next draw picks its shaders and fills their uniforms. Values that later code could not use
 * are changed on the way in, such as a stage count out of range or a fog of no depth.
 */
#include "platform/GXShading.h"

#include <algorithm>

#include "platform/graphics/PipelineState.h"

using namespace platform;

namespace {

Channel& ChannelOf(GXChannel channel) { return Pipeline().channels[IndexOf(channel)]; }

TevStage& StageOf(GXTevStage stage) { return Pipeline().stages[IndexOf(stage)]; }

// Whatever alpha the caller gives, ambient and material colours are kept with 255.
GXColor Opaque(GXColor color) { return {color.red, color.green, color.blue, kOpaqueWhite.alpha}; }

}  // namespace

// Solves 1 / (1 + falloff * distance) = brightness for the falloff: a brightness of 0.5 at
// distance 100 gives 0.5 / (0.5 * 100) = 0.01. Values that have no such solution give 0.
void GXInitLightDistAttn(GXLightObj& light, float referenceDistance, float referenceBrightness) {
    const bool possible = referenceDistance > 0 && referenceBrightness > 0 && referenceBrightness < 1;
    light.falloff = possible ? (1 - referenceBrightness) / (referenceBrightness * referenceDistance) : 0;
}

void GXLoadLightObj(const GXLightObj& light, int index) { Pipeline().lights.at(index) = light; }

void GXSetChanCtrl(GXChannel channel, GXColorSource material, std::uint32_t lightMask, GXAttenuation attenuation) {
    // One bit for each light that exists; higher bits of the caller's mask are dropped.
    constexpr std::uint32_t kAllLights = (1u << kGXLightCount) - 1;
    ChannelOf(channel).colorSource = material;
    ChannelOf(channel).lightMask = lightMask & kAllLights;
    ChannelOf(channel).attenuation = attenuation;
}

void GXSetChanAlphaCtrl(GXChannel channel, GXColorSource source) { ChannelOf(channel).alphaSource = source; }

void GXSetChanAmbColor(GXChannel channel, GXColor color) { ChannelOf(channel).ambient = Opaque(color); }

void GXSetChanMatColor(GXChannel channel, GXColor color) { ChannelOf(channel).material = Opaque(color); }

// A count of 0 gives one stage. A negative one turns into a huge std::size_t and gives the
// maximum.
void GXSetNumTevStages(int count) { Pipeline().stageCount = std::clamp<std::size_t>(count, 1, kTevStageCount); }

void GXSetTevOrder(GXTevStage stage, GXTexCoordID coordinate, GXTexMap map, GXChannel channel) {
    StageOf(stage).coordinate = coordinate;
    StageOf(stage).map = map;
    StageOf(stage).channel = channel;
}

void GXSetTevColorIn(GXTevStage stage, GXTevInput a, GXTevInput b, GXTevInput c, GXTevInput d) {
    StageOf(stage).color = {a, b, c, d};
}

void GXSetTevAlphaIn(GXTevStage stage, GXTevInput a, GXTevInput b, GXTevInput c, GXTevInput d) {
    StageOf(stage).alpha = {a, b, c, d};
}

void GXSetTevOp(GXTevStage stage, GXTevMode mode) {
    using enum GXTevInput;
    // The inputs a, b, c, d combine as d + (1 - c) * a + c * b, so this is the texture times c:
    // the lit colour in the first stage, the result so far in the second.
    const TevInputs modulated{kZero, kTexture, stage == GXTevStage::k0 ? kRasterized : kPrevious, kZero};
    StageOf(stage).color = StageOf(stage).alpha = mode == GXTevMode::kReplace ? kTextureAlone : modulated;
}

void GXSetTevColor(GXColor color) { GXSetTevSignedColor({color.red, color.green, color.blue, color.alpha}); }

void GXSetTevSignedColor(GXSignedColor color) { Pipeline().register1 = color; }

void GXSetFog(GXFogType type, float start, float end, GXColor color) {
    // The slope of the fog is 1 / (end - start), so equal distances must not reach it with fog on.
    Pipeline().fog = {start == end ? GXFogType::kNone : type, start, end, color};
}
