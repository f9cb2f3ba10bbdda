/*
 * Keeps the game's drawing state in the one object that Pipeline() returns, so that setting state
 * makes no OpenGL call. A setting takes effect when a later draw hands the whole state to the
 * renderer. GXCopyDisp is the call here that reaches the renderer: it ends a frame by copying it
 * and, if asked, clears it for the next. Without an active renderer the state is still kept and
 * the copy does nothing.
 */
#include "platform/GX.h"

#include "platform/graphics/Renderer.h"

using namespace platform;

namespace {

// Stands outside the pipeline state, so GXInit leaves it as it is.
std::uint16_t sDrawSyncToken = 0;

RasterState& Raster() { return Pipeline().raster; }

// Centres the picture on the line: with a 640-wide screen the origin is (720 - 640) / 2 = 40.
constexpr VIRenderMode Ntsc480(VITvMode tvMode, VIFrameBufferMode frameBufferMode) {
    constexpr int kLineWidth = 720;
    return {.tvMode = tvMode,
            .frameBufferWidth = kScreenSize.width,
            .embeddedHeight = kScreenSize.height,
            .externalHeight = kScreenSize.height,
            .videoXOrigin = (kLineWidth - kScreenSize.width) / 2,
            .videoWidth = kScreenSize.width,
            .videoHeight = kScreenSize.height,
            .frameBufferMode = frameBufferMode};
}

}  // namespace

// Never destroyed: its textures must not outlast the OpenGL context and then be let go.
PipelineState& platform::Pipeline() {
    static auto* const sState = new PipelineState;
    return *sState;
}

// Assigning a fresh state also lets go of the loaded textures and sets the matrices back to
// identity.
void GXInit() { Pipeline() = {}; }

// OpenGL keeps its commands in order and reads nothing of the game's after a call, so there is nothing to wait for.
void GXSetDrawSync(std::uint16_t token) { sDrawSyncToken = token; }

std::uint16_t GXReadDrawSync() { return sDrawSyncToken; }

void GXSetProjection(const Mtx44 matrix, GXProjectionType type) {
    Pipeline().projection.Load(0, matrix);
    Raster().projectionType = type;
}

void GXSetViewport(float left, float top, float width, float height, float nearDepth, float farDepth) {
    Raster().viewport = {left, top, width, height};
    Raster().nearDepth = nearDepth;
    Raster().farDepth = farDepth;
}

void GXSetScissor(int left, int top, int width, int height) {
    Raster().scissor = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                        static_cast<float>(height)};
}

// The renderer subtracts the offset from viewport and scissor alike, so a positive x moves the
// picture left.
void GXSetScissorBoxOffset(int x, int y) {
    Raster().offsetX = x;
    Raster().offsetY = y;
}

void GXSetCullMode(GXCullMode mode) { Raster().cullMode = mode; }

void GXSetZMode(bool compare, GXCompare function, bool update) {
    Raster().depthTest = compare;
    Raster().depthFunction = function;
    Raster().depthUpdate = update;
}

void GXSetBlendMode(GXBlendMode mode, GXBlendFactor source, GXBlendFactor destination) {
    Raster().blendMode = mode;
    Raster().sourceFactor = source;
    Raster().destinationFactor = destination;
}

void GXSetColorUpdate(bool update) { Raster().colorUpdate = update; }

void GXSetAlphaUpdate(bool update) { Raster().alphaUpdate = update; }

void GXSetDstAlpha(bool enable, std::uint8_t alpha) {
    // Off is an empty optional and not 0, since 0 is an alpha that can be stored.
    Raster().constantAlpha = enable ? std::optional(alpha) : std::nullopt;
}

constinit const VIRenderMode GXNtsc480IntDf = Ntsc480(VITvMode::kNtscInterlaced, VIFrameBufferMode::kDoubleField);
constinit const VIRenderMode GXNtsc480Prog = Ntsc480(VITvMode::kNtscProgressive, VIFrameBufferMode::kSingleField);

// Takes the margin off both sides: 16 and 8 on a 640 x 480 mode move the x origin from 40 to 56
// and leave 608 x 464. A margin may be at most half the size, as the sizes are unsigned and would
// wrap.
void GXAdjustForOverscan(VIRenderMode& mode, std::uint16_t horizontal, std::uint16_t vertical) {
    mode.videoXOrigin += horizontal;
    mode.videoYOrigin += vertical;
    for (std::uint16_t* width : {&mode.frameBufferWidth, &mode.videoWidth}) *width -= 2 * horizontal;
    for (std::uint16_t* height : {&mode.embeddedHeight, &mode.externalHeight, &mode.videoHeight}) {
        *height -= 2 * vertical;
    }
}

// The viewport and scissor are measured against this size when they are scaled to real pixels.
void GXSetDispCopySrc(int width, int height) { Raster().frame = {width, height}; }

void GXSetCopyClear(GXColor color, std::uint32_t depth) {
    Pipeline().clearColor = color;
    Pipeline().clearDepth = depth;
}

void GXCopyDisp(const void* frameBuffer, bool clear) {
    Renderer* renderer = ActiveRenderer();
    if (!renderer) return;
    // The copy comes first because the clear wipes the picture. The address only names the copy;
    // nothing is read from it or written to it.
    renderer->CopyFrame(frameBuffer);
    if (clear) renderer->ClearFrame(Pipeline());
}
