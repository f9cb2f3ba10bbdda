// Rectangles. Neither kind changes a pixel: the renderer draws no lines, and the filled one has no geometry.
#pragma once

#include <array>

#include "engine/foundation/math/SfColor.h"
#include "engine/render/bounds/SfBoundingRect.h"
#include "engine/render/scene/SfRenderObject.h"

class GcRectangle : public ScRenderObject, public ScBoundingRect {
public:
    GcRectangle() : ScBoundingRect(kZeroPoint2d, kZeroPoint2d) {}

    bool Process(float time, float deltaTime, ScRenderNode* node) override;
    int Render(ScRenderNode* node) override;

    // The corners are kept as given, in any order.
    void SetPosition(float x1, float y1, float x2, float y2);
    void SetZDepth(float z) { mZDepth = z; }
    virtual void SetColor(StRGBABytes color);

private:
    ScRGBAFloats mColor{1, 1, 1, 0};
    float mLineWidth = 1;
    float mZDepth = -1;
};

class GcFilledRectangle final : public GcRectangle {
public:
    int Render(ScRenderNode* node) override;

    // Of all four corners.
    void SetColor(StRGBABytes color) override;
    // A corner above 3 is ignored.
    void SetVertexColor(std::uint32_t corner, StRGBABytes color);

    bool mAlphaChannel = false;

private:
    std::array<ScRGBAFloats, 4> mVertexColors{kWhiteRGBAFloats, kWhiteRGBAFloats, kWhiteRGBAFloats, kWhiteRGBAFloats};
};
