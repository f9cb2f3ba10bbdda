#pragma once

#include <cstdint>
#include <string_view>

// A 32-bit key: a four-character code or a hashed name. It converts to its number, but a number becomes an identifier
// only on request, so that overloads can tell an index from a key.
class ScIdentifier {
public:
    constexpr ScIdentifier() : ScIdentifier("????") {}
    constexpr explicit ScIdentifier(std::uint32_t value) : mValue(value) {}

    // The first character is the most significant byte.
    constexpr explicit ScIdentifier(const char (&code)[5]) : mValue(0) {
        for (int i = 0; i < 4; ++i) mValue = mValue << 8 | static_cast<std::uint8_t>(code[i]);
    }

    constexpr operator std::uint32_t() const { return mValue; }

    // Index 0 is the first character of the code.
    constexpr char Character(int index) const { return static_cast<char>(mValue >> (24 - 8 * index)); }

    // The four characters, in a buffer that the next call overwrites.
    const char* AsString() const;

private:
    std::uint32_t mValue;
};

inline constexpr ScIdentifier kUnsetIdentifier;

// Stored files hold these hashes, which were made with signed characters. `fold`, if given, maps each character first.
constexpr ScIdentifier SrHashString(std::string_view name, char (*fold)(char) = nullptr) {
    constexpr std::uint32_t kMultiplier = 131;
    std::uint32_t hash = 0;
    for (char character : name) {
        if (fold) character = fold(character);
        hash = hash * kMultiplier + static_cast<std::uint32_t>(static_cast<std::int8_t>(character));
    }
    return ScIdentifier(hash);
}
