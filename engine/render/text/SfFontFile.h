// The ".fnt" file.
#pragma once

#include <cstdint>

#include "engine/foundation/core/SfFlags.h"
#include "engine/foundation/memory/SfAllocator.h"

class ScByteReader;

enum class SeGlyphFlag : std::uint16_t {
    kFixedGrey = 1,  // never takes the text's colour: for pictures of buttons and the like
};

// Measures are texels.
struct StGlyph {
    std::uint16_t code = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint16_t alternativeCode = 0;  // drawn in its place, if not 0; measuring pays no heed
    std::uint16_t leftOffset = 0;       // how far left of the pen its cell starts
    std::uint16_t baselineOffset = 0;   // for measuring only
    ScFlags<SeGlyphFlag> flags;
};

struct StFontFile {
    std::uint32_t cellWidth = 0;
    std::uint32_t height = 0;  // of a cell, and from line to line
    std::int32_t kerning = 0;
    std::uint32_t baseline = 0;
    std::uint32_t spaceWidth = 0;
    std::uint32_t widestWidth = 0;
    ScHeapVector<StGlyph> glyphs{};  // in the order of their cells
};

StFontFile SrReadFontFile(ScByteReader& file);
