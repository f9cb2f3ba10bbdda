/*
 * Edits text inside a fixed buffer and compares names without regard to case. Each edit first
 * limits its lengths to the capacity, then ends in SetLength, which keeps the terminator and the
 * inherited view in step with the buffer.
 */
#include "engine/foundation/containers/SfString.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

ScFixedString& ScFixedString::operator=(std::string_view text) {
    // The text may be a part of this very string.
    const std::size_t length = std::min(text.size(), mCapacity);
    // A move, not a copy, because source and destination may overlap.
    std::char_traits<char>::move(mBuffer, text.data(), length);
    SetLength(length);
    return *this;
}

ScFixedString& ScFixedString::append(std::string_view text) {
    SetLength(size() + text.copy(mBuffer + size(), mCapacity - size()));
    return *this;
}

// Characters pushed past the capacity are lost from the end. With capacity 5, inserting three x at
// 1 in "abcd" leaves a tail of one: "axxxb".
ScFixedString& ScFixedString::insert(std::size_t position, std::size_t count, char character) {
    position = std::min(position, size());
    count = std::min(count, mCapacity - position);
    const std::size_t tail = std::min(size() - position, mCapacity - position - count);
    std::memmove(mBuffer + position + count, mBuffer + position, tail);
    std::memset(mBuffer + position, character, count);
    SetLength(position + count + tail);
    return *this;
}

void ScFixedString::Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    VFormat(format, arguments);
    va_end(arguments);
}

void ScFixedString::VFormat(const char* format, std::va_list arguments) {
    std::vsnprintf(mBuffer, mCapacity, format, arguments);
    // Measured anew because vsnprintf returns the length before cutting.
    SetLength(std::strlen(mBuffer));
}

// The length may equal the capacity, as the template's buffer has one byte more for the
// terminator.
void ScFixedString::SetLength(std::size_t length) {
    mBuffer[length] = '\0';
    mView = {mBuffer, length};
}

ScNameString SrFormat(const char* format, ...) {
    ScNameString text;
    std::va_list arguments;
    va_start(arguments, format);
    text.VFormat(format, arguments);
    va_end(arguments);
    return text;
}

int _stricmp(std::string_view a, std::string_view b) { return _strnicmp(a, b, std::max(a.size(), b.size())); }

int _strnicmp(std::string_view a, std::string_view b, std::size_t count) {
    const auto folded = [](std::string_view text, std::size_t i) {
        // Past its end a text reads as zero, so "ab" sorts before "abc". The signed type makes
        // byte 0x80 count as -128, below that zero.
        return static_cast<std::int8_t>(i < text.size() ? SrToLower(text[i]) : '\0');
    };
    for (std::size_t i = 0; i < count; ++i) {
        const std::int8_t left = folded(a, i);
        const std::int8_t right = folded(b, i);
        if (left != right) return left < right ? -1 : 1;
        if (left == 0) break;
    }
    return 0;
}

ScFixedStringTemplate<5> SrAsString(ScIdentifier identifier) {
    const char text[] = {identifier.Character(0), identifier.Character(1), identifier.Character(2),
                         identifier.Character(3), '\0'};
    return text;
}
