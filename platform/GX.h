// The console's graphics processor. It is one state machine: whatever a call sets stays set, across frames too.
//
// It does its work as it is told, so it has no command queue to size and no caches to invalidate, and it computes just
// the texture coordinates and colour channels that the active TEV stages read.
#pragma once

#include <cstdint>

#include "platform/GXGeometry.h"
#include "platform/GXShading.h"
#include "platform/GXTexture.h"
#include "platform/MTX.h"
#include "platform/VI.h"

// Puts all state back to its defaults: a 640 x 480 frame with viewport and scissor box to match, identity matrices, no
// vertex attributes, back faces culled, one TEV stage that replaces with map 0, unlit channels, no fog, no blending,
// less-or-equal depth test with update, colour but no alpha update, and clearing to transparent black at the far plane.
void GXInit();

// The token can be read back once everything before it has been drawn.
void GXSetDrawSync(std::uint16_t token);
std::uint16_t GXReadDrawSync();

// ---- From view space to the frame buffer. The frame buffer's pixels count from its top left corner.

enum class GXProjectionType { kPerspective, kOrthographic };

// For column vectors; depth runs from -1 (near) to 1 (far). An orthographic projection clamps depth instead of clipping
// by it, and is free of fog.
void GXSetProjection(const Mtx44 matrix, GXProjectionType type);

void GXSetViewport(float left, float top, float width, float height, float nearDepth, float farDepth);
void GXSetScissor(int left, int top, int width, int height);

// Moves all that is drawn, and the scissor box with it, left by x and up by y.
void GXSetScissorBoxOffset(int x, int y);

// A front face runs clockwise on the screen.
enum class GXCullMode { kNone, kFront, kBack };
void GXSetCullMode(GXCullMode mode);

// ---- Writing pixels

enum class GXCompare { kNever, kLess, kEqual, kLessOrEqual, kGreater, kNotEqual, kGreaterOrEqual, kAlways };

// Without the comparison, depth is not updated either.
void GXSetZMode(bool compare, GXCompare function, bool update);

enum class GXBlendMode { kNone, kBlend };
enum class GXBlendFactor { kOne, kSourceAlpha, kInverseSourceAlpha, kDestinationAlpha, kInverseDestinationAlpha };
void GXSetBlendMode(GXBlendMode mode, GXBlendFactor source, GXBlendFactor destination);

void GXSetColorUpdate(bool update);
void GXSetAlphaUpdate(bool update);

// While enabled, an alpha update stores this value. Blending still uses the pixel's own alpha.
void GXSetDstAlpha(bool enable, std::uint8_t alpha);

// ---- From the frame buffer to the television

extern const VIRenderMode GXNtsc480IntDf;
extern const VIRenderMode GXNtsc480Prog;

// Takes a margin off each edge of the picture, which stays centred.
void GXAdjustForOverscan(VIRenderMode& mode, std::uint16_t horizontal, std::uint16_t vertical);

// The size of the frame that fills the screen.
void GXSetDispCopySrc(int width, int height);

inline constexpr std::uint32_t kGXFarthestDepth = 0xFFFFFF;
void GXSetCopyClear(GXColor color, std::uint32_t depth);

// Copies the frame to an external frame buffer, for VISetNextFrameBuffer. The address only names the buffer: its memory
// is not written. Clearing affects those of colour, alpha and depth whose update is on.
void GXCopyDisp(const void* frameBuffer, bool clear);
