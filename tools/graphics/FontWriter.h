#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/NamedFile.h"
#include "tools/graphics/Image.h"
#include "tools/graphics/Texels.h"

namespace tools {

struct Glyph {
    std::uint16_t code = 0;
    Image picture{};          // goes in the top left corner of the glyph's cell; white, so that text can be tinted
    std::uint16_t width = 0;  // how far the pen advances, less the font's kerning
    std::uint16_t height = 0;
    std::uint16_t alternativeCode = 0;  // if not 0, that glyph is drawn instead
    std::uint16_t leftOffset = 0;       // how far left of the pen the cell starts
    std::uint16_t baselineOffset = 0;   // for measuring only: the glyph descends by the font's baseline less this
    bool fixedGrey = false;             // never takes the text's colour
};

// The engine draws whole cells, with their bottom edge `baseline` below the line's y.
struct Font {
    int cellWidth = 0;
    int cellHeight = 0;  // also the distance between lines
    int kerning = 0;
    int baseline = 0;
    int spaceWidth = 0;
    std::vector<Glyph> glyphs{};
};

// A ".fnt" file.
Bytes WriteFont(const Font& font);

// NAME.fnt with a texture and a material for each page of 64 glyphs: NAME0.mtl, NAME0.tng, NAME1.mtl and so on.
NamedFiles FontFiles(const std::string& name, const Font& font, TexelFormat format = TexelFormat::kIA8);

}  // namespace tools
