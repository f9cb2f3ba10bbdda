// The strings that carry names. Functions take a name as std::string_view, to which all of these convert.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string_view>

#include "engine/foundation/core/SfIdentifier.h"

// A view of characters that someone else owns. Unlike the standard view it takes a null text, as an empty one, and it
// never finds an empty needle.
class _ScBaseString {
public:
    static constexpr std::size_t npos = std::string_view::npos;

    constexpr _ScBaseString(const char* text = nullptr) : mView(text ? text : mNullStr) {}
    constexpr _ScBaseString(std::string_view text, std::size_t from = 0)
        : mView(text.substr(from < text.size() ? from : text.size())) {}

    constexpr operator std::string_view() const { return mView; }
    constexpr std::string_view View() const { return mView; }
    constexpr std::size_t size() const { return mView.size(); }
    constexpr bool empty() const { return mView.empty(); }
    constexpr char operator[](std::size_t index) const { return mView[index]; }

    constexpr std::size_t find(std::string_view needle, std::size_t from = 0) const {
        return needle.empty() ? npos : mView.find(needle, from);
    }
    constexpr std::size_t rfind(std::string_view needle, std::size_t from = npos) const {
        return needle.empty() ? npos : mView.rfind(needle, from);
    }

    // Writes no terminator; returns how many characters were copied.
    std::size_t copy(char* destination, std::size_t count, std::size_t from = 0) const {
        return from < size() ? mView.copy(destination, count, from) : 0;
    }

    constexpr int compare(std::string_view other) const { return mView.compare(other); }
    constexpr bool operator==(const _ScBaseString& other) const { return mView == other.mView; }
    constexpr bool operator==(std::string_view other) const { return mView == other; }
    constexpr bool operator==(const char* other) const { return *this == _ScBaseString(other); }

protected:
    static constexpr char mNullStr[] = "";

    std::string_view mView;
};

// A terminated string in a buffer of fixed capacity, which ScFixedStringTemplate supplies. What does not fit is cut
// off.
class ScFixedString : public _ScBaseString {
public:
    ScFixedString(const ScFixedString&) = delete;
    ScFixedString& operator=(const ScFixedString& other) { return *this = other.View(); }
    ScFixedString& operator=(const char* text) { return *this = _ScBaseString(text).View(); }
    ScFixedString& operator=(std::string_view text);

    const char* c_str() const { return mBuffer; }
    char* data() { return mBuffer; }
    std::size_t capacity() const { return mCapacity; }

    ScFixedString& append(std::string_view text);
    ScFixedString& insert(std::size_t position, std::size_t count, char character);
    void clear() { SetLength(0); }

    // The terminator counts against the capacity here, so the result is at most capacity() - 1 characters long.
    // No argument may point into this string: assign from SrFormat for that.
    [[gnu::format(printf, 2, 3)]] void Format(const char* format, ...);
    [[gnu::format(printf, 2, 0)]] void VFormat(const char* format, std::va_list arguments);

protected:
    ScFixedString(char* buffer, std::size_t capacity) : mBuffer(buffer), mCapacity(capacity) {}

private:
    void SetLength(std::size_t length);

    char* mBuffer;
    std::size_t mCapacity;
};

template <std::size_t kCapacity>
class ScFixedStringTemplate : public ScFixedString {
public:
    ScFixedStringTemplate() : ScFixedStringTemplate(std::string_view()) {}
    ScFixedStringTemplate(const char* text) : ScFixedStringTemplate(_ScBaseString(text).View()) {}
    ScFixedStringTemplate(const ScFixedStringTemplate& other) : ScFixedStringTemplate(other.View()) {}
    ScFixedStringTemplate(std::string_view text) : ScFixedString(mCharacters, kCapacity) { *this = text; }

    using ScFixedString::operator=;
    ScFixedStringTemplate& operator=(const ScFixedStringTemplate& other) {
        *this = other.View();
        return *this;
    }

private:
    char mCharacters[kCapacity + 1];
};

// For names, paths and script strings.
using ScNameString = ScFixedStringTemplate<255>;

[[gnu::format(printf, 1, 2)]] ScNameString SrFormat(const char* format, ...);

// The identifier's four characters, up to the first zero among them.
ScFixedStringTemplate<5> SrAsString(ScIdentifier identifier);

// Letter case is that of ASCII, whatever the host's locale.
constexpr char SrToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char SrToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether the byte begins a two-byte character.
constexpr bool SrIsLeadByte(char c) { return c >= '\xF0' && c <= '\xFE'; }

// Compare without regard to case and return -1, 0 or 1. Bytes from 0x80 up sort before all of ASCII, and even before
// the end of a text: archive directories are ordered so.
int _stricmp(std::string_view a, std::string_view b);
int _strnicmp(std::string_view a, std::string_view b, std::size_t count);
