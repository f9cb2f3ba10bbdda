/*
 * Cuts a text into lines that fit a width, one line per call. Each call looks for a break in the
 * remaining text, hands back the part before it and moves the start past it. The remaining text is
 * the only thing that changes between calls.
 */
#include "engine/render/text/SfWordWrap.h"

#include <algorithm>

#include "engine/render/text/SfTextReader.h"
#include "engine/render/text/SfTileFont.h"

namespace {

// Offsets in the text.
struct StLineBreak {
    std::size_t lineEnd = 0;
    std::size_t nextStart = 0;
};

StLineBreak FindLineBreak(const ScTileFont& font, std::string_view text, float maxWidth) {
    ScTextReader reader(text);
    const auto position = [&] { return text.size() - reader.Rest().size(); };

    std::optional<StLineBreak> atLastSpace;
    std::size_t inkEnd = 0;  // after the last character that is no space
    float width = 0;
    while (!reader.AtEnd()) {
        const std::size_t start = position();
        const std::uint16_t code = reader.Next();
        if (code == ScTextReader::kNewline) return {inkEnd, position()};
        // Noted before the width is tested, so a space that overflows still ends the line after
        // its word. With glyphs 10 wide and a limit of 35, "ab cd" overflows at c and breaks at
        // {2, 3}.
        if (code == ScTextReader::kSpace && start > 0) atLastSpace = {inkEnd, position()};

        width += font.GetWidth(code);
        if (width > maxWidth && start > 0) return atLastSpace.value_or(StLineBreak{start, start});
        if (code != ScTextReader::kSpace) inkEnd = position();
    }
    return {inkEnd, text.size()};
}

}  // namespace

std::optional<std::string_view> ScWordWrap::NextLine() {
    if (mRest.empty()) return std::nullopt;
    const StLineBreak lineBreak = FindLineBreak(mFont, mRest, mWidth);
    const std::string_view line = mRest.substr(0, lineBreak.lineEnd);
    // If only spaces are left, the search gives npos, which the minimum turns into the end.
    mRest.remove_prefix(std::min(mRest.find_first_not_of(' ', lineBreak.nextStart), mRest.size()));
    return line;
}
