#include "engine/render/text/SfOSIExtTileFont.h"

#include "engine/render/text/SfFontBox.h"
#include "engine/render/text/SfMultilineBox.h"
#include "engine/render/text/SfScrollBox.h"
#include "engine/render/text/SfTextObject.h"
#include "engine/script/SfOSIClass.h"

namespace {

std::uint32_t OSIScTileFontGetStrLen(const ScTileFont& font, std::string_view text) {
    return font.GetStrLen(text, false);
}

// What the classes with a single style have in common.
template <class Text>
ScOSIClass<Text> StyledClass(std::string_view name) {
    return ScOSIClass<Text>(name)
        .template Function<&Text::SetString>("SetString")
        .template Function<&Text::SetFont>("SetFont")
        .template Setter<&Text::mJustification>("SetJustification")
        .template Function<&Text::SetTransparency>("SetTransparency")
        .template Function<&Text::SetColor>("SetColor")
        .template Function<&Text::SetScale>("SetScale");
}

void RegisterTileFont() {
    ScOSIClass<ScTileFont>("ScTileFont")
        .Constructor<std::string_view>("Create")
        .Function<&ScTileFont::SetColor>("SetColor")
        .Function<&ScTileFont::SetScale>("SetScale")
        .Setter<&ScTileFont::mKerning>("SetKerning")
        .Function<&ScTileFont::SetTransparency>("SetTransparency")
        .Function<&ScTileFont::RestoreDefaultKerning>("RestoreDefaultKerning")
        .Setter<&ScTileFont::mLinearFilterEnabled>("EnableLinearFilter")
        .Setter<&ScTileFont::mTransparencyEnabled>("EnableTransparency")
        .Setter<&ScTileFont::mAlphaChannelEnabled>("EnableAlphaChannel")
        .Function<&OSIScTileFontGetStrLen>("GetStrLen")
        .Function<&ScTileFont::GetFontHeight>("GetFontHeight")
        .Function<&ScTileFont::GetCharInfo>("GetCharInfo")
        .Function<&ScTileFont::GetWidth>("GetWidth")
        .Function<&ScTileFont::SetCharFlag>("SetCharFlag")
        .Function<&ScTileFont::ClearCharFlag>("ClearCharFlag")
        .Function<&ScTileFont::SetAltChar>("SetAltChar");
}

void RegisterTextObject() {
    StyledClass<ScTextObject>("ScTextObject")
        .Constructor<float, float, float, ScTileFont*, std::string_view>("Create")
        .Function<&ScTextObject::CreateTextObject>("CreateTextObject")
        .Function<&ScTextObject::SetPosition>("SetPosition")
        .Function<&ScTextObject::SetBox>("SetBoxPosition")
        .Setter<&ScTextObject::mJustifyEnabled>("EnableJustification")
        .Setter<&ScTextObject::mBoxFitEnabled>("EnableBoxFit")
        .Function<&ScTextObject::GetLength>("GetLength")
        .Function<&ScTextObject::GetHeight>("GetHeight");
}

void RegisterFontBox() {
    StyledClass<ScFontBox>("ScFontBox")
        .Constructor<float, float, float, float, float, ScTileFont*, std::string_view>("Create")
        .Function<&ScFontBox::SetBox>("SetPosition")
        .Function<&ScFontBox::ContinueString>("ContinueString")
        .Function<&ScFontBox::CheckTextFit>("CheckTextFit")
        .Function<&ScFontBox::SizeBoxToText>("SizeBoxToText");
}

void RegisterScrollBox() {
    StyledClass<ScScrollBox>("ScScrollBox")
        .Constructor<float, float, float, float, float, ScTileFont*, std::string_view>("Create")
        .Function<&ScScrollBox::SetBox>("SetPosition")
        .Function<&ScScrollBox::GetTextHeight>("GetTextHeight")
        .Setter<&ScScrollBox::mTextPosition>("SetTextPosition")
        .Setter<&ScScrollBox::mTextOffset>("SetTextOffset")
        .Function<&ScScrollBox::AppendString>("AppendString")
        .Function<&ScScrollBox::SetStringFromFile>("SetStringFromFile")
        .Function<&ScScrollBox::GetNumLines>("GetNumLines")
        .Function<&ScScrollBox::GetLineHeight>("GetLineHeight");
}

void RegisterMultilineBox() {
    ScOSIClass<ScMultilineBox>("ScMultilineBox")
        .Constructor<float, float, float, ScTileFont*, ScFontJustification, std::uint32_t, float, float, StRGBABytes>(
            "Create")
        .Function<&ScMultilineBox::SetPosition>("SetPosition")
        .Function<&ScMultilineBox::AddString>("AddString")
        .Function<&ScMultilineBox::SetLineString>("SetString")
        .Function<&ScMultilineBox::DeleteString>("DeleteString")
        .Function<&ScMultilineBox::ClearAllStrings>("ClearAllStrings")
        .Function<&ScMultilineBox::SetLineFont>("SetFont")
        .Function<&ScMultilineBox::SetLineJustification>("SetJustification")
        .Function<&ScMultilineBox::SetLineTransparency>("SetTransparency")
        .Function<&ScMultilineBox::SetLineScale>("SetScale")
        .Function<&ScMultilineBox::SetLineColor>("SetColor")
        .Function<&ScMultilineBox::GetXMin>("GetXMin")
        .Function<&ScMultilineBox::GetYMin>("GetYMin")
        .Function<&ScMultilineBox::GetXMax>("GetXMax")
        .Function<&ScMultilineBox::GetYMax>("GetYMax");
}

}  // namespace

void SrRegisterTextClasses() {
    RegisterTileFont();
    RegisterTextObject();
    RegisterFontBox();
    RegisterScrollBox();
    RegisterMultilineBox();
}
