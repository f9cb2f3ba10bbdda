#include "engine/render/text/SfFontFile.h"

#include <algorithm>

#include "engine/foundation/core/SfByteReader.h"

namespace {

constexpr std::size_t kGlyphRecordSize = 18;

StGlyph ReadGlyph(ScByteReader& record) {
    StGlyph glyph;
    glyph.code = record.U16();
    glyph.width = record.U16();
    record.Skip(2);
    glyph.height = record.U16();
    glyph.alternativeCode = record.U16();
    glyph.leftOffset = record.U16();
    record.Skip(2);
    glyph.baselineOffset = record.U16();
    glyph.flags = ScFlags<SeGlyphFlag>(record.U16());
    return glyph;
}

}  // namespace

StFontFile SrReadFontFile(ScByteReader& file) {
    const std::uint64_t recordColumns = file.U32();
    const std::uint64_t recordRows = file.U32();
    const std::uint32_t glyphCount = file.U32();
    StFontFile font{.cellWidth = file.U32(),
                    .height = file.U32(),
                    .kerning = file.S32(),
                    .baseline = file.U32(),
                    .spaceWidth = file.U32()};

    // The records past the glyph count are never found, but they have a say in the widest width.
    font.glyphs = file.Array(recordColumns * recordRows, kGlyphRecordSize, ReadGlyph);
    for (const StGlyph& glyph : font.glyphs) font.widestWidth = std::max<std::uint32_t>(font.widestWidth, glyph.width);
    if (glyphCount < font.glyphs.size()) font.glyphs.resize(glyphCount);
    return font;
}
