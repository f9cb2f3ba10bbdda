#pragma once

#include "engine/foundation/containers/SfString.h"
#include "engine/render/text/SfTextStyle.h"

// A text that is wrapped into a box. Lines that do not fit are not drawn.
class ScFontBox final : public ScTextElement {
public:
    SR_DECLARE_TYPE(ScFontBox);

    ScFontBox() = default;
    ScFontBox(float left, float top, float right, float bottom, float z, ScTileFont* font, std::string_view text)
        : ScTextElement({left, top, right, bottom}, z, font), mText(text) {}

    int Render(ScRenderNode* node) override;

    void SetString(std::string_view text) { mText = text; }
    void ContinueString(std::string_view text) { mText.append(text); }

    bool CheckTextFit() const;

    // Centres the box on a point, as wide as the text's first line and as high as all its lines.
    void SizeBoxToText(float centerX, float centerY);

private:
    std::uint32_t GetWrappedHeight() const;
    float GetFirstLineY() const;

    ScFixedStringTemplate<511> mText;
};
