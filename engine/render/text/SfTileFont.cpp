#include "engine/render/text/SfTileFont.h"

#include <algorithm>
#include <utility>

#include "engine/foundation/core/SfNumeric.h"
#include "engine/foundation/files/SfDecodeFile.h"
#include "engine/foundation/math/SfAngle.h"
#include "engine/render/drawables/SfDrawableMaterial.h"
#include "engine/render/drawables/SfDrawableTexture.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "engine/render/scene/SfRenderer.h"
#include "engine/render/text/SfTextReader.h"

namespace {

constexpr std::uint32_t kCellsInRow = ScDrawableTexture::kCellsInRow;
constexpr std::uint32_t kCellsInPage = kCellsInRow * kCellsInRow;

void SetGlyphColor(StRGBABytes color, std::uint8_t alpha) {
    GXSetTevColor({color.red, color.green, color.blue, alpha});
}

std::uint8_t Faded(std::uint8_t alpha, float transparency) {
    return SrWrap<std::uint8_t>(static_cast<float>(alpha) * transparency);
}

}  // namespace

ScTileFont::ScTileFont() = default;

ScTileFont::ScTileFont(std::string_view name)
    : mFile(
          SrDecodeFile(ScNameString(name).append(".fnt"), std::endian::little, SrReadFontFile).value_or(StFontFile())) {
    RestoreDefaultKerning();
    for (std::uint32_t i = 0; i < mFile.glyphs.size(); ++i) mGlyphsByCode.push_back({mFile.glyphs[i].code, i});
    std::ranges::sort(mGlyphsByCode);
    for (std::uint32_t page = 0; page * kCellsInPage < mFile.glyphs.size(); ++page) {
        mPages.push_back(ScDrawableMaterial::Create(ScNameString(name).append(SrFormat("%u", page))));
    }
}

ScTileFont::~ScTileFont() = default;

const StGlyph* ScTileFont::FindGlyph(std::uint16_t code) const {
    const auto place = std::ranges::lower_bound(mGlyphsByCode, code, {}, &StGlyphPlace::code);
    return place == mGlyphsByCode.end() || place->code != code ? nullptr : &mFile.glyphs[place->index];
}

StGlyph* ScTileFont::FindGlyph(std::uint16_t code) {
    return const_cast<StGlyph*>(std::as_const(*this).FindGlyph(code));
}

const StGlyph* ScTileFont::FindDrawnGlyph(std::uint16_t code) const {
    if (code == ScTextReader::kSpace) return nullptr;
    const StGlyph* glyph = FindGlyph(code);
    return glyph && glyph->alternativeCode != 0 ? FindGlyph(glyph->alternativeCode) : glyph;
}

std::int32_t ScTileFont::GetCharInfo(std::uint16_t code) const {
    const StGlyph* glyph = FindGlyph(code);
    return glyph ? static_cast<std::int32_t>(glyph - mFile.glyphs.data()) : -1;
}

void ScTileFont::SetCharFlag(std::uint16_t code, ScFlags<SeGlyphFlag> flags) {
    if (StGlyph* glyph = FindGlyph(code)) glyph->flags.Set(flags);
}

void ScTileFont::ClearCharFlag(std::uint16_t code, ScFlags<SeGlyphFlag> flags) {
    if (StGlyph* glyph = FindGlyph(code)) glyph->flags.Clear(flags);
}

void ScTileFont::SetAltChar(std::uint16_t code, std::uint16_t alternative) {
    if (StGlyph* glyph = FindGlyph(code)) glyph->alternativeCode = alternative;
}

// How far a character moves the pen.
float ScTileFont::WidthOf(std::uint16_t code, const StGlyph* glyph, std::int32_t kerning) const {
    const std::int64_t width = code == ScTextReader::kSpace ? mFile.spaceWidth
                               : glyph                      ? glyph->width
                                                            : mFile.widestWidth;
    return mScale.x * static_cast<float>(width + kerning);
}

float ScTileFont::GetWidth(std::uint16_t code) const { return WidthOf(code, FindGlyph(code), mFile.kerning); }

float ScTileFont::GetHeight(std::uint16_t code) const {
    if (code == ScTextReader::kSpace) return 0;
    const StGlyph* glyph = FindGlyph(code);
    return mScale.y * static_cast<float>(glyph ? glyph->height : mFile.height);
}

std::uint32_t ScTileFont::GetFontHeight() const { return SrToUInt32(static_cast<float>(mFile.height) * mScale.y); }

std::uint32_t ScTileFont::GetStrLen(std::string_view text, bool allLines) const {
    float widest = 0;
    float width = 0;
    ScTextReader reader(text);
    for (std::uint16_t code; reader.NextVisible(code);) {
        if (code != ScTextReader::kNewline) {
            width += GetWidth(code);
        } else if (allLines) {
            widest = std::max(widest, std::exchange(width, 0.0f));
        } else {
            break;
        }
    }
    // No kerning follows a line's last character.
    return SrToUInt32(std::max(widest, width) - static_cast<float>(mFile.kerning) * mScale.x);
}

std::uint32_t ScTileFont::GetStrHeight(std::string_view text, float& ascent) const {
    ascent = 0;
    float deepest = 0;
    ScTextReader reader(text);
    for (std::uint16_t code; reader.NextVisible(code) && code != ScTextReader::kNewline;) {
        const StGlyph* glyph = FindGlyph(code);
        if (!glyph) continue;
        const auto descent =
            static_cast<float>(mFile.baseline - std::min<std::uint32_t>(glyph->baselineOffset, mFile.baseline));
        // A space that has a record of its own stands as tall as that record, though GetHeight calls it flat.
        ascent = std::max(ascent, mScale.y * static_cast<float>(glyph->height) - descent);
        deepest = std::max(deepest, descent);
    }
    return SrToUInt32(ascent + deepest);
}

int ScTileFont::Draw(float x, float y, std::string_view text, ScFontJustification justify) const {
    if (IsSeeThrough() && !SrIsTransparentPass()) return ScRenderNode::kTransparentPriority;

    ScDrawableContext& context = *ScGraphicsDriver::mDefaultContext;
    context.SetUpUnlit();
    if (IsSeeThrough()) context.SetSeeThrough(true);
    SetUpShading();
    DrawGlyphs(x, y + GetScaledBaseline(), text, justify);
    if (IsSeeThrough()) context.SetSeeThrough(false);
    return ScRenderNode::kDonePriority;
}

int ScTileFont::DrawJust(ScFontJustification justify, float x, float y, std::string_view text) const {
    const auto lineHeight = static_cast<float>(GetFontHeight());
    if (justify.Has(SeFontJustify::kTop)) {
        y += lineHeight;
    } else if (justify.Has(SeFontJustify::kBottom)) {
        y -= GetScaledBaseline();
    } else if (justify.Has(SeFontJustify::kMiddle)) {
        y += lineHeight / 2 - GetScaledBaseline();
    }
    return Draw(x, y, text, justify);
}

int ScTileFont::DrawBox(const StTextRect& box, std::string_view text) {
    const ScPoint2d scale = std::exchange(mScale, {1, 1});
    float ascent;
    const auto width = static_cast<float>(GetStrLen(text, false));
    const auto height = static_cast<float>(GetStrHeight(text, ascent));

    int priority = ScRenderNode::kDonePriority;
    if (width > 0 && height > 0) {
        mScale = {box.Width() / width, box.Height() / height};
        priority = Draw(box.left, box.top + ascent * mScale.y, text);
    }
    mScale = scale;
    return priority;
}

float ScTileFont::GetLineStart(float x, std::string_view text, ScFontJustification justify) const {
    const float share = justify.Has(SeFontJustify::kCenter) ? 0.5f : justify.Has(SeFontJustify::kRight) ? 1 : 0;
    return share == 0 ? x : x - share * static_cast<float>(GetStrLen(text, false));
}

void ScTileFont::SetUpShading() const {
    using enum GXTevInput;
    SetGlyphColor(mColor, Faded(mColor.alpha, mTransparency));
    GXSetTevColorIn(GXTevStage::k0, kZero, kRegister1, kTexture, kZero);
    if (mTransparencyEnabled) GXSetTevAlphaIn(GXTevStage::k0, kZero, kRegister1, kTexture, kZero);
}

void ScTileFont::SwitchColor(bool grey) const {
    const StRGBABytes color = grey ? kGrey : mColor;
    const bool fades = mTransparencyEnabled && mAlphaChannelEnabled;
    SetGlyphColor(color, fades ? Faded(color.alpha, mTransparency) : IsSeeThrough() ? color.alpha : kGrey.alpha);
}

// The pen runs along the bottom edge of the cells.
void ScTileFont::DrawGlyphs(float x, float y, std::string_view text, ScFontJustification justify) const {
    ScPoint2d pen{GetLineStart(x, text, justify), y};
    bool grey = false;

    ScTextReader reader(text);
    for (std::uint16_t code; reader.NextVisible(code);) {
        if (code == ScTextReader::kNewline) {
            pen = {GetLineStart(x, reader.Rest(), justify), pen.y + static_cast<float>(GetFontHeight())};
            continue;
        }
        const StGlyph* glyph = FindDrawnGlyph(code);
        if (glyph) {
            if (glyph->flags.Has(SeGlyphFlag::kFixedGrey) != grey) SwitchColor(grey = !grey);
            DrawGlyph(*glyph, pen);
        }
        pen.x += WidthOf(code, glyph, mKerning);
    }
}

void ScTileFont::DrawGlyph(const StGlyph& glyph, ScPoint2d pen) const {
    // The unit quad has y upwards, and the screen has it downwards.
    static const ScFastMatrix kFlip = ScFastMatrix::RotationX(kPi);

    const float width = static_cast<float>(mFile.cellWidth) * mScale.x;
    const float height = static_cast<float>(mFile.height) * mScale.y;
    ScFastMatrix cell;
    cell[0][0] = width;
    cell[1][1] = height;
    cell.SetTranslation({pen.x - mScale.x * glyph.leftOffset + width / 2, pen.y - height / 2, 0});

    const auto index = static_cast<std::uint32_t>(&glyph - mFile.glyphs.data());
    mPages[index / kCellsInPage]->Draw64th(cell * kFlip, index % kCellsInRow, index / kCellsInRow % kCellsInRow);
}
