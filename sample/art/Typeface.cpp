/*
 * Opens one SDL_ttf font for the life of a `Typeface` and renders lines of text with it as white
 * images whose alpha is the letters' coverage.
 */
#include "sample/art/Typeface.h"

#include <SDL_ttf.h>

#include <stdexcept>

namespace sample {
namespace {

constexpr const char* kSerifBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
constexpr const char* kSansBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

struct Typeface::Font {
    Font(const char* file, int size) : handle(TTF_Init() == 0 ? TTF_OpenFont(file, size) : nullptr) {
        if (!handle) throw std::runtime_error(std::string("cannot open ") + file + " (install fonts-dejavu-core)");
    }
    // The font goes first, as it needs the library that `TTF_Quit` may shut down. SDL_ttf counts
    // its `TTF_Init` calls, so other typefaces keep working.
    ~Font() {
        TTF_CloseFont(handle);
        TTF_Quit();
    }
    // A copy would close the same handle twice.
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    TTF_Font* handle = nullptr;
};

Typeface::Typeface(Style style, int pixelsPerEm)
    : mFont(std::make_unique<Font>(style == Style::kSerifBold ? kSerifBoldFile : kSansBoldFile, pixelsPerEm)) {}

// Defined here because `unique_ptr` needs the whole of `Font` to delete it, and the header only
// declares it.
Typeface::~Typeface() = default;

tools::Image Typeface::Render(const std::string& text) const {
    // A shaded surface has a byte for each pixel, which runs from the background at 0 to the foreground at 255.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Shaded(mFont->handle, text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) throw std::runtime_error("cannot letter \"" + text + "\": " + TTF_GetError());

    const auto* coverage = static_cast<const std::uint8_t*>(surface->pixels);
    return tools::Image::Generate(surface->w, surface->h, [&](int x, int y) {
        // Rows may be padded, so they lie `pitch` bytes apart and not `w`.
        return tools::Color{255, 255, 255, coverage[y * surface->pitch + x]};
    });
}

int Typeface::Ascent() const { return TTF_FontAscent(mFont->handle); }

}  // namespace sample
