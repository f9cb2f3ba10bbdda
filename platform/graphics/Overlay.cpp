/*
 * Draws one textured rectangle through the normal renderer, with a local pipeline state in place
 * of the game's. Its matrices stay at identity, so the corners are worked out in OpenGL's -1 to 1
 * range beforehand.
 */
#include "platform/graphics/Overlay.h"

#include "platform/graphics/Renderer.h"

namespace platform {
namespace {

Vertex Corner(const Box& box, float s, float t) {
    const float x = (box.left + s * box.width) / kScreenSize.width;
    const float y = (box.top + t * box.height) / kScreenSize.height;
    // Screen y runs down and OpenGL's runs up, hence the flip: (0, 0) becomes (-1, 1) and (320,
    // 240) becomes (0, 0).
    return {.position = {2 * x - 1, 1 - 2 * y, 0}, .texCoord = {s, t}};
}

}  // namespace

void DrawOverlay(std::shared_ptr<const Texture> texture, const Box& box) {
    const RasterState& game = Pipeline().raster;
    const Box wholeFrame{.width = static_cast<float>(game.frame.width),
                         .height = static_cast<float>(game.frame.height)};

    PipelineState state;
    state.textures[0] = std::move(texture);
    state.raster = {.frame = game.frame,
                    .viewport = wholeFrame,
                    .scissor = wholeFrame,
                    .offsetX = game.offsetX,
                    .offsetY = game.offsetY,
                    .depthTest = false,
                    .blendMode = GXBlendMode::kBlend};

    // The corners run clockwise on the screen, which the renderer takes as the front; the default
    // state culls backs.
    const Mesh quad{.vertices = {Corner(box, 0, 0), Corner(box, 1, 0), Corner(box, 1, 1), Corner(box, 0, 1)},
                    .corners = {0, 1, 2, 0, 2, 3}};
    ActiveRenderer()->Draw(state, quad);
}

}  // namespace platform
