#include "engine/render/text/SfTextStyle.h"

#include "engine/foundation/core/SfNumeric.h"
#include "engine/render/scene/SfRenderer.h"

ScTileFont& ScTextStyle::FontForMeasuring() const {
    static ScTileFont emptyFont;
    ScTileFont& font = mFont ? *mFont : emptyFont;
    font.mScale = mScale;
    return font;
}

ScTileFont& ScTextStyle::FontForDrawing() const {
    ScTileFont& font = FontForMeasuring();
    font.SetTransparency(SrToInt32(mTransparency));
    font.mColor = mColor;
    return font;
}

ScTileFont& ScTextStyle::FontForBox() const {
    ScTileFont& font = FontForDrawing();
    if (mTransparency < kOpaque) font.mTransparencyEnabled = true;
    return font;
}

float ScTextStyle::AnchorIn(const StTextRect& box) const {
    const ScFontJustification horizontal = mJustification & SeFontJustify::kHorizontalMask;
    if (horizontal == SeFontJustify::kCenter) return box.left + box.Width() / 2;
    return horizontal == SeFontJustify::kRight ? box.right : box.left;
}

void ScTextElement::SetFont(ScTileFont* font) {
    mFont = font;
    mLayoutDirty = true;
}

void ScTextElement::SetScale(float x, float y) {
    mScale = {x, y};
    mLayoutDirty = true;
}

void ScTextElement::SetBox(float left, float top, float right, float bottom, float z) {
    mBox = {left, top, right, bottom};
    mZDepth = z;
    mLayoutDirty = true;
}

bool ScTextElement::MustWaitForTransparentPass() const {
    return (mTransparency < kOpaque || (mFont && mFont->IsSeeThrough())) && !SrIsTransparentPass();
}
