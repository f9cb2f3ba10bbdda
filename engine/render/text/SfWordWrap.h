#pragma once

#include <optional>
#include <string_view>

class ScTileFont;

// Cuts a text into lines no wider than a width: at newlines, else at spaces, else inside a word. A line has at least
// one character however narrow the width, unless it is an empty line of the text.
class ScWordWrap {
public:
    ScWordWrap(const ScTileFont& font, std::string_view text, float width) : mFont(font), mRest(text), mWidth(width) {}

    // A part of the text, without the blanks at its end.
    std::optional<std::string_view> NextLine();

private:
    const ScTileFont& mFont;
    std::string_view mRest;
    float mWidth;
};
