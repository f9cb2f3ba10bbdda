/*
 * Keeps the corners, depth and colours of outlined and filled rectangles and answers the render
 * pass for them. The outlined kind hands its points to the current renderer, while the filled kind
 * only reports its priority. Colours arrive as bytes and are stored as floats out of 1.
 */
#include "game/presentation/hud/GfRectangle.h"

#include "engine/foundation/process/SfProcessManager.h"
#include "engine/render/scene/SfRenderDirectors.h"
#include "engine/render/scene/SfRenderer.h"

namespace {

constexpr float kFullIntensity = 255;

// Byte 51 becomes 0.2 and 255 becomes 1.
ScRGBAFloats ToFloats(StRGBABytes color) {
    return {color.red / kFullIntensity, color.green / kFullIntensity, color.blue / kFullIntensity,
            color.alpha / kFullIntensity};
}

}  // namespace

bool GcRectangle::Process(float, float, ScRenderNode*) {
    // The world matrix is pushed as it stands, so the rectangle adds no transform of its own.
    gProcessManager->PushMatrix(gProcessManager->GetWorldMatrix());
    return true;
}

int GcRectangle::Render(ScRenderNode*) {
    // Four sides need five points: the first corner comes again at the end to close the outline.
    const ScPoint3d outline[] = {{mMin.x, mMin.y, mZDepth},
                                 {mMin.x, mMax.y, mZDepth},
                                 {mMax.x, mMax.y, mZDepth},
                                 {mMax.x, mMin.y, mZDepth},
                                 {mMin.x, mMin.y, mZDepth}};
    // The alpha passed is fixed at 1, so the alpha given to SetColor has no effect on the outline.
    ScRendererDirector::sCurrentRenderer->DrawLines(outline, {mColor.red, mColor.green, mColor.blue, 1}, mLineWidth);
    return ScRenderNode::kDonePriority;
}

void GcRectangle::SetPosition(float x1, float y1, float x2, float y2) {
    mMin = {x1, y1};
    mMax = {x2, y2};
}

void GcRectangle::SetColor(StRGBABytes color) { mColor = ToFloats(color); }

int GcFilledRectangle::Render(ScRenderNode*) {
    return mAlphaChannel && !SrIsTransparentPass() ? ScRenderNode::kTransparentPriority : ScRenderNode::kDonePriority;
}

// The base class's mColor is left alone; this kind keeps its colours by corner.
void GcFilledRectangle::SetColor(StRGBABytes color) { mVertexColors.fill(ToFloats(color)); }

void GcFilledRectangle::SetVertexColor(std::uint32_t corner, StRGBABytes color) {
    if (corner < mVertexColors.size()) mVertexColors[corner] = ToFloats(color);
}
