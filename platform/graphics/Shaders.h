// Writes a pair of shaders for each way in which the pipeline is set up. They never branch: a software rasteriser would
// pay for both sides at every pixel.
#pragma once

#include <string>

#include "platform/graphics/PipelineState.h"

namespace platform {

// The state that decides the shaders' text. What cannot affect the picture is left at its default, so that leftovers
// from earlier drawing do not multiply the shaders.
struct ShaderKey {
    struct Lighting {
        GXColorSource colorSource = GXColorSource::kRegister;
        GXColorSource alphaSource = GXColorSource::kRegister;
        GXAttenuation attenuation = GXAttenuation::kNone;
        std::uint8_t lightCount = 0;

        auto operator<=>(const Lighting&) const = default;
    };

    ShaderKey() = default;
    explicit ShaderKey(const PipelineState& state);

    auto operator<=>(const ShaderKey&) const = default;

    bool matrixPerVertex = false;
    std::array<TexCoordGen, kTexCoordCount> texCoordGens{};
    std::array<Lighting, kChannelCount> channels{};
    std::uint8_t stageCount = 0;
    std::array<TevStage, kTevStageCount> stages{};
    bool fog = false;
    bool constantAlpha = false;
    bool blendsByOwnAlpha = false;  // while storing the constant: the own alpha is then a second output
};

std::string VertexShaderText(const ShaderKey& key);
std::string FragmentShaderText(const ShaderKey& key);

}  // namespace platform
