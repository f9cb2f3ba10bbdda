/*
 * Reduces the pipeline state to a key, and writes the GLSL text of a vertex and a fragment shader
 * from that key alone, so equal keys give equal text. Lighting, texture coordinates and the fog
 * amount are worked out at each vertex. The fragment shader then runs the stages in order, each
 * handing its result to the next in the variable previous. The attribute locations here must agree
 * with those that MeshBuffer describes.
 */
#include "platform/graphics/Shaders.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

// Matrices come as rows. Each channel has four places for lights, filled from the first.
constexpr const char* kVertexPrologue = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTexCoord;
layout(location = 3) in vec4 aColor;
layout(location = 4) in int aMatrixRow;

uniform vec4 uPalette[30];
uniform vec4 uCurrentMatrix[3];
uniform vec4 uProjection[4];
uniform vec4 uTexMatrix[4];
uniform vec4 uAmbient[2];
uniform vec4 uMaterial[2];
uniform vec4 uLightPosition[8];  // w is the falloff
uniform vec4 uLightColor[8];
uniform vec4 uFogRamp;

out vec2 vTexCoord0, vTexCoord1;
out vec4 vChannel0, vChannel1;
out float vFog;

vec3 Unit(vec3 v) { return v * inversesqrt(max(dot(v, v), 1e-30)); }

vec3 Diffuse(int light, vec3 position, vec3 normal) {
    return uLightColor[light].rgb * max(dot(normal, Unit(uLightPosition[light].xyz - position)), 0.0);
}

vec3 FadingDiffuse(int light, vec3 position, vec3 normal) {
    float fade = 1.0 + uLightPosition[light].w * distance(uLightPosition[light].xyz, position);
    return Diffuse(light, position, normal) / fade;
}

void main() {
)";

// The attribute is the index of the first of three consecutive rows, not of a matrix: 3 selects
// rows 3, 4 and 5.
constexpr const char* kPaletteMatrix =
    "mat3x4 modelView = mat3x4(uPalette[aMatrixRow], uPalette[aMatrixRow + 1], uPalette[aMatrixRow + 2]);\n";
constexpr const char* kCurrentMatrix =
    "mat3x4 modelView = mat3x4(uCurrentMatrix[0], uCurrentMatrix[1], uCurrentMatrix[2]);\n";

// Rows are loaded as GLSL columns, so the vector stands on the left to be multiplied with each
// row. The normal's w of 0 keeps the translation out of it. Fog grows with -position.z, the
// distance in front of the eye, and is clamped only in the fragment shader.
constexpr const char* kTransform = R"(
vec3 position = vec4(aPosition, 1.0) * modelView;
vec3 normal = Unit(vec4(aNormal, 0.0) * modelView);
gl_Position = vec4(position, 1.0) * mat4(uProjection[0], uProjection[1], uProjection[2], uProjection[3]);
vFog = -position.z * uFogRamp.x + uFogRamp.y;
)";

// The index is spelt out because a second output may share location 0 for blending.
constexpr const char* kFragmentPrologue = R"(#version 330 core
uniform sampler2D uMap0, uMap1;
uniform vec4 uRegister1;
uniform vec4 uFogColor;
uniform float uConstantAlpha;

in vec2 vTexCoord0, vTexCoord1;
in vec4 vChannel0, vChannel1;
in float vFog;

layout(location = 0, index = 0) out vec4 oPixel;
)";

bool Reads(const TevStage& stage, GXTevInput input) {
    return std::ranges::count(stage.color, input) + std::ranges::count(stage.alpha, input) > 0;
}

// Only the number of lights matters to the text: masks 0b0011 and 0b1010 both give 2 and share a
// shader. With no lights the attenuation is reset, so that a leftover value cannot make a new key.
ShaderKey::Lighting LightingOf(const Channel& channel) {
    return {.colorSource = channel.colorSource,
            .alphaSource = channel.alphaSource,
            .attenuation = channel.lightMask ? channel.attenuation : GXAttenuation::kNone,
            .lightCount = static_cast<std::uint8_t>(std::popcount(channel.lightMask))};
}

bool BlendsBySourceAlpha(const RasterState& raster) {
    const auto isSourceAlpha = [](GXBlendFactor factor) {
        return factor == GXBlendFactor::kSourceAlpha || factor == GXBlendFactor::kInverseSourceAlpha;
    };
    return raster.blendMode == GXBlendMode::kBlend &&
           (isSourceAlpha(raster.sourceFactor) || isSourceAlpha(raster.destinationFactor));
}

template <typename Index>
std::string Numbered(const char* name, Index index) {
    return name + std::to_string(IndexOf(index));
}

std::string Element(const char* array, std::size_t index) { return array + Numbered("[", index) + "]"; }

std::string TexCoordText(const TexCoordGen& gen) {
    // The normal is the untransformed one from the mesh. Its w of 1 lets the matrix's last column
    // shift it, as it does a texture coordinate.
    const std::string source =
        gen.source == GXTexGenSource::kNormal ? "vec4(aNormal, 1.0)" : "vec4(aTexCoord, 0.0, 1.0)";
    if (gen.matrix == GXTexMtx::kIdentity) return source + ".xy";

    // A texture matrix takes two rows, so index 1 reads uTexMatrix[2] and uTexMatrix[3].
    const std::size_t row = 2 * IndexOf(gen.matrix);
    return source + " * mat2x4(" + Element("uTexMatrix", row) + ", " + Element("uTexMatrix", row + 1) + ")";
}

// One light without attenuation on channel 0, with vertex colour and register alpha, gives
// vec4(aColor.rgb * min(uAmbient[0].rgb + Diffuse(0, position, normal), 1.0), uMaterial[0].a). The
// sum of the light is capped before it scales the material. With no lights the material passes
// unchanged and the ambient colour plays no part.
std::string ChannelText(const ShaderKey::Lighting& lighting, std::size_t channel) {
    const auto material = [&](GXColorSource source) {
        return source == GXColorSource::kVertex ? "aColor" : Element("uMaterial", channel);
    };
    std::string color = material(lighting.colorSource) + ".rgb";
    if (lighting.lightCount > 0) {
        const char* term = lighting.attenuation == GXAttenuation::kDistance ? " + FadingDiffuse(" : " + Diffuse(";
        color += " * min(" + Element("uAmbient", channel) + ".rgb";
        for (std::size_t i = 0; i < lighting.lightCount; ++i) {
            color += Numbered(term, channel * kGXLightCount + i) + ", position, normal)";
        }
        color += ", 1.0)";
    }
    return "vec4(" + color + ", " + material(lighting.alphaSource) + ".a)";
}

std::string InputText(const TevStage& stage, GXTevInput input) {
    switch (input) {
    case GXTevInput::kZero: return "vec4(0.0)";
    case GXTevInput::kOne: return "vec4(1.0)";
    case GXTevInput::kTexture: return "texel";
    case GXTevInput::kRasterized: return Numbered("vChannel", stage.channel);
    case GXTevInput::kRegister1: return "uRegister1";
    case GXTevInput::kPrevious: return "previous";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

// Computes d + (1 - c) * a + c * b, so c fades from a to b. With a = 0, b = 1, c = 0.25 and d =
// 0.5 the result is 0.75, before StageText clamps it.
std::string CombinerText(const TevStage& stage, const TevInputs& inputs) {
    const auto [a, b, c, d] = inputs;
    return "(" + InputText(stage, d) + " + (1.0 - " + InputText(stage, c) + ") * " + InputText(stage, a) + " + " +
           InputText(stage, c) + " * " + InputText(stage, b) + ")";
}

std::string StageText(const TevStage& stage) {
    const std::string texel = stage.map == GXTexMap::kNone ? "vec4(1.0)"
                                                           : Numbered("texture(uMap", stage.map) +
                                                                 Numbered(", vTexCoord", stage.coordinate) + ")";
    // Colour and alpha are combined in one assignment, so both read the previous stage's result.
    // Split in two, the alpha would see the new colour.
    return "texel = " + texel + ";\nprevious = clamp(vec4(" + CombinerText(stage, stage.color) + ".rgb, " +
           CombinerText(stage, stage.alpha) + ".a), 0.0, 1.0);\n";
}

}  // namespace

// The last initialiser reads constantAlpha, which must therefore stay declared before
// blendsByOwnAlpha. Fog counts only when it is linear and the projection is perspective.
ShaderKey::ShaderKey(const PipelineState& state)
    : matrixPerVertex(state.input[GXAttr::kMatrixIndex].type != GXAttrType::kNone),
      stageCount(static_cast<std::uint8_t>(state.stageCount)),
      fog(state.fog.type == GXFogType::kLinear && state.raster.projectionType == GXProjectionType::kPerspective),
      constantAlpha(state.raster.StoresConstantAlpha()),
      blendsByOwnAlpha(constantAlpha && BlendsBySourceAlpha(state.raster)) {
    for (std::size_t i = 0; i < stageCount; ++i) {
        TevStage& stage = stages[i] = state.stages[i];
        // The map is kept only if a texture is there and the stage reads it; otherwise the stage
        // gets kNone and its generator is not copied. The test for kNone comes first, as it is no
        // index into the textures.
        if (stage.map != GXTexMap::kNone && state.textures[IndexOf(stage.map)] && Reads(stage, GXTevInput::kTexture)) {
            texCoordGens[IndexOf(stage.coordinate)] = state.texCoordGens[IndexOf(stage.coordinate)];
        } else {
            stage.map = GXTexMap::kNone;
        }
        // A channel that no stage reads keeps its default lighting, whatever the state holds for
        // it.
        if (Reads(stage, GXTevInput::kRasterized)) {
            channels[IndexOf(stage.channel)] = LightingOf(state.channels[IndexOf(stage.channel)]);
        }
    }
}

// Outputs that the fragment shader does not read are dropped when the two are linked.
std::string VertexShaderText(const ShaderKey& key) {
    std::string text = kVertexPrologue;
    text += key.matrixPerVertex ? kPaletteMatrix : kCurrentMatrix;
    text += kTransform;
    for (std::size_t i = 0; i < kTexCoordCount; ++i) {
        text += Numbered("vTexCoord", i) + " = " + TexCoordText(key.texCoordGens[i]) + ";\n";
    }
    for (std::size_t i = 0; i < kChannelCount; ++i) {
        text += Numbered("vChannel", i) + " = " + ChannelText(key.channels[i], i) + ";\n";
    }
    // Closes the main function that the prologue opened.
    return text + "}\n";
}

std::string FragmentShaderText(const ShaderKey& key) {
    std::string text = kFragmentPrologue;
    if (key.blendsByOwnAlpha) text += "layout(location = 0, index = 1) out vec4 oBlendWeight;\n";

    // A first stage that reads the previous result gets zero. The texel needs no start value,
    // since each stage sets it before use.
    text += "void main() {\nvec4 texel, previous = vec4(0.0);\n";
    for (std::size_t i = 0; i < key.stageCount; ++i) text += StageText(key.stages[i]);
    if (key.fog) text += "previous.rgb = mix(previous.rgb, uFogColor.rgb, clamp(vFog, 0.0, 1.0));\n";
    // Must come before the constant replaces the alpha, or blending would be weighted by the
    // constant.
    if (key.blendsByOwnAlpha) text += "oBlendWeight = previous;\n";
    if (key.constantAlpha) text += "previous.a = uConstantAlpha;\n";
    return text + "oPixel = previous;\n}\n";
}

}  // namespace platform
