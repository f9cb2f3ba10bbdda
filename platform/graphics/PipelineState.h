// Everything that the GX calls set. A default-constructed state is the one after GXInit.
#pragma once

#include <array>
#include <optional>

#include "platform/GX.h"
#include "platform/graphics/Mesh.h"

namespace platform {

// These counts size the arrays below, but Program names its two texture maps and two channels one
// by one, so a larger count needs changes there too.
inline constexpr std::size_t kTexMapCount = 2;
inline constexpr std::size_t kTexCoordCount = 2;
inline constexpr std::size_t kTexMatrixCount = 2;
inline constexpr std::size_t kChannelCount = 2;
inline constexpr std::size_t kTevStageCount = 2;

inline constexpr GXColor kOpaqueWhite{255, 255, 255, 255};
inline constexpr GXColor kOpaqueBlack{0, 0, 0, 255};

template <typename Enum>
constexpr std::size_t IndexOf(Enum value) {
    // Checks no range; an enumerator that stands for none is not an index and must be sorted out
    // before.
    return static_cast<std::size_t>(value);
}

using Row = std::array<float, 4>;

inline constexpr float kFullIntensity = 255;

// Maps 255 to 1 and 51 to 0.2. A signed colour may give values below 0.
template <typename Color>
Row UnitColor(Color color) {
    return {color.red / kFullIntensity, color.green / kFullIntensity, color.blue / kFullIntensity,
            color.alpha / kFullIntensity};
}

// Matrices of so many rows each, end to end, as the shaders take them.
template <std::size_t kRowsEach, std::size_t kCount = 1>
struct Matrices {
    constexpr Matrices() {
        // Makes each matrix an identity: with three rows each, row 4 is the second row of the
        // second matrix and gets its 1 in column 1.
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i][i % kRowsEach] = 1;
    }

    void Load(std::size_t index, const float matrix[][4]) {
        // Copies the rows, so the caller's matrix may change afterwards. An index past the last
        // matrix throws.
        for (std::size_t i = 0; i < kRowsEach; ++i) rows.at(index * kRowsEach + i) = std::to_array(matrix[i]);
    }

    // The rows lie end to end, so the pointer can be read as kRowsEach * 4 floats.
    const float* Data(std::size_t index = 0) const { return rows.at(index * kRowsEach).data(); }

    std::array<Row, kRowsEach * kCount> rows{};
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

inline constexpr Size kScreenSize{640, 480};

// Measured in the game's screen units from the top left; the renderer turns it into pixels counted
// from the bottom.
struct Box {
    float left = 0;
    float top = 0;
    float width = kScreenSize.width;
    float height = kScreenSize.height;

    bool operator==(const Box&) const = default;
};

// What OpenGL does outside the shaders.
struct RasterState {
    Size frame = kScreenSize;
    Box viewport{};
    Box scissor{};
    int offsetX = 0;
    int offsetY = 0;
    float nearDepth = 0;
    float farDepth = 1;
    // Orthographic drawing turns on depth clamping in the renderer.
    GXProjectionType projectionType = GXProjectionType::kPerspective;
    GXCullMode cullMode = GXCullMode::kBack;

    bool depthTest = true;
    GXCompare depthFunction = GXCompare::kLessOrEqual;
    bool depthUpdate = true;

    GXBlendMode blendMode = GXBlendMode::kNone;
    GXBlendFactor sourceFactor = GXBlendFactor::kSourceAlpha;
    GXBlendFactor destinationFactor = GXBlendFactor::kInverseSourceAlpha;
    bool colorUpdate = true;
    bool alphaUpdate = false;
    std::optional<std::uint8_t> constantAlpha{};

    // A constant counts only while alpha is written at all; it changes how the renderer blends.
    bool StoresConstantAlpha() const { return alphaUpdate && constantAlpha; }
    // The renderer compares whole states to decide whether OpenGL must be set again, so a field
    // left out of this would be missed when it changes.
    bool operator==(const RasterState&) const = default;
};

struct TexCoordGen {
    GXTexGenSource source = GXTexGenSource::kTexCoord0;
    GXTexMtx matrix = GXTexMtx::kIdentity;

    auto operator<=>(const TexCoordGen&) const = default;
};

struct Channel {
    GXColorSource colorSource = GXColorSource::kVertex;
    GXColorSource alphaSource = GXColorSource::kVertex;
    // One bit for each light, the lowest for light 0.
    std::uint32_t lightMask = 0;
    GXAttenuation attenuation = GXAttenuation::kNone;
    GXColor ambient = kOpaqueBlack;
    GXColor material = kOpaqueWhite;
};

using TevInputs = std::array<GXTevInput, 4>;
// Only the last input, which is added as it is, carries the texture; the zeros take away the rest.
inline constexpr TevInputs kTextureAlone{GXTevInput::kZero, GXTevInput::kZero, GXTevInput::kZero, GXTevInput::kTexture};

struct TevStage {
    GXTexCoordID coordinate = GXTexCoordID::k0;
    GXTexMap map = GXTexMap::k0;
    GXChannel channel = GXChannel::k0;
    TevInputs color = kTextureAlone;
    TevInputs alpha = kTextureAlone;

    auto operator<=>(const TevStage&) const = default;
};

// Program divides by end - start, so a type other than kNone needs the two to differ.
struct Fog {
    GXFogType type = GXFogType::kNone;
    float start = 0;
    float end = 0;
    GXColor color{};
};

struct PipelineState {
    VertexInput input{};
    Matrices<3, kGXMatrixSlotCount> palette{};
    // Counts whole matrices, while Vertex::matrixRow counts rows: slot 2 begins at row 6.
    std::size_t currentMatrix = 0;
    Matrices<4> projection{};

    // Shared ownership keeps a loaded texture alive for drawing even after the game drops its own
    // object.
    std::array<std::shared_ptr<const Texture>, kTexMapCount> textures{};
    std::array<TexCoordGen, kTexCoordCount> texCoordGens{};
    Matrices<2, kTexMatrixCount> texMatrices{};

    std::array<GXLightObj, kGXLightCount> lights{};
    std::array<Channel, kChannelCount> channels{};

    // At least 1, and at most kTevStageCount, as GXSetNumTevStages sees to.
    std::size_t stageCount = 1;
    // The second stage starts with the second coordinate and map, so the two do not read the same
    // texture by default.
    std::array<TevStage, kTevStageCount> stages{{{}, {.coordinate = GXTexCoordID::k1, .map = GXTexMap::k1}}};
    GXSignedColor register1{};
    Fog fog{};

    RasterState raster{};
    GXColor clearColor{};
    // Runs from 0 to kGXFarthestDepth, which the renderer scales to 0 to 1.
    std::uint32_t clearDepth = kGXFarthestDepth;
};

// The graphics processor's own.
PipelineState& Pipeline();

}  // namespace platform
