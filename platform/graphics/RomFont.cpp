/*
 * Draws centred lines of text as overlays, one for each glyph, from a font on the host.
 * DEMOInitROMFont makes the single font object if there is a renderer; until then the other two
 * calls do nothing. A printed line is formatted, converted from Shift JIS to UTF-32, measured and
 * then drawn. Glyph textures are made on first use and kept until the size is set again.
 */
#include <SDL_ttf.h>

#include <cstdarg>
#include <cstdio>
#include <map>
#include <string>

#include "platform/Console.h"
#include "platform/DEMO.h"
#include "platform/graphics/Overlay.h"
#include "platform/graphics/Renderer.h"

namespace platform {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf";
constexpr int kDefaultSize = 24;
constexpr std::size_t kLongestLine = 255;

// Glyphs are made at twice their size, to stay sharp in a large window.
constexpr int kOversampling = 2;

struct Glyph {
    // The width and height below are in screen units, half the texture's pixels.
    std::shared_ptr<const Texture> texture{};  // null for one that the font cannot draw
    float width = 0;
    float height = 0;
};

std::u32string DecodeShiftJis(const std::string& text) {
    // The terminator is converted as well, so that the result ends in a 32-bit zero, where the
    // string's constructor stops. A failed conversion gives an empty line.
    char* converted = SDL_iconv_string("UTF-32LE", "CP932", text.c_str(), text.size() + 1);
    std::u32string characters = converted ? reinterpret_cast<const char32_t*>(converted) : U"";
    SDL_free(converted);
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    return characters;
}

// The surface has 32-bit pixels.
Image ToWhiteImage(const SDL_Surface& surface) {
    Image image(surface.w, surface.h, kOpaqueWhite);
    for (int y = 0; y < image.height; ++y) {
        // The pitch is in bytes and may exceed the width, hence the division to step in pixels.
        const auto* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / sizeof(Uint32);
        for (int x = 0; x < image.width; ++x) {
            image.At(x, y).alpha = static_cast<std::uint8_t>(row[x] >> surface.format->Ashift);
        }
    }
    return image;
}

class RomFont {
public:
    RomFont() : mFont(TTF_Init() == 0 ? TTF_OpenFont(kFontFile, kDefaultSize * kOversampling) : nullptr) {
        if (!mFont) Fail(ExitStatus::kFailure, "%s: cannot open the ROM font (install fonts-vlgothic)", kFontFile);
    }

    void SetSize(int size, int spacing) {
        TTF_SetFontSize(mFont, size * kOversampling);
        mSpacing = static_cast<float>(spacing);
        // The kept glyphs have the old size. The spacing is not part of them.
        mGlyphs.clear();
    }

    void DrawCentred(float centre, float baseline, const std::u32string& line) {
        // Cancels the spacing counted after the last glyph: three glyphs 10 wide with spacing 2
        // give -2 + 3 * 12 = 34.
        float width = -mSpacing;
        for (const char32_t character : line) width += GlyphOf(character).width + mSpacing;

        float left = centre - width / 2;
        const float top = baseline - ToScreen(TTF_FontAscent(mFont));
        for (const char32_t character : line) {
            const Glyph& glyph = GlyphOf(character);
            // A character without a texture has no width, but still moves the pen by the spacing.
            if (glyph.texture) DrawOverlay(glyph.texture, {left, top, glyph.width, glyph.height});
            left += glyph.width + mSpacing;
        }
    }

private:
    static float ToScreen(int fontPixels) { return static_cast<float>(fontPixels) / kOversampling; }

    const Glyph& GlyphOf(char32_t character) {
        // A glyph that cannot be rendered is kept too, so it is not tried again. References into
        // the map stay valid as it grows.
        const auto [entry, isNew] = mGlyphs.try_emplace(character);
        if (isNew) entry->second = Render(character);
        return entry->second;
    }

    Glyph Render(char32_t character) const {
        SDL_Surface* surface = TTF_RenderGlyph32_Blended(mFont, character, {.r = 255, .g = 255, .b = 255, .a = 255});
        if (!surface) return {};
        const Image image = ToWhiteImage(*surface);
        SDL_FreeSurface(surface);
        return {std::make_shared<Texture>(image), ToScreen(image.width), ToScreen(image.height)};
    }

    TTF_Font* mFont = nullptr;
    float mSpacing = 0;
    std::map<char32_t, Glyph> mGlyphs{};
};

// Null with --no-video.
RomFont* sFont = nullptr;

}  // namespace
}  // namespace platform

using namespace platform;

void DEMOInitROMFont() {
    if (!sFont && ActiveRenderer()) sFont = new RomFont;
}

void DEMOSetROMFontSize(int size, int spacing) {
    if (sFont) sFont->SetSize(size, spacing);
}

void DEMORFPrintf(int x, int y, const char* format, ...) {
    if (!sFont) return;

    char line[kLongestLine + 1];
    std::va_list arguments;
    va_start(arguments, format);
    // Cuts longer text at kLongestLine bytes and still terminates it.
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    sFont->DrawCentred(static_cast<float>(x), static_cast<float>(y), DecodeShiftJis(line));
}
