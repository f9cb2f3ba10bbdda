#pragma once

#include "engine/foundation/containers/SfString.h"
#include "engine/render/text/SfTextStyle.h"

// A long text that is wrapped once, and then scrolled through a box which clips it.
class ScScrollBox final : public ScTextElement {
public:
    SR_DECLARE_TYPE(ScScrollBox);

    ScScrollBox() = default;
    ScScrollBox(float left, float top, float right, float bottom, float z, ScTileFont* font, std::string_view text);
    ScScrollBox(const ScScrollBox&) = delete;

    int Render(ScRenderNode* node) override;

    void SetString(std::string_view text);
    void AppendString(std::string_view text);
    // An empty or missing file changes nothing.
    void SetStringFromFile(std::string_view path);

    std::uint32_t GetTextHeight();
    float GetLineHeight() const { return static_cast<float>(FontForMeasuring().GetFontHeight()); }

    // As of the last time it was drawn; 0 if it has been wrapped anew since.
    std::uint32_t GetNumLines() const { return mDrawnLineCount; }

    std::uint32_t mTextOffset = 0;    // moves the text down
    std::uint32_t mTextPosition = 0;  // moves it up

private:
    void CalcStrings();
    void DrawLines();

    ScFixedStringTemplate<4095> mText;
    ScHeapVector<std::string_view> mLines;  // parts of mText
    std::uint32_t mDrawnLineCount = 0;
    std::uint32_t mTextHeight = 0;
};
