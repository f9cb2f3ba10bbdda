#include <algorithm>
#include <string>
#include <string_view>

#include "sample/art/Paint.h"
#include "sample/art/Typeface.h"
#include "sample/screens/Screens.h"
#include "tools/graphics/FontWriter.h"

// Glyphs are white with a dark outline, so that a text takes any colour and reads over any scene. The screens show them
// at less than full size, which keeps them sharp in a large window.
namespace sample {
namespace {

constexpr Color kInk = tools::kBlack;
constexpr Color kBlankCell = WithAlpha(kInk, 0);  // filtering blends it into the outline
constexpr float kCapitalShare = 0.73f;            // of a DejaVu font's size
constexpr int kControlLetterSize = 26;

struct Style {
    Typeface::Style face = Typeface::Style::kSansBold;
    int size = 0;
    int cell = 0;     // square; it leaves a clear margin round the widest glyph
    int outline = 0;  // also the room between glyphs
    int shadow = 0;   // how far down it falls
    float shade = 0;  // how much a letter darkens towards its foot
    char last = 0;    // of the ASCII characters

    constexpr int Margin() const { return 2 * outline; }
};

constexpr Style kText{.size = 30, .cell = 48, .outline = 2, .shadow = 2, .last = '~'};
constexpr Style kHeading{.face = Typeface::Style::kSerifBold,
                         .size = 64,
                         .cell = 96,
                         .outline = 3,
                         .shadow = 3,
                         .shade = 0.45f,
                         .last = 'Z'};

// scripts/screens/style.ember has the same codes.
constexpr std::uint16_t kFirstButtonCode = 0x80, kFirstKeyCode = 0x90, kFirstArrowCode = 0xA0;
constexpr std::string_view kButtons = "ABXYLRZ";
constexpr std::string_view kKeys = "JKLIQEUWASD";
constexpr const char* kArrows[] = {"◀", "▶"};

// The ink spreads to the pixels beside it, and with `diagonally` to those at its corners too.
Image Spread(const Image& ink, bool diagonally) {
    Image spread(ink.Width() + 2, ink.Height() + 2);
    for (int y = 0; y < ink.Height(); ++y) {
        for (int x = 0; x < ink.Width(); ++x) {
            const std::uint8_t cover = ink.At(x, y).a;
            constexpr int kSide = 3;  // of the square of pixels round this one
            for (int neighbour = 0; cover > 0 && neighbour < kSide * kSide; ++neighbour) {
                const int right = neighbour % kSide, down = neighbour / kSide;
                if (!diagonally && right != 1 && down != 1) continue;
                std::uint8_t& there = spread.At(x + right, y + down).a;
                there = std::max(there, cover);
            }
        }
    }
    return spread;
}

// Taking turns between the two ways to spread rounds the corners.
Image Outlined(Image ink, int width) {
    for (int step = 0; step < width; ++step) ink = Spread(ink, step % 2 == 1);
    return ink;
}

// Paints where the ink is, in `color(y)`. What falls outside the picture is lost.
template <class ColorOfRow>
void Stamp(Image& picture, const Image& ink, int left, int top, ColorOfRow color) {
    for (int y = std::max(top, 0); y < std::min(top + ink.Height(), picture.Height()); ++y) {
        for (int x = left; x < std::min(left + ink.Width(), picture.Width()); ++x) {
            const float cover = ink.At(x - left, y - top).a / 255.0f;
            if (cover > 0) picture.At(x, y) = Mix(picture.At(x, y), color(y), cover);
        }
    }
}

Color Inked(int /*y*/) { return kInk; }

// Where a rendered line starts if its capitals are to lie in the middle of a cell.
int TopIn(int cell, const Typeface& face, int size) {
    return static_cast<int>(cell + kCapitalShare * size + 1) / 2 - face.Ascent();
}

tools::Glyph BlankGlyph(const Style& style, std::uint16_t code, int width) {
    return {.code = code,
            .picture = Image(style.cell, style.cell, kBlankCell),
            .width = static_cast<std::uint16_t>(width),
            .height = static_cast<std::uint16_t>(style.cell),
            .leftOffset = static_cast<std::uint16_t>(style.Margin())};
}

tools::Glyph Letter(const Style& style, const Typeface& face, std::uint16_t code, const std::string& character) {
    const Image ink = face.Render(character);
    const Image outline = Outlined(ink, style.outline);
    const int top = TopIn(style.cell, face, style.size);

    tools::Glyph glyph = BlankGlyph(style, code, ink.Width());
    for (int drop : {style.shadow, 0}) {
        Stamp(glyph.picture, outline, style.Margin() - style.outline, top - style.outline + drop, Inked);
    }
    Stamp(glyph.picture, ink, style.Margin(), top, [&](float y) {
        return Shaded(tools::kWhite, 1 - style.shade * std::max(y - style.cell / 2, 0.0f) / (style.size / 2));
    });
    return glyph;
}

enum class Cap { kRound, kSquare };

// A letter on a pad's button, which is round, or on a key.
tools::Glyph Control(const Typeface& face, std::uint16_t code, char letter, Cap cap) {
    constexpr int kWidth = 38;
    const Vector2 centre{kText.Margin() + kWidth / 2, kText.cell / 2};
    tools::Glyph glyph = BlankGlyph(kText, code, kWidth);
    const auto paintCap = [&](float radius, Color color) {
        if (cap == Cap::kRound) return PaintEllipse(glyph.picture, centre, {radius + 1, radius + 1}, color);
        PaintRectangle(glyph.picture, {centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius},
                       color);
    };
    paintCap(kWidth / 2, kInk);
    paintCap(kWidth / 2 - kText.outline, tools::kWhite);
    const Image ink = face.Render({letter});
    Stamp(glyph.picture, ink, centre.x - ink.Width() / 2, TopIn(kText.cell, face, kControlLetterSize), Inked);
    return glyph;
}

// With a baseline of 0, a line that is justified to its top fills exactly the cells below its y.
tools::Font Alphabet(const Style& style, const Typeface& face) {
    tools::Font font{.cellWidth = style.cell,
                     .cellHeight = style.cell,
                     .kerning = style.outline,
                     .spaceWidth = face.Render(" ").Width()};
    for (char character = '!'; character <= style.last; ++character) {
        font.glyphs.push_back(Letter(style, face, character, {character}));
    }
    return font;
}

tools::Font TextFont() {
    const Typeface face(kText.face, kText.size), controlFace(kText.face, kControlLetterSize);
    tools::Font font = Alphabet(kText, face);
    std::uint16_t code = kFirstButtonCode;
    for (char letter : kButtons) font.glyphs.push_back(Control(controlFace, code++, letter, Cap::kRound));
    code = kFirstKeyCode;
    for (char letter : kKeys) font.glyphs.push_back(Control(controlFace, code++, letter, Cap::kSquare));
    code = kFirstArrowCode;
    for (const char* arrow : kArrows) font.glyphs.push_back(Letter(kText, face, code++, arrow));
    return font;
}

}  // namespace

tools::NamedFiles FontFiles() {
    tools::NamedFiles files = tools::FontFiles("KTL/fonts/font_30", TextFont());
    Append(files, tools::FontFiles("KTL/fonts/font_64", Alphabet(kHeading, Typeface(kHeading.face, kHeading.size))));
    return files;
}

}  // namespace sample
