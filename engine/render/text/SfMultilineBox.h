#pragma once

#include "engine/foundation/containers/SfString.h"
#include "engine/render/text/SfTextStyle.h"

// The point of a box that lies at its position. With any other value the box stays where it is.
enum class SeBoxAnchor : std::int32_t { kCenter, kTopLeft, kTopRight, kBottomLeft, kBottomRight };

// A stack of strings, each in a style of its own, in a box that is sized to them. A new line takes the box's style.
class ScMultilineBox final : public ScTextElement {
public:
    SR_DECLARE_TYPE(ScMultilineBox);

    ScMultilineBox() { mColor = {0, 0, 0, 1}; }
    ScMultilineBox(float x, float y, float z, ScTileFont* font, ScFontJustification justification,
                   std::uint32_t transparency, float scaleX, float scaleY, StRGBABytes color);

    int Render(ScRenderNode* node) override;

    void SetPosition(float x, float y, SeBoxAnchor anchor);

    // Gives the index of the line.
    std::uint32_t AddString(std::string_view text);
    void DeleteString(std::uint32_t) {}
    void ClearAllStrings();

    // These ignore an index that has no line.
    void SetLineString(std::uint32_t index, std::string_view text);
    void SetLineFont(std::uint32_t index, ScTileFont* font);
    void SetLineJustification(std::uint32_t index, ScFontJustification justification);
    void SetLineTransparency(std::uint32_t index, std::int32_t level);
    void SetLineScale(std::uint32_t index, float x, float y);
    void SetLineColor(std::uint32_t index, StRGBABytes color);

    float GetXMin() { return CalcBoxSize().left; }
    float GetYMin() { return CalcBoxSize().top; }
    float GetXMax() { return CalcBoxSize().right; }
    float GetYMax() { return CalcBoxSize().bottom; }

private:
    struct StTextLine {
        std::uint32_t GetHeight() const;

        ScNameString text;
        ScTextStyle style;
    };

    StTextLine* FindLine(std::uint32_t index) { return index < mLines.size() ? &mLines[index] : nullptr; }
    StTextLine* FindLineToResize(std::uint32_t index);
    const StTextRect& CalcBoxSize();
    void CalcBoxPos(std::uint32_t width, std::uint32_t height);

    ScPoint2d mPosition;
    SeBoxAnchor mAnchor = SeBoxAnchor::kCenter;
    ScHeapVector<StTextLine> mLines;
};
