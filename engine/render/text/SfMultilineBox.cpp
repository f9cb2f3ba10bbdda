#include "engine/render/text/SfMultilineBox.h"

#include <algorithm>
#include <utility>

#include "engine/foundation/core/SfNumeric.h"
#include "engine/render/scene/SfRenderer.h"
#include "engine/render/text/SfTextReader.h"

SR_DEFINE_TYPE(ScMultilineBox, ScRenderObject);

namespace {

bool HasKnownPlacement(const ScTextStyle& style) {
    const ScFontJustification horizontal = style.mJustification & SeFontJustify::kHorizontalMask;
    return horizontal.IsEmpty() || horizontal == SeFontJustify::kCenter || horizontal == SeFontJustify::kRight;
}

}  // namespace

ScMultilineBox::ScMultilineBox(float x, float y, float z, ScTileFont* font, ScFontJustification justification,
                               std::uint32_t transparency, float scaleX, float scaleY, StRGBABytes color)
    : ScTextElement({}, z, font), mPosition{x, y} {
    mJustification = justification;
    mTransparency = static_cast<float>(transparency);
    mScale = {scaleX, scaleY};
    mColor = color;
    mLayoutDirty = false;
}

int ScMultilineBox::Render(ScRenderNode*) {
    if (!SrIsTransparentPass()) return ScRenderNode::kTransparentPriority;

    ScPoint2d pen{0, CalcBoxSize().top};
    for (const StTextLine& line : mLines) {
        if (HasKnownPlacement(line.style)) pen.x = line.style.AnchorIn(mBox);
        line.style.FontForBox().DrawJust(line.style.JustificationOfLine(), pen.x, pen.y, line.text);
        pen.y += static_cast<float>(line.GetHeight());
    }
    return ScRenderNode::kDonePriority;
}

void ScMultilineBox::SetPosition(float x, float y, SeBoxAnchor anchor) {
    mPosition = {x, y};
    mAnchor = anchor;
    CalcBoxPos(SrToUInt32(mBox.Width()), SrToUInt32(mBox.Height()));
}

std::uint32_t ScMultilineBox::AddString(std::string_view text) {
    mLines.push_back({.text = text, .style = static_cast<const ScTextStyle&>(*this)});
    mLayoutDirty = true;
    return static_cast<std::uint32_t>(mLines.size() - 1);
}

void ScMultilineBox::ClearAllStrings() {
    mLines.clear();
    mLayoutDirty = true;
}

void ScMultilineBox::SetLineString(std::uint32_t index, std::string_view text) {
    if (StTextLine* line = FindLineToResize(index)) line->text = text;
}

void ScMultilineBox::SetLineFont(std::uint32_t index, ScTileFont* font) {
    if (StTextLine* line = FindLineToResize(index)) line->style.mFont = font;
}

void ScMultilineBox::SetLineJustification(std::uint32_t index, ScFontJustification justification) {
    if (StTextLine* line = FindLine(index)) line->style.mJustification = justification;
}

void ScMultilineBox::SetLineTransparency(std::uint32_t index, std::int32_t level) {
    if (StTextLine* line = FindLine(index)) line->style.SetTransparency(level);
}

void ScMultilineBox::SetLineScale(std::uint32_t index, float x, float y) {
    if (StTextLine* line = FindLineToResize(index)) line->style.mScale = {x, y};
}

void ScMultilineBox::SetLineColor(std::uint32_t index, StRGBABytes color) {
    if (StTextLine* line = FindLine(index)) line->style.mColor = color;
}

std::uint32_t ScMultilineBox::StTextLine::GetHeight() const {
    return SrCountLines(text) * style.FontForMeasuring().GetFontHeight();
}

ScMultilineBox::StTextLine* ScMultilineBox::FindLineToResize(std::uint32_t index) {
    mLayoutDirty = true;
    return FindLine(index);
}

const StTextRect& ScMultilineBox::CalcBoxSize() {
    if (!std::exchange(mLayoutDirty, false)) return mBox;

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    for (const StTextLine& line : mLines) {
        width = std::max(width, line.style.FontForMeasuring().GetStrLen(line.text, true));
        height += line.GetHeight();
    }
    CalcBoxPos(width, height);
    return mBox;
}

void ScMultilineBox::CalcBoxPos(std::uint32_t width, std::uint32_t height) {
    const auto [x, y] = mPosition;
    const ScPoint2d size{static_cast<float>(width), static_cast<float>(height)};
    const ScPoint2d half{static_cast<float>(width / 2), static_cast<float>(height / 2)};
    switch (mAnchor) {
    case SeBoxAnchor::kCenter: mBox = {x - half.x, y - half.y, x + half.x, y + half.y}; break;
    case SeBoxAnchor::kTopLeft: mBox = {x, y, x + size.x, y + size.y}; break;
    case SeBoxAnchor::kTopRight: mBox = {x - size.x, y, x, y + size.y}; break;
    case SeBoxAnchor::kBottomLeft: mBox = {x, y - size.y, x + size.x, y}; break;
    case SeBoxAnchor::kBottomRight: mBox = {x - size.x, y - size.y, x, y}; break;
    }
}
