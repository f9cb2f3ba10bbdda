#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/foundation/containers/SfString.h"

// Reads a text as character codes. A lead byte and the byte after it are one code; every other byte is its own.
class ScTextReader {
public:
    static constexpr std::uint16_t kNewline = '\n';
    static constexpr std::uint16_t kSpace = ' ';
    static constexpr std::uint16_t kEscape = 255;  // it and the character after it are neither drawn nor measured

    // A lead byte with nothing after it ends the text.
    explicit ScTextReader(std::string_view text) : mRest(text) {}

    bool AtEnd() const { return mRest.size() < NextLength(); }
    std::string_view Rest() const { return mRest; }

    // Not at the end.
    std::uint16_t Next() {
        std::uint16_t code = 0;
        for (char byte : mRest.substr(0, NextLength())) code = code << 8 | static_cast<std::uint8_t>(byte);
        mRest.remove_prefix(NextLength());
        return code;
    }

    // Passes over escapes; false at the end.
    bool NextVisible(std::uint16_t& code) {
        while (!AtEnd()) {
            code = Next();
            if (code != kEscape) return true;
            if (!AtEnd()) Next();
        }
        return false;
    }

private:
    std::size_t NextLength() const { return !mRest.empty() && SrIsLeadByte(mRest.front()) ? 2 : 1; }

    std::string_view mRest;
};

// One more than it has newlines.
inline std::uint32_t SrCountLines(std::string_view text) {
    std::uint32_t lines = 1;
    for (ScTextReader reader(text); !reader.AtEnd();) lines += reader.Next() == ScTextReader::kNewline;
    return lines;
}
