/*
 * Draws meshes into an embedded frame of the host's resolution and keeps a copy of finished frames
 * for each frame buffer address. Draw sets the raster state only if it differs from the last, then
 * picks the program, fills its uniforms, binds textures and draws. mRasterInUse stands for what
 * OpenGL holds, so code that changes the target, masks or scissor by other means goes through
 * ReleaseRasterState, which makes the next Draw set everything again.
 */
#include "platform/graphics/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

void Enable(GLenum capability, bool enable) { enable ? glEnable(capability) : glDisable(capability); }

GLenum ToGL(GXCompare function) {
    // Indexed by the enumerator, so the order must be that of GXCompare.
    constexpr GLenum kFunctions[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                     GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return kFunctions[IndexOf(function)];
}

// When a constant alpha is to be stored, the first output's alpha is taken up by it, and the
// factors read the blending alpha from the second output.
GLenum ToGL(GXBlendFactor factor, bool alphaIsSecondOutput) {
    switch (factor) {
    case GXBlendFactor::kOne: break;
    case GXBlendFactor::kSourceAlpha: return alphaIsSecondOutput ? GL_SRC1_ALPHA : GL_SRC_ALPHA;
    case GXBlendFactor::kInverseSourceAlpha:
        return alphaIsSecondOutput ? GL_ONE_MINUS_SRC1_ALPHA : GL_ONE_MINUS_SRC_ALPHA;
    case GXBlendFactor::kDestinationAlpha: return GL_DST_ALPHA;
    case GXBlendFactor::kInverseDestinationAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ONE;
}

struct PixelBox {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
};

// Rounds edges rather than sizes, so boxes that touch on the game's screen also touch in pixels.
// With a 640 x 480 frame at 1280 x 960 and no offset, a box with top 0 and height 100 ends at 200
// from the top, which gives bottom 960 - 200 = 760 and height 200.
PixelBox ToPixels(const Box& box, const RasterState& raster, Size resolution) {
    const auto scaled = [](float position, int from, int to) {
        return static_cast<int>(std::lround(static_cast<double>(position) * to / from));
    };
    const auto x = [&](float at) { return scaled(at - raster.offsetX, raster.frame.width, resolution.width); };
    const auto y = [&](float at) { return scaled(at - raster.offsetY, raster.frame.height, resolution.height); };
    const int right = x(box.left + box.width);
    const int bottom = y(box.top + box.height);
    // OpenGL refuses a negative width or height, so an inverted box becomes an empty one.
    return {x(box.left), resolution.height - bottom, std::max(right - x(box.left), 0),
            std::max(bottom - y(box.top), 0)};
}

void SetBoxes(const RasterState& raster, Size resolution) {
    const PixelBox viewport = ToPixels(raster.viewport, raster, resolution);
    glViewport(viewport.left, viewport.bottom, viewport.width, viewport.height);

    const PixelBox scissor = ToPixels(raster.scissor, raster, resolution);
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor.left, scissor.bottom, scissor.width, scissor.height);
}

void SetBlending(const RasterState& raster) {
    Enable(GL_BLEND, raster.blendMode == GXBlendMode::kBlend);
    const bool constantAlpha = raster.StoresConstantAlpha();
    const GLenum source = ToGL(raster.sourceFactor, constantAlpha);
    const GLenum destination = ToGL(raster.destinationFactor, constantAlpha);
    // For alpha, one and zero write the constant unchanged while the colour still blends.
    glBlendFuncSeparate(source, destination, constantAlpha ? GL_ONE : source, constantAlpha ? GL_ZERO : destination);
}

void SetWriteMasks(const RasterState& raster) {
    glColorMask(raster.colorUpdate, raster.colorUpdate, raster.colorUpdate, raster.alphaUpdate);
    glDepthMask(raster.depthUpdate);
}

void SetRasterState(const RasterState& raster, Size resolution) {
    SetBoxes(raster, resolution);
    Enable(GL_CULL_FACE, raster.cullMode != GXCullMode::kNone);
    glCullFace(raster.cullMode == GXCullMode::kFront ? GL_FRONT : GL_BACK);

    glDepthRange(raster.nearDepth, raster.farDepth);
    // Clamping keeps orthographic shapes that lie nearer or farther than the depth range, which
    // would otherwise be clipped.
    Enable(GL_DEPTH_CLAMP, raster.projectionType == GXProjectionType::kOrthographic);
    Enable(GL_DEPTH_TEST, raster.depthTest);
    glDepthFunc(ToGL(raster.depthFunction));

    SetBlending(raster);
    SetWriteMasks(raster);
}

// glClear obeys the write masks and the scissor, so the caller has to set these first.
void Clear(GXColor color, std::uint32_t depth) {
    const auto [red, green, blue, alpha] = UnitColor(color);
    glClearColor(red, green, blue, alpha);
    glClearDepth(static_cast<double>(depth) / kGXFarthestDepth);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer(Size resolution) : mResolution(resolution) {
    // Clockwise triangles are the front for the whole life of the renderer; culling depends on it.
    glFrontFace(GL_CW);
    MakeEmbeddedFrame();
}

void Renderer::MakeEmbeddedFrame() {
    // Opens the write masks and lifts the scissor, so that the clear below reaches the whole new
    // frame.
    ReleaseRasterState();
    mEmbedded.emplace(mResolution, RenderTarget::Depth::kWith);
    Clear({}, kGXFarthestDepth);
}

void Renderer::Draw(const PipelineState& state, const MeshBuffer& mesh) {
    // An empty mRasterInUse differs from any state, so the first draw after a release binds the
    // frame again too.
    if (mRasterInUse != state.raster) {
        mEmbedded->BindForDrawing();
        SetRasterState(state.raster, mEmbedded->GetSize());
        mRasterInUse = state.raster;
    }

    const ShaderKey key(state);
    UseProgram(key);
    mProgramInUse->second.SetUniforms(state);
    // Only stages in use count; each map they name must have a texture loaded.
    for (const TevStage& stage : std::span(key.stages).first(key.stageCount)) {
        if (stage.map != GXTexMap::kNone) state.textures[IndexOf(stage.map)]->Bind(IndexOf(stage.map));
    }
    mesh.Draw();
}

void Renderer::Draw(const PipelineState& state, const Mesh& mesh) {
    // Saves a buffer load and a state change for lists that gave no triangles.
    if (mesh.corners.empty()) return;
    mStream.Load(mesh, GXArrayUse::kChanging);
    Draw(state, mStream);
}

void Renderer::UseProgram(const ShaderKey& key) {
    if (mProgramInUse && mProgramInUse->first == key) return;
    // The second key builds the Program, and only if there is none yet, so each key is compiled
    // once. The pointer refers to the map's own entry, which must not move as others are added.
    mProgramInUse = &*mPrograms.try_emplace(key, key).first;
    mProgramInUse->second.Use();
}

void Renderer::CopyFrame(const void* frameBuffer) {
    // A scissor left on would cut the copy short.
    ReleaseRasterState();
    const Size size = mEmbedded->GetSize();
    std::optional<RenderTarget>& copy = mExternal[frameBuffer];
    // An address keeps its target from frame to frame, and gets a new one only when the size has
    // changed. Only the picture is kept, so it needs no depth.
    if (!copy || copy->GetSize() != size) copy.emplace(size, RenderTarget::Depth::kWithout);

    copy->BindForDrawing();
    mEmbedded->CopyTo(0, 0, size);
    ++mCopyCount;
}

void Renderer::ClearFrame(const PipelineState& state) {
    // A changed resolution takes effect here, at the clear, and not in the middle of a frame.
    if (mEmbedded->GetSize() != mResolution) MakeEmbeddedFrame();
    ReleaseRasterState();
    mEmbedded->BindForDrawing();
    // The game's masks hold for the clear as well: with alpha update off, the old alpha stays.
    SetWriteMasks(state.raster);
    Clear(state.clearColor, state.clearDepth);
}

// Gives null for an address that no frame has been copied to.
const RenderTarget* Renderer::FindFrame(const void* frameBuffer) const {
    const auto found = mExternal.find(frameBuffer);
    return found == mExternal.end() ? nullptr : &*found->second;
}

void Renderer::ReleaseRasterState() {
    mRasterInUse.reset();
    glDisable(GL_SCISSOR_TEST);
    // Colour and depth updates are on by default, so this opens every mask.
    SetWriteMasks({.alphaUpdate = true});
}

}  // namespace platform
