/*
 * Draws text, boxes, sprites and panels through the HUD's script functions and compares single
 * pixels and counts of lit pixels with positions worked out by hand. Start puts the test font and
 * pictures on the disc and boots a script whose helpers create an object, add it to the director
 * and show it; Shoot then runs a test's statements and some frames and returns the picture.
 * Measuring, wrapping and font loading are also tested directly on the C++ classes, with no
 * display. The expected positions rest on the numbers in TestFont, so a change there moves many of
 * them.
 */
#include <gmock/gmock.h>

#include "engine/render/text/SfTileFont.h"
#include "engine/render/text/SfWordWrap.h"
#include "tests/game/support/GameTest.h"
#include "tests/support/Damage.h"
#include "tests/support/Picture.h"
#include "tools/graphics/FontWriter.h"
#include "tools/graphics/ModelFiles.h"
#include "tools/graphics/TextureWriter.h"

namespace {

using tools::Image;

constexpr Rgb kTextGrey{191, 191, 191};

// Cells are 16 x 16, and every glyph moves the pen by 10 and the kerning of 2; a space by 6 and 2. 'A' fills its cell's
// height, '^' only the upper half, and the two-byte character, on the second page, only the lower. A clear column keeps
// each from bleeding into the cell before it.
tools::Font TestFont() {
    // The picture is one column wider than the glyph, and the left offset of 1 skips that clear
    // column. Only the rows from top up to, but not including, bottom are inked.
    const auto glyph = [](std::uint16_t code, int top, int bottom) {
        const auto ink = [=](int x, int y) { return x > 0 && y >= top && y < bottom ? tools::kWhite : tools::kClear; };
        return tools::Glyph{.code = code,
                            .picture = Image::Generate(11, 16, ink),
                            .width = 10,
                            .height = 16,
                            .leftOffset = 1,
                            .baselineOffset = 12};
    };
    tools::Font font{.cellWidth = 16, .cellHeight = 16, .kerning = 2, .baseline = 12, .spaceWidth = 6};
    font.glyphs = {glyph('A', 0, 16), glyph('^', 0, 8)};
    while (font.glyphs.size() < 73) font.glyphs.push_back(glyph('.', 0, 0));
    // Its index is 73, after 'A', '^' and 71 empty dots, and a test below asks for that number.
    // The repeated dots also serve to check which of several equal codes is found.
    font.glyphs.push_back(glyph(0xF123, 8, 16));
    return font;
}

class Hud : public GameTest {
protected:
    void Start(platform::Display display = platform::Display::kOffscreen) {
        const auto redOverBlue = [](int, int y) { return y < 16 ? tools::Color{255, 0, 0} : tools::Color{0, 0, 255}; };
        // Red above blue shows at a glance whether a picture is upright. The tile size of 20 x 20
        // sets the corners of the "flag" panel, while "short" gets only 15 bytes.
        mDisc.Add(tools::FontFiles("font", TestFont()))
            .Add(tools::MaterialFiles("flag", Image::Generate(32, 32, redOverBlue)))
            .Add(tools::MaterialFiles("red", Image(8, 8, {255, 0, 0})))
            .Add(tools::MaterialFiles("blue", Image(8, 8, {0, 0, 255})))
            .Add("flag", tools::WriteTileSize(20, 20))
            .Add(tools::MaterialFiles("short", Image::Generate(32, 32, redOverBlue)))
            .Add("short", tools::Bytes(15));
        mOptions.display = display;
        // Text shows its object before the caller has set scale or colour. That is no matter,
        // since no frame is drawn until all statements have run.
        BootScript(R"(
            const kTop = 1; const kCenter = 0x100; const kRight = 0x200;
            var gFont: ScTileFont, gKept;
            entry Setup() { gFont = ScTileFont::Create("font"); }
            function Show(id) { GcHudDirector::Show(id); return id; }
            function Text(x, y, text): ScTextObject {
                var object = ScTextObject::Create(x, y, 0, gFont, text);
                Show(GcHudDirector::AddTextObject(object));
                return object;
            }
            function Sprite(texture, z, level) {
                var sprite: GcHudSprite = GcHudSprite::Create(100, 100, 200, 200, texture);
                sprite.SetZDepth(z);
                sprite.SetTransparency(level);
                return Show(GcHudDirector::AddSprite(sprite));
            })");
    }

    // The empty braces construct a Picture, which captures the screen after the four frames.
    Picture Shoot(std::string_view statements) {
        Execute(statements);
        RunFrames(4);
        return {};
    }
};

TEST_F(Hud, TextIsUprightAndEachLineIsCentred) {
    Start();
    // The \xFF pairs with the 'A' after it into a code that the font lacks, and takes no room.
    // That leaves '^', the two-byte character and one 'A'.
    const Picture picture = Shoot(R"(
        var text = Text(320, 100, "^\xF1\x23\xFFAA\nA");
        text.SetJustification(kCenter);
        text.EnableJustification(true);
        text.SetScale(2, 2);)");

    // Three characters are 68 wide, from 286. The cells end at the baseline, 24 below y, and are 32 high.
    EXPECT_TRUE(picture.Shows(296, 100, kTextGrey));
    EXPECT_TRUE(picture.Shows(296, 116, kBlack));
    EXPECT_TRUE(picture.Shows(320, 100, kBlack));
    EXPECT_TRUE(picture.Shows(320, 116, kTextGrey));
    EXPECT_TRUE(picture.Shows(351, 116, kTextGrey));
    EXPECT_EQ(picture.CountLit(0, 0, 284, 480) + picture.CountLit(357, 0, 640, 480), 0);

    // The second line is a single letter 20 wide, from 310 to 330, and its cells run from 124 to
    // 156.
    EXPECT_TRUE(picture.Shows(320, 140, kTextGrey));
    EXPECT_EQ(picture.CountLit(0, 127, 308, 480) + picture.CountLit(333, 127, 640, 480), 0);
}

TEST_F(Hud, DrawingFollowsKerningAlternativesAndGreyButMeasuringDoesNot) {
    Start();
    // With a kerning of 30 each glyph moves the pen by 40, so the four start at 100, 140, 180 and
    // 220. Code 46, the dot, is drawn as code 65, 'A'; the flag on code 94 makes '^' ignore the
    // red.
    const Picture picture = Shoot(R"(
        gFont.SetKerning(30);
        gFont.SetAltChar(46, 65);
        gFont.SetCharFlag(94, 1);
        Text(100, 100, "A.^A").SetColor(255, 0, 0, 255);)");
    EXPECT_TRUE(picture.Shows(105, 100, kRed));
    EXPECT_TRUE(picture.Shows(145, 100, kRed));
    EXPECT_TRUE(picture.Shows(185, 100, {192, 192, 192}));
    EXPECT_TRUE(picture.Shows(225, 100, kRed));
    // Still the file's kerning of 2, and none after the last character; '?' has no glyph but
    // counts 10. The second line would measure 6 × 12 - 2 = 70, so 42 also shows that measuring
    // stops at the newline.
    EXPECT_EQ(Eval(R"(gFont.GetStrLen("A A?\nAAAAAA"))"), 12 + 8 + 12 + 10);
    EXPECT_EQ(Eval("gFont.GetCharInfo(0x1F123)"), 73) << "by the low 16 bits";
    EXPECT_EQ(Eval("gFont.GetCharInfo(66)"), -1);
    EXPECT_EQ(Eval("gFont.GetCharInfo(46)"), 2) << "the first glyph of a code that repeats";
}

TEST_F(Hud, WrappingBreaksAtSpacesThenInsideWords) {
    Start(platform::Display::kNone);
    const ScTileFont font("font");
    const auto wrap = [&](std::string_view text, float width) {
        std::string lines;
        // The loop ends when the wrapper has no further line to give. An empty line is still a
        // line and leaves a bare '|'.
        for (ScWordWrap wrapper(font, text, width); const auto line = wrapper.NextLine();) (lines += *line) += '|';
        return lines;
    };
    // Wrapping counts the kerning after the last letter as well: 4 × 12 + 8 = 56 fits exactly, and
    // 55 is one too few. Spaces at a break belong to neither line.
    EXPECT_EQ(wrap("AA AA   AA", 56), "AA AA|AA|");
    EXPECT_EQ(wrap("AA AA", 55), "AA|AA|");
    // A word too long for the width is cut: three letters take 36 of 40, a fourth would need 48.
    // The rest, "AA A", needs 44 and breaks at its space.
    EXPECT_EQ(wrap("AAAAA A", 40), "AAA|AA|A|");
    // Spaces at either end of a line go, an empty line stays, and a newline at the very end opens
    // no further line.
    EXPECT_EQ(wrap("A \n\n A\n", 100), "A||A|");
    // However narrow the width, a line takes at least one character, so wrapping always moves on.
    // A two-byte character is not split, and a lead byte with nothing after it is dropped.
    EXPECT_EQ(wrap("A\xF1\x23\nA\xF1", 1), "A|\xF1\x23|A|");
    EXPECT_EQ(wrap("", 100), "");
}

TEST_F(Hud, AFontBoxDropsTheLinesThatDoNotFit) {
    Start();
    // The continued text reads "AAA AAA AAAA". Two words need 80 and the box is 60 wide, so each
    // word gets its own line.
    const Picture picture = Shoot(R"(
        gKept = ScFontBox::Create(100, 100, 160, 140, 0, gFont, "AAA AA");
        ScFontBox::SetJustification(gKept, kRight);
        ScFontBox::ContinueString(gKept, "A AAAA");
        Show(GcHudDirector::AddFontBox(gKept));)");
    EXPECT_TRUE(picture.Shows(131, 104, kTextGrey));
    EXPECT_TRUE(picture.Shows(131, 120, kTextGrey));
    // The third line, four letters wide, would have reached left of 124 and below 130.
    EXPECT_EQ(picture.CountLit(0, 0, 124, 480) + picture.CountLit(0, 130, 640, 480), 0);

    // Three lines of 16 need 48. The box is 40 high at first, and exactly 48 after the move.
    EXPECT_EQ(Eval("ScFontBox::CheckTextFit(gKept)"), 0);
    Execute("ScFontBox::SetPosition(gKept, 100, 100, 160, 148, 0);");
    EXPECT_EQ(Eval("ScFontBox::CheckTextFit(gKept)"), 1);
}

TEST_F(Hud, BoxesPlaceTheirTextVertically) {
    Start();
    const Picture picture = Shoot(R"(
        var bottom: ScFontBox = ScFontBox::Create(100, 100, 150, 200, 0, gFont, "A\nA");
        bottom.SetJustification(2);
        Show(GcHudDirector::AddFontBox(bottom));
        var middle: ScFontBox = ScFontBox::Create(200, 100, 250, 200, 0, gFont, "A\nA");
        middle.SetJustification(4);
        Show(GcHudDirector::AddFontBox(middle));
        Show(GcHudDirector::AddTextObject(ScTextObject::CreateTextObject(300, 100, 344, 132, 0, gFont, "AA")));)");
    // True if the column at x is lit without a gap from top to bottom and dark elsewhere. One row
    // on either side is left out of the dark part.
    const auto fills = [&](int x, int top, int bottom) {
        return picture.CountLit(x, top, x + 1, bottom) == bottom - top &&
               picture.CountLit(x, 0, x + 1, top - 1) + picture.CountLit(x, bottom + 1, x + 1, 480) == 0;
    };
    EXPECT_TRUE(fills(105, 152, 184)) << "the first line's cells end at 200 - 32";
    EXPECT_TRUE(fills(205, 134, 166)) << "they end at 100 + 50 - 8, and half a line lower";
    // "AA" measures 22 by 16 and its box 44 by 32, hence the scale of 2. The cells end at 100 + 32
    // + 24 = 156.
    EXPECT_TRUE(fills(338, 124, 156)) << "doubled, they end an ascent of 32 and a baseline of 24 below the top";
}

TEST_F(Hud, AScrollBoxClipsInTheMiddleOfALine) {
    mDisc.Add("story.txt", "A\nAA\nAAA\nAAAA\nAAAAA");
    Start();
    // The file's text takes the place of "replaced", and the missing file leaves it alone. A
    // position of 32 scrolls by two lines of 16.
    const Picture picture = Shoot(R"(
        gKept = ScScrollBox::Create(100, 120, 300, 156, 0, gFont, "replaced");
        ScScrollBox::SetStringFromFile(gKept, "story.txt");
        ScScrollBox::SetStringFromFile(gKept, "missing.txt");
        ScScrollBox::SetTextPosition(gKept, 32);
        Show(GcHudDirector::AddScrollBox(gKept));)");

    // The second line's cells would lie from 116 to 132, and the fourth's from 148 to 164.
    EXPECT_TRUE(picture.Shows(117, 123, kTextGrey));
    // The second line has only two letters, so its third place is dark. At 141 the fourth letter
    // of the fourth line shows, cut off at the box's end, 156.
    EXPECT_TRUE(picture.Shows(129, 123, kBlack));
    EXPECT_TRUE(picture.Shows(141, 152, kTextGrey));
    EXPECT_EQ(picture.CountLit(0, 0, 640, 118) + picture.CountLit(0, 158, 640, 480), 0);

    EXPECT_EQ(Eval("ScScrollBox::GetNumLines(gKept)"), 5);
    Execute(R"(ScScrollBox::AppendString(gKept, "\nA");)");
    // The height takes in the sixth line at once, 6 × 16 = 96, whereas the append sets the line
    // count back to 0.
    EXPECT_EQ(Eval("ScScrollBox::GetTextHeight(gKept)"), 96);
    EXPECT_EQ(Eval("ScScrollBox::GetNumLines(gKept)"), 0);
}

TEST_F(Hud, AMultilineBoxHangsFromItsAnchorAndJustifiesEachLine) {
    Start();
    const Picture picture = Shoot(R"(
        var box: ScMultilineBox = ScMultilineBox::Create(0, 0, 0, gFont, 0, 255, 1, 1, #FFFFFFFF);
        box.AddString("AAAAAA\nA");
        var last = box.AddString("A");
        box.SetJustification(last, kRight);
        box.SetColor(last, #FF0000FF);
        box.SetScale(last, 2, 2);
        box.SetScale(7, 9, 9);
        box.SetPosition(600, 400, 4);
        Show(GcHudDirector::AddMultilineBox(box));
        gKept = [box.GetXMin(), box.GetYMin(), box.GetXMax(), box.GetYMax()];)");
    // The anchor is the lower right corner. The widest line measures 6 × 12 - 2 = 70, and the
    // heights are 16 + 16 + 32 = 64, so the box starts at (600 - 70, 400 - 64).
    EXPECT_EQ(Eval("gKept[0]"), 530.0f);
    EXPECT_EQ(Eval("gKept[1]"), 336.0f);
    EXPECT_TRUE(picture.Shows(535, 372, kWhite));
    EXPECT_TRUE(picture.Shows(547, 372, kBlack));
    // The last line is doubled and set to the right, so its letter covers x from 580 to 600.
    EXPECT_TRUE(picture.Shows(590, 408, kRed));
}

TEST_F(Hud, SpritesBlendByDepthAndComeAndGoById) {
    Start();
    // The greater depth is drawn first. Blue at half strength leaves 128 over black, then red at
    // half strength adds 128 and halves the blue to 64.
    EXPECT_TRUE(Shoot(R"(Sprite("red", 1, 128); Sprite("blue", 2, 128);)").Shows(150, 150, {128, 0, 64}));
    EXPECT_TRUE(Shoot("GcHudDirector::Hide(0); GcHudDirector::Show(1);").Shows(150, 150, {0, 0, 128}));
    EXPECT_TRUE(Shoot("GcHudDirector::Show(0); GcHudDirector::Remove(1);").Shows(150, 150, {128, 0, 0}));

    const Picture picture =
        Shoot(R"(GcHudDirector::Show(1); GcHudDirector::Remove(99); gKept = Sprite("flag", 0, 300);)");
    // Showing a removed id and removing an unknown one do nothing, and the freed id 1 is not given
    // out again.
    EXPECT_EQ(Global("gKept"), 2);
    // A level of 300 has to count as fully opaque. Its low byte alone, 44, would let the red
    // sprite underneath show through in the blue half.
    EXPECT_TRUE(picture.Shows(150, 120, kRed));
    EXPECT_TRUE(picture.Shows(150, 180, kBlue));
}

TEST_F(Hud, APanelsCornersKeepTheirSize) {
    Start();
    const Picture picture = Shoot(R"(
        var panel: GcBigSprite = GcBigSprite::LoadHudSprite(0, 0, 60, 60, "flag", true, true);
        panel.SetHudPosition(100, 100, 400, 300);
        panel.Roll(30);
        Show(GcHudDirector::AddBigSprite(panel));
        Show(GcHudDirector::AddBigSprite(GcBigSprite::LoadHudSprite(450, 100, 600, 300, "short", true, true)));)");
    // Each of the nine parts shows the whole picture, red over blue. With corners of 20 the rows
    // change colour at 110, 200 and 290, and the y values lie on either side of those.
    for (int x : {110, 250, 390}) {
        for (int y : {105, 160, 285}) EXPECT_TRUE(picture.Shows(x, y, kRed)) << x << ", " << y;
        for (int y : {115, 240, 295}) EXPECT_TRUE(picture.Shows(x, y, kBlue)) << x << ", " << y;
    }

    // A size file too short to hold a size gives corners of nothing, and the centre is the whole panel.
    for (int x : {452, 525, 598}) {
        for (int y : {102, 115, 150, 195}) EXPECT_TRUE(picture.Shows(x, y, kRed)) << x << ", " << y;
        for (int y : {205, 250, 285, 298}) EXPECT_TRUE(picture.Shows(x, y, kBlue)) << x << ", " << y;
    }
    // All that is lit lies within the two panels, so the roll of 30 has not turned the first one.
    EXPECT_EQ(picture.CountLit(), picture.CountLit(99, 99, 401, 301) + picture.CountLit(450, 100, 600, 300));
}

TEST_F(Hud, RectanglesWorldSpritesAndOddTextsChangeNoPixel) {
    Start();
    // The cases without size or glyphs are a text of one space fitted to a box, a lead byte on its
    // own, a font that is not on the disc and a box of no width.
    const Picture picture = Shoot(R"(
        var filled: GcFilledRectangle = GcFilledRectangle::Create();
        filled.SetPosition(0, 0, 640, 480);
        filled.EnableAlphaChannel(true);
        filled.SetVertexColor(4, #FFFFFF);
        Show(GcHudDirector::AddFilledRectangle(filled));
        Show(GcHudDirector::AddRectangle(GcRectangle::Create()));

        gKept = GcEffectsDirector::AddSprite(GcSprite::Create(500, 500, 0, 0, 0, "red"));
        GcEffectsDirector::Show(gKept);
        var panel: GcBigSprite = GcBigSprite::Create(500, 500, 0, 0, 0, "red", true, true);
        panel.SetHudPosition(0, 0, 640, 480);
        panel.Yaw(45);
        GcEffectsDirector::Show(GcEffectsDirector::AddBigSprite(panel));

        Show(GcHudDirector::AddTextObject(ScTextObject::CreateTextObject(0, 0, 99, 99, 0, gFont, " ")));
        Text(9, 9, "\xFF");
        gFont = ScTileFont::Create("missing");
        Text(9, 9, "A");
        Show(GcHudDirector::AddFontBox(ScFontBox::Create(0, 0, 0, 99, 0, gFont, "A A")));)");
    // The first sprite in the effects director gets id 1, whereas ids in the HUD director start at
    // 0.
    EXPECT_EQ(Global("gKept"), 1);
    EXPECT_EQ(picture.CountLit(), 0);
}

// A line stands as tall as its tallest glyph above the baseline and its deepest below it, the first line alone. 'A'
// rises 10, and 'g' 8, of which 3 hang below. A space counts only in a font that has a record for it, here 16 tall.
TEST_F(Hud, ALineIsAsTallAsItsGlyphsAndASpaceWithARecordCounts) {
    Start(platform::Display::kNone);
    const auto glyph = [](std::uint16_t code, std::uint16_t height, std::uint16_t baselineOffset) {
        return tools::Glyph{.code = code,
                            .picture = Image(4, height, tools::kWhite),
                            .width = 4,
                            .height = height,
                            .baselineOffset = baselineOffset};
    };
    tools::Font font{.cellWidth = 16, .cellHeight = 16, .baseline = 12, .spaceWidth = 6};
    // With the font's baseline at 12, an offset of 12 sets 'A' on the line, and an offset of 9
    // hangs 'g' 3 below it.
    font.glyphs = {glyph('A', 10, 12), glyph('g', 8, 9)};
    mDisc.Add("plain.fnt", tools::WriteFont(font));
    font.glyphs.push_back(glyph(' ', 16, 12));
    mDisc.Add("spaced.fnt", tools::WriteFont(font));

    const struct {
        std::string_view font, text;
        std::uint32_t height;
        float ascent;
    } cases[] = {
        {"plain", "A A", 10, 10},  {"plain", " g", 8, 5},    {"plain", "gA", 13, 10},
        {"spaced", "A A", 16, 16}, {"spaced", " g", 19, 16}, {"spaced", "A\n ", 10, 10},
    };
    for (const auto& [name, text, height, ascent] : cases) {
        SCOPED_TRACE(std::string(name) + ": " + std::string(text));
        const ScTileFont measured{name};
        // No ascent is negative here, so a call that left the value unset would fail the check.
        float measuredAscent = -1;
        EXPECT_EQ(measured.GetStrHeight(text, measuredAscent), height);
        EXPECT_EQ(measuredAscent, ascent);
    }
}

TEST_F(Hud, DamagedFontsAreRefusedOrDrawnWithoutHarm) {
    Start(platform::Display::kNone);
    // Each damaged copy replaces the last under the same name and is loaded by a new font object.
    // There is nothing to compare: the loop passes if loading and drawing come back.
    for (const tools::Bytes& copy : DamagedCopies(tools::WriteFont(TestFont()))) {
        mDisc.Add("font.fnt", copy);
        ScTileFont font("font");
        font.mTransparencyEnabled = font.mAlphaChannelEnabled = false;
        // The text mixes one-byte glyphs, a space, the two-byte character and a code without a
        // glyph, to reach the different ways of looking one up.
        font.DrawBox({0, 0, 100, 100}, "A^ \xF1\x23?");
    }

    // One record, under a glyph count of two.
    const tools::Bytes literal{1, 0, 0, 0, 1, 0, 0, 0,  2, 0, 0, 0, 16, 0,  0, 0, 20, 0, 0, 0, 1, 0,  0, 0, 15,
                               0, 0, 0, 5, 0, 0, 0, 66, 0, 9, 0, 0, 0,  14, 0, 0, 0,  0, 0, 0, 0, 12, 0, 0, 0};
    mDisc.Add("font.fnt", literal);
    const ScTileFont font("font");
    float ascent = 0;
    // The first 'B' counts 10 with its kerning and the last only 9 without it.
    EXPECT_EQ(font.GetStrLen("B B", false), 10u + 6 + 9);
    EXPECT_EQ(font.GetStrHeight("B", ascent), 14u);
    EXPECT_EQ(ascent, 11);
    EXPECT_EQ(font.GetFontHeight(), 20u);
}

}  // namespace
