#pragma once

#include <memory>
#include <string>

#include "tools/graphics/Image.h"

namespace sample {

// One of the host's DejaVu fonts at one size. Throws if it is not installed.
class Typeface {
public:
    enum class Style { kSerifBold, kSansBold };

    Typeface(Style style, int pixelsPerEm);
    ~Typeface();

    // White, with the letters in its alpha. It is as wide as the pen moves, and as high as a line. The text is UTF-8.
    tools::Image Render(const std::string& text) const;

    // From the top of a line to its baseline.
    int Ascent() const;

private:
    struct Font;
    std::unique_ptr<Font> mFont;
};

}  // namespace sample
