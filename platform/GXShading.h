// How the graphics processor colours a pixel: lit vertex colours, the texture environment (TEV), and fog.
#pragma once

#include <cstdint>

#include "platform/GXTexture.h"
#include "platform/MTX.h"

struct GXColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const GXColor&) const = default;
};

// 255 is full intensity here too.
struct GXSignedColor {
    std::int16_t red = 0;
    std::int16_t green = 0;
    std::int16_t blue = 0;
    std::int16_t alpha = 0;
};

// ---- Lighting, for each vertex

inline constexpr int kGXLightCount = 4;

struct GXLightObj {
    Vec position{};  // in view space
    GXColor color{};
    float falloff = 0;  // under GXAttenuation::kDistance, brightness is 1 / (1 + falloff * distance)
};

// Sets the gentle falloff that leaves this share of the light at this distance; none if there is no such falloff.
void GXInitLightDistAttn(GXLightObj& light, float referenceDistance, float referenceBrightness);
void GXLoadLightObj(const GXLightObj& light, int index);

enum class GXChannel : std::uint8_t { k0, k1 };
enum class GXColorSource : std::uint8_t { kRegister, kVertex };
enum class GXAttenuation : std::uint8_t { kNone, kDistance };

// Bit i of the mask is light i. With no lights, the channel is unlit: its colour is the material's. With some, that is
// multiplied by the ambient colour plus their diffuse light, which together stop at white.
void GXSetChanCtrl(GXChannel channel, GXColorSource material, std::uint32_t lightMask = 0,
                   GXAttenuation attenuation = GXAttenuation::kNone);

// A channel's alpha is never lit, and its register is opaque.
void GXSetChanAlphaCtrl(GXChannel channel, GXColorSource source);

// Red, green and blue only. The defaults are black and white.
void GXSetChanAmbColor(GXChannel channel, GXColor color);
void GXSetChanMatColor(GXChannel channel, GXColor color);

// ---- The texture environment

enum class GXTevStage : std::uint8_t { k0, k1 };

// 1 or 2.
void GXSetNumTevStages(int count);

// Where a stage gets its texture and its rasterised colour. Without a map, the texture is white. By default stage n
// reads map n at coordinate n, and channel 0.
void GXSetTevOrder(GXTevStage stage, GXTexCoordID coordinate, GXTexMap map, GXChannel channel);

enum class GXTevInput : std::uint8_t { kZero, kOne, kTexture, kRasterized, kRegister1, kPrevious };

// A stage gives d + (1 - c) * a + c * b, clamped to 0..1, and the next one reads that as kPrevious.
// So (kZero, x, y, kZero) is x * y, and (kZero, kZero, kZero, x) is x.
void GXSetTevColorIn(GXTevStage stage, GXTevInput a, GXTevInput b, GXTevInput c, GXTevInput d);
void GXSetTevAlphaIn(GXTevStage stage, GXTevInput a, GXTevInput b, GXTevInput c, GXTevInput d);

// Sets a stage's colour and alpha inputs alike.
enum class GXTevMode {
    kReplace,   // the texture
    kModulate,  // the texture times the rasterised colour in stage 0, times the previous colour in stage 1
};
void GXSetTevOp(GXTevStage stage, GXTevMode mode);

// Both set colour register 1.
void GXSetTevColor(GXColor color);
void GXSetTevSignedColor(GXSignedColor color);

// ---- Fog

enum class GXFogType { kNone, kLinear };

// Start and end are depths in front of the eye. There is no fog when they are equal.
void GXSetFog(GXFogType type, float start, float end, GXColor color);
