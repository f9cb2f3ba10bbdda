#pragma once

#include <memory>

#include "platform/graphics/PipelineState.h"

namespace platform {

// Blends a picture of the console's own over the frame, in a box on a 640 x 480 screen. It neither uses nor changes the
// game's drawing state, but moves with the game's screen centre. Needs an active renderer.
void DrawOverlay(std::shared_ptr<const Texture> texture, const Box& box);

}  // namespace platform
