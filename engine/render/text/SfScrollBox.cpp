#include "engine/render/text/SfScrollBox.h"

#include <utility>

#include "engine/foundation/core/SfByteReader.h"
#include "engine/foundation/core/SfNumeric.h"
#include "engine/foundation/files/SfFile.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "engine/render/scene/SfRenderNode.h"
#include "engine/render/text/SfWordWrap.h"

SR_DEFINE_TYPE(ScScrollBox, ScRenderObject);

ScScrollBox::ScScrollBox(float left, float top, float right, float bottom, float z, ScTileFont* font,
                         std::string_view text)
    : ScTextElement({left, top, right, bottom}, z, font), mText(text) {
    CalcStrings();
}

int ScScrollBox::Render(ScRenderNode*) {
    if (MustWaitForTransparentPass()) return ScRenderNode::kTransparentPriority;
    CalcStrings();

    ScDrawableContext& context = *ScGraphicsDriver::mDefaultContext;
    context.SetRenderMode(SeRenderMode::kScissorLeft, SrToUInt32(mBox.left));
    context.SetRenderMode(SeRenderMode::kScissorRight, SrToUInt32(mBox.right));
    context.SetRenderMode(SeRenderMode::kScissorTop, SrToUInt32(mBox.top));
    context.SetRenderMode(SeRenderMode::kScissorBottom, SrToUInt32(mBox.bottom));
    context.SetRenderMode(SeRenderMode::kScissor, true);
    DrawLines();
    context.SetRenderMode(SeRenderMode::kScissor, false);
    return ScRenderNode::kDonePriority;
}

void ScScrollBox::SetString(std::string_view text) {
    mText = text;
    mLayoutDirty = true;
}

void ScScrollBox::AppendString(std::string_view text) {
    mText.append(text);
    mLayoutDirty = true;
}

void ScScrollBox::SetStringFromFile(std::string_view path) {
    const ScFileData file = FileLoad(path);
    ScByteReader reader(file.Bytes(), std::endian::big);
    if (!reader.AtEnd()) SetString(reader.FixedText(reader.Size()));
}

std::uint32_t ScScrollBox::GetTextHeight() {
    CalcStrings();
    return mTextHeight;
}

void ScScrollBox::CalcStrings() {
    if (!std::exchange(mLayoutDirty, false)) return;

    const ScTileFont& font = FontForMeasuring();
    mLines.clear();
    for (ScWordWrap wrap(font, mText, mBox.Width()); const auto line = wrap.NextLine();) mLines.push_back(*line);
    mDrawnLineCount = 0;
    mTextHeight = static_cast<std::uint32_t>(mLines.size()) * font.GetFontHeight();
}

void ScScrollBox::DrawLines() {
    const ScTileFont& font = FontForBox();
    const auto lineHeight = static_cast<float>(font.GetFontHeight());
    const float firstY = mBox.top + static_cast<float>(mTextOffset) - static_cast<float>(mTextPosition);

    mDrawnLineCount = static_cast<std::uint32_t>(mLines.size());
    for (std::size_t i = 0; i < mLines.size(); ++i) {
        const float y = firstY + static_cast<float>(i) * lineHeight;
        if (y + lineHeight >= mBox.top && y <= mBox.bottom) {
            font.DrawJust(JustificationOfLine(), AnchorIn(mBox), y, mLines[i]);
        }
    }
}
