/*
 * Wraps an enumeration's masks in a typed word, so that flags combine and are tested without casts
 * at the place of use.
 */
#pragma once

#include <concepts>
#include <type_traits>

// A word of flags, whose masks are the values of an enumeration. Bits without a name are kept as they are.
template <class Flag>
class ScFlags {
public:
    using Word = std::underlying_type_t<Flag>;

    constexpr ScFlags() = default;
    constexpr ScFlags(Flag first, std::same_as<Flag> auto... rest)
        : mBits((static_cast<Word>(first) | ... | static_cast<Word>(rest))) {}
    // Explicit, so a bare number does not turn into flags unnoticed.
    constexpr explicit ScFlags(Word bits) : mBits(bits) {}

    constexpr Word Bits() const { return mBits; }
    constexpr bool IsEmpty() const { return mBits == 0; }

    // A mask of several bits counts as present if any one of them is set; HasAll asks for the
    // whole mask.
    constexpr bool Has(Flag flag) const { return HasAny(flag); }
    constexpr bool HasAny(ScFlags flags) const { return (mBits & flags.mBits) != 0; }
    constexpr bool HasAll(ScFlags flags) const { return (mBits & flags.mBits) == flags.mBits; }

    constexpr void Set(ScFlags flags) { mBits |= flags.mBits; }
    // The complement of a narrow word is widened to int, so it is cast back: for 8 bits, ~0x01
    // becomes 0xFE.
    constexpr void Clear(ScFlags flags) { mBits &= static_cast<Word>(~flags.mBits); }
    constexpr void Set(ScFlags flags, bool on) { on ? Set(flags) : Clear(flags); }

    friend constexpr ScFlags operator|(ScFlags a, ScFlags b) { return ScFlags(static_cast<Word>(a.mBits | b.mBits)); }
    friend constexpr ScFlags operator&(ScFlags a, ScFlags b) { return ScFlags(static_cast<Word>(a.mBits & b.mBits)); }
    friend constexpr bool operator==(ScFlags, ScFlags) = default;

private:
    Word mBits = 0;
};
