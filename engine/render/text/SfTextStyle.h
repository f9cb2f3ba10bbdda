#pragma once

#include "engine/render/scene/SfRenderObject.h"
#include "engine/render/text/SfTileFont.h"

// How one user wants a shared font to look.
class ScTextStyle {
public:
    static constexpr StRGBABytes kDefaultColor{191, 191, 191, 255};
    static constexpr float kOpaque = ScTileFont::kOpaque;

    explicit ScTextStyle(ScTileFont* font = nullptr) : mFont(font) {}

    void SetTransparency(std::int32_t level) { mTransparency = static_cast<float>(level); }
    void SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) {
        mColor = {red, green, blue, alpha};
    }

    // Each sets the font up and gives it; without a font, an empty one.
    ScTileFont& FontForMeasuring() const;
    ScTileFont& FontForDrawing() const;
    // A box that fades also switches the font's transparency on, and nothing switches it off again.
    ScTileFont& FontForBox() const;

    // Where the lines of a box are anchored.
    float AnchorIn(const StTextRect& box) const;
    // The horizontal placement, for a line whose y is its top.
    ScFontJustification JustificationOfLine() const {
        return (mJustification & SeFontJustify::kHorizontalMask) | SeFontJustify::kTop;
    }

    ScAutoRefPtr<ScTileFont> mFont;
    ScFontJustification mJustification;
    ScPoint2d mScale{1, 1};
    float mTransparency = kOpaque;  // 0 is invisible
    StRGBABytes mColor = kDefaultColor;
};

// Base of the render objects that show text. The transparent list orders them by their depth; they are not drawn at it.
class ScTextElement : public ScRenderObject, public ScTextStyle {
public:
    float GetZDepth() const { return mZDepth; }
    std::optional<StZOrderKey> GetZOrderKey() const override { return StZOrderKey{.screenDepth = mZDepth}; }

    void SetFont(ScTileFont* font);
    void SetScale(float x, float y);
    void SetBox(float left, float top, float right, float bottom, float z);

protected:
    ScTextElement() = default;
    ScTextElement(const StTextRect& box, float z, ScTileFont* font) : ScTextStyle(font), mBox(box), mZDepth(z) {}

    bool MustWaitForTransparentPass() const;

    StTextRect mBox;
    float mZDepth = 0;
    bool mLayoutDirty = true;  // for those that keep their layout
};
