#pragma once

#include <cstdint>
#include <string_view>

#include "engine/foundation/core/SfReferenceCountable.h"
#include "engine/foundation/math/SfColor.h"
#include "engine/foundation/math/SfVector.h"
#include "engine/render/text/SfFontFile.h"

class ScDrawableMaterial;

// One vertical and one horizontal placement. Without any, a text starts at x and its baseline lies below y.
enum class SeFontJustify : std::uint32_t {
    kTop = 0x1,  // a whole line lower
    kBottom = 0x2,
    kMiddle = 0x4,
    kCenter = 0x100,
    kRight = 0x200,

    kVerticalMask = 0xFF,
    kHorizontalMask = 0xFF00,
};
using ScFontJustification = ScFlags<SeFontJustify>;

// A rectangle of the screen, with y downwards.
struct StTextRect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
};

// Draws text from pages of 8 x 8 glyph pictures. A font is shared, so each user sets its scale, colour and transparency
// right before measuring or drawing.
class ScTileFont : public SxReferenceCountable {
public:
    static constexpr float kOpaque = 255;  // as a level of transparency

    // An empty font, which measures and draws nothing.
    ScTileFont();
    // From NAME.fnt and the materials NAME0, NAME1 and so on. Empty if the file is missing or damaged.
    explicit ScTileFont(std::string_view name);
    ~ScTileFont() override;

    void SetScale(float x, float y) { mScale = {x, y}; }
    void SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) {
        mColor = {red, green, blue, alpha};
    }
    void SetTransparency(std::int32_t level) { mTransparency = static_cast<float>(level) / kOpaque; }
    void RestoreDefaultKerning() { mKerning = mFile.kerning; }
    bool IsSeeThrough() const { return mTransparencyEnabled || mAlphaChannelEnabled; }

    // The index of the glyph, or -1.
    std::int32_t GetCharInfo(std::uint16_t code) const;
    // These three ignore a code that has no glyph.
    void SetCharFlag(std::uint16_t code, ScFlags<SeGlyphFlag> flags);
    void ClearCharFlag(std::uint16_t code, ScFlags<SeGlyphFlag> flags);
    void SetAltChar(std::uint16_t code, std::uint16_t alternative);

    // Measures, at the current scale. They go by the file's kerning, whatever mKerning is.
    float GetWidth(std::uint16_t code) const;
    float GetHeight(std::uint16_t code) const;
    std::uint32_t GetFontHeight() const;
    // Of the widest line, or of the first.
    std::uint32_t GetStrLen(std::string_view text, bool allLines) const;
    // Of the first line; `ascent` is the part above the baseline.
    std::uint32_t GetStrHeight(std::string_view text, float& ascent) const;

    // Each gives a render priority: see-through text is drawn only in the transparent pass.
    int Draw(float x, float y, std::string_view text, ScFontJustification justify = {}) const;  // horizontal only
    int DrawJust(ScFontJustification justify, float x, float y, std::string_view text) const;
    int DrawBox(const StTextRect& box, std::string_view text);  // stretched to fill the box

    ScPoint2d mScale{1, 1};
    StRGBABytes mColor = kGrey;
    float mTransparency = 1;  // 0 is invisible
    std::int32_t mKerning = 0;
    bool mTransparencyEnabled = true;
    bool mAlphaChannelEnabled = true;
    bool mLinearFilterEnabled = true;  // only kept

private:
    static constexpr StRGBABytes kGrey{192, 192, 192, 255};

    // Text is measured and drawn a glyph at a time, every frame, so a glyph is found by its code in a sorted list.
    struct StGlyphPlace {
        std::uint16_t code = 0;
        std::uint32_t index = 0;  // in the file; where codes repeat, the first one counts

        auto operator<=>(const StGlyphPlace&) const = default;
    };

    const StGlyph* FindGlyph(std::uint16_t code) const;
    StGlyph* FindGlyph(std::uint16_t code);
    const StGlyph* FindDrawnGlyph(std::uint16_t code) const;
    float WidthOf(std::uint16_t code, const StGlyph* glyph, std::int32_t kerning) const;
    float GetScaledBaseline() const { return static_cast<float>(mFile.baseline) * mScale.y; }
    float GetLineStart(float x, std::string_view text, ScFontJustification justify) const;

    void SetUpShading() const;
    void SwitchColor(bool grey) const;
    void DrawGlyphs(float x, float y, std::string_view text, ScFontJustification justify) const;
    void DrawGlyph(const StGlyph& glyph, ScPoint2d pen) const;

    StFontFile mFile;
    ScHeapVector<StGlyphPlace> mGlyphsByCode;
    ScHeapVector<ScAutoRefPtr<ScDrawableMaterial>> mPages;
};
