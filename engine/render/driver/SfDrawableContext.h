#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/foundation/math/SfColor.h"
#include "engine/foundation/math/SfVector.h"
#include "engine/foundation/memory/SfMemory.h"
#include "engine/render/driver/SfRenderMode.h"
#include "platform/GX.h"

// The graphics processor's vertex formats, as the context sets them up. All have a position and a texture coordinate.
enum SeVertexFormat {
    kVertexFormatPlain = 0,
    kVertexFormatNormal = 1,
    kVertexFormatRGB = 2,   // with a normal
    kVertexFormatRGBA = 3,  // with a normal
};

enum class SeLightType : std::uint32_t { kPoint = 1, kDirectional = 2 };

struct StContextLight {
    SeLightType type = SeLightType::kPoint;
    ScFastVector position;  // in the world; for a directional light, the unit vector along which it shines
    ScRGBFloats color;      // full intensity is 255
    float distance = 0;     // at which a point light has fallen to a tenth
};

// The render state that all drawing shares: modes, lights and fog. A state reaches the graphics processor only when it
// changes, and stays until someone changes it again, across frames too.
class ScDrawableContext : public SxHeapObject {
public:
    static constexpr std::size_t kMaxLights = kGXLightCount;

    ScDrawableContext();

    // Brings the graphics processor into step with the context: at start-up, and whenever the processor was reset.
    void Init();

    void FrameStart() { ++mFrameCount; }
    std::uint32_t GetFrameCount() const { return mFrameCount; }
    std::uint8_t GetFrameParity() const { return mFrameCount % 2; }

    // A mode that has no name is ignored. See also ScRenderModeScope.
    void SetRenderMode(SeRenderMode mode, std::uint32_t value);
    void SetDepthCompare(SeDepthCompare compare);
    std::uint32_t GetRenderMode(SeRenderMode mode) const;
    bool IsOn(SeRenderMode mode) const { return GetRenderMode(mode) != 0; }

    // Switches blending on and depth writing off, or the other way round.
    void SetSeeThrough(bool on);

    // Linear, by depth in front of the camera.
    void SetFogRange(float start, float end);
    void SetFogColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    // ---- Lights and the texture environment (SfDrawableContextLights.cpp)

    void ClearAllLights();
    // Ignored when there are kMaxLights already.
    void AddLight(const StContextLight& light);

    // Programs lights, colour channels and TEV stages for what is drawn next. It does nothing until lighting has first
    // been switched or a light added.
    void SetupLights();

    // The same, for what has neither lights nor vertex colours. Lighting stays off.
    void SetUpUnlit();

    // Makes stage 0's alpha that of the texture times this, until the stage is next set up.
    static void ScaleTextureAlpha(std::uint8_t alpha);

    // Whether what is drawn next has colours, and alpha, in its vertices. SetupLights reads them.
    bool mVertexColor = false;
    bool mVertexAlpha = false;

    // Set around a character's reflective overlay: materials blend by their alpha, and models map textures by normals.
    bool mReflectionPass = false;

protected:
    bool mLightsDirty = false;

private:
    struct StLightMasks {
        std::uint32_t directional = 0;
        std::uint32_t point = 0;
    };

    void UpdateDepth() const;
    void UpdateBlend() const;
    void UpdateFog() const;
    void ResetScissor() const;

    StLightMasks LoadLights() const;
    void SetupLitStage(std::uint32_t directionalLights) const;
    void SetupVertexColors(std::uint32_t directionalLights) const;

    std::array<std::uint32_t, kNumRenderModes> mModes{};
    GXCompare mDepthFunction = GXCompare::kLess;
    std::uint32_t mFrameCount = 0;

    std::array<StContextLight, kMaxLights> mLights{};
    std::size_t mNumLights = 0;

    float mFogStart = 0;
    float mFogEnd = 0;
    GXColor mFogColor;
};
