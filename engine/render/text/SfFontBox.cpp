#include "engine/render/text/SfFontBox.h"

#include "engine/render/scene/SfRenderNode.h"
#include "engine/render/text/SfTextReader.h"
#include "engine/render/text/SfWordWrap.h"

SR_DEFINE_TYPE(ScFontBox, ScRenderObject);

int ScFontBox::Render(ScRenderNode*) {
    if (MustWaitForTransparentPass()) return ScRenderNode::kTransparentPriority;

    ScTileFont& font = FontForBox();
    const float x = AnchorIn(mBox);
    const float y = GetFirstLineY();
    const auto lineHeight = static_cast<float>(font.GetFontHeight());

    ScWordWrap wrap(font, mText, mBox.Width());
    for (float used = 0; used + lineHeight <= mBox.Height(); used += lineHeight) {
        const auto line = wrap.NextLine();
        if (!line) break;
        if (!line->empty()) font.DrawJust(mJustification, x, y + used, *line);
    }
    font.mColor = kDefaultColor;
    return ScRenderNode::kDonePriority;
}

bool ScFontBox::CheckTextFit() const {
    return mText.empty() || static_cast<float>(GetWrappedHeight()) <= mBox.Height();
}

void ScFontBox::SizeBoxToText(float centerX, float centerY) {
    const ScTileFont& font = FontForMeasuring();
    const auto halfWidth = static_cast<float>(font.GetStrLen(mText, false) / 2);
    const auto halfHeight = static_cast<float>(SrCountLines(mText) * font.GetFontHeight() / 2);
    mBox = {centerX - halfWidth, centerY - halfHeight, centerX + halfWidth, centerY + halfHeight};
}

std::uint32_t ScFontBox::GetWrappedHeight() const {
    const ScTileFont& font = FontForMeasuring();
    std::uint32_t height = 0;
    for (ScWordWrap wrap(font, mText, mBox.Width()); wrap.NextLine();) height += font.GetFontHeight();
    return height;
}

// The vertical placement moves the block here, and each line once more when it is drawn.
float ScFontBox::GetFirstLineY() const {
    const ScFontJustification vertical = mJustification & SeFontJustify::kVerticalMask;
    if (vertical == SeFontJustify::kBottom) return mBox.top + (mBox.Height() - static_cast<float>(GetWrappedHeight()));
    if (vertical != SeFontJustify::kMiddle) return mBox.top;

    const std::uint32_t belowFirstLine = GetWrappedHeight() - FontForMeasuring().GetFontHeight();
    return mBox.top + (mBox.Height() / 2 - static_cast<float>(belowFirstLine / 2));
}
