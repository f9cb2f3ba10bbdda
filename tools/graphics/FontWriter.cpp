/*
 * Writes a font's measurements as a little-endian file and draws its glyphs on pages of 8 by 8
 * cells, each of which gets a texture and a material. Records and cells both follow the order of
 * the glyph list, so a glyph's index leads to its record, its page and its cell.
 */
#include "tools/graphics/FontWriter.h"

#include <algorithm>
#include <stdexcept>

#include "tools/graphics/ModelFiles.h"

namespace tools {
namespace {

constexpr int kCellsAcross = 8;
constexpr std::size_t kGlyphsOnPage = kCellsAcross * kCellsAcross;

Image DrawPage(const Font& font, std::size_t firstGlyph) {
    // White even where it is clear, or filtering would darken the edges of the glyphs.
    Image page(kCellsAcross * font.cellWidth, kCellsAcross * font.cellHeight, {255, 255, 255, 0});
    // The last page may be partly filled: 70 glyphs make one page of 64 and one of 6. The first
    // glyph must lie within the list, or the unsigned subtraction would wrap around.
    const int count = std::min(kGlyphsOnPage, font.glyphs.size() - firstGlyph);
    for (int cell = 0; cell < count; ++cell) {
        const Image& picture = font.glyphs[firstGlyph + cell].picture;
        // Paste checks only the edges of the page, so without this a large picture could spill
        // into the cells beside it.
        if (picture.Width() > font.cellWidth || picture.Height() > font.cellHeight) {
            throw std::length_error("a glyph is larger than its cell");
        }
        // Cells fill row by row: cell 10 is in column 2 of row 1.
        page.Paste(picture, cell % kCellsAcross * font.cellWidth, cell / kCellsAcross * font.cellHeight);
    }
    return page;
}

}  // namespace

Bytes WriteFont(const Font& font) {
    ByteWriter out(std::endian::little);
    out.U32(font.glyphs.size()).U32(1);  // the number of records, as two factors
    out.U32(font.glyphs.size()).U32(font.cellWidth).U32(font.cellHeight);
    out.S32(font.kerning).U32(font.baseline).U32(font.spaceWidth);
    for (const Glyph& glyph : font.glyphs) {
        // Nine 16-bit fields make a record of 18 bytes.
        out.U16(glyph.code).U16(glyph.width).U16(0).U16(glyph.height).U16(glyph.alternativeCode);
        out.U16(glyph.leftOffset).U16(0).U16(glyph.baselineOffset).U16(glyph.fixedGrey);
    }
    return out.Take();
}

NamedFiles FontFiles(const std::string& name, const Font& font, TexelFormat format) {
    NamedFiles files{{name + ".fnt", WriteFont(font)}};
    // A font without glyphs gets no pages, only its ".fnt" file.
    for (std::size_t first = 0; first < font.glyphs.size(); first += kGlyphsOnPage) {
        const std::string page = name + std::to_string(first / kGlyphsOnPage);
        Append(files, MaterialFiles(page, DrawPage(font, first), LayerMode::kTransparent, {.format = format}));
    }
    return files;
}

}  // namespace tools
