// Script values.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/foundation/core/SfFlags.h"
#include "engine/foundation/core/SfIdentifier.h"
#include "engine/foundation/core/SfReferenceCountable.h"
#include "engine/foundation/math/SfColor.h"
#include "engine/script/SfOSITypes.h"

// The tag of a counted class's values. A native class gets its own from ScOSIClass, at start-up; the machine's own
// classes have fixed tags, which its instructions compare as constants.
template <class T>
inline SeOSIType theOSIType = OSI_TYPE_INVALID;

// Where a run goes on when a script function returns.
struct StOSIReturnAddress {
    std::uint32_t codeOffset = 0;
    std::uint32_t frame = 0;  // in slots from the first of the machine's stack
};

// The one value type of the script machine: a tag and a payload. It is copied as plain bytes, which counts no reference
// and releases none: whoever stores a variant calls Dispose on it once, and Duplicate makes a second one to store.
// Outside the machine, let ScOSIOwnedVariant do both.
class ScOSIVariant {
public:
    static constexpr std::size_t kMaxStringLength = 255;

    constexpr ScOSIVariant() = default;

    // For the tags whose payload is a plain word.
    constexpr ScOSIVariant(SeOSIType type, std::uint32_t word) : mHeader(HeaderOf(type)), mPayload(word) {}

    static constexpr ScOSIVariant Integer(std::int32_t value) {
        return {OSI_TYPE_INTEGER, static_cast<std::uint32_t>(value)};
    }
    static constexpr ScOSIVariant Float(float value) { return {OSI_TYPE_FLOAT, std::bit_cast<std::uint32_t>(value)}; }

    // A dynamic string with a copy of the text, cut off at kMaxStringLength.
    static ScOSIVariant String(std::string_view text);

    // Takes a reference to the object; nothing for null.
    static ScOSIVariant Counted(SeOSIType type, SxReferenceCountable* object);

    static constexpr ScOSIVariant ReturnAddress(StOSIReturnAddress address) {
        ScOSIVariant marker(OSI_TYPE_RETURN_ADDRESS, 0);
        marker.mPayload = std::bit_cast<std::uintptr_t>(address);
        return marker;
    }

    constexpr SeOSIType Type() const { return static_cast<SeOSIType>(mHeader & kTypeBits); }
    // A plain tag is known by its whole header, which says too that there is no reference to release.
    constexpr bool IsNothing() const { return mHeader == HeaderOf(OSI_TYPE_NOTHING); }
    constexpr bool IsInteger() const { return mHeader == HeaderOf(OSI_TYPE_INTEGER); }
    constexpr bool IsFloat() const { return mHeader == HeaderOf(OSI_TYPE_FLOAT); }
    constexpr bool IsNumber() const { return IsInteger() || IsFloat(); }
    constexpr bool IsString() const { return Type() == OSI_TYPE_STRING_ID || Type() == OSI_TYPE_DYNAMIC_STRING; }
    constexpr bool IsGameObject() const {
        return Type() >= OSI_TYPE_FIRST_GAME_OBJECT && Type() <= OSI_TYPE_LAST_GAME_OBJECT;
    }

    // Whether the payload is a pointer, and so whether Dispose and Duplicate have work to do.
    constexpr bool HoldsReference() const { return (mHeader & kHoldsReferenceBit) != 0; }

    // The payload as it lies, whatever the tag. Two references are to one object when their payloads are equal.
    constexpr std::uintptr_t Payload() const { return mPayload; }

    // The payload as 32 bits. A reference reads as 1: no address may reach a script, where it would differ between
    // runs.
    constexpr std::uint32_t Word() const { return HoldsReference() ? 1 : static_cast<std::uint32_t>(mPayload); }

    // These do not look at the tag.
    constexpr std::int32_t AsInteger() const { return static_cast<std::int32_t>(mPayload); }
    constexpr std::uint32_t AsWord() const { return static_cast<std::uint32_t>(mPayload); }
    constexpr float AsFloat() const { return std::bit_cast<float>(static_cast<std::uint32_t>(mPayload)); }
    constexpr StOSIReturnAddress AsReturnAddress() const { return std::bit_cast<StOSIReturnAddress>(mPayload); }

    // A float, or an integer as a float; 0 for anything else.
    constexpr float AsNumber() const {
        return IsFloat() ? AsFloat() : IsInteger() ? static_cast<float>(AsInteger()) : 0;
    }

    // The terminated text of a dynamic string; empty for anything else. A string id has its text in its machine.
    std::string_view AsText() const;

    // The object, or null for a value of any other type. A class that has no tag has no values: an invalid value can
    // carry any payload that arithmetic gave it.
    template <class T>
    T* As() const {
        if constexpr (std::is_const_v<decltype(theOSIType<T>)>) {
            // A fixed tag is known by its whole header, which says too that the payload is a counted object.
            return mHeader == HeaderOf(theOSIType<T>) ? static_cast<T*>(Referent()) : nullptr;
        } else {
            return Type() == theOSIType<T> && Type() != OSI_TYPE_INVALID ? static_cast<T*>(Referent()) : nullptr;
        }
    }

    // The variant must not be used afterwards. A count that stays above 0 is kept here; what frees or copies goes
    // out of line.
    void Dispose() const {
        if (!HoldsReference()) return;
        if (Type() != OSI_TYPE_DYNAMIC_STRING && Referent()->GetReferenceCount() > 1) {
            Referent()->RemoveReference();
        } else {
            Release(Type(), mPayload);
        }
    }
    [[nodiscard]] ScOSIVariant Duplicate() const {
        if (!HoldsReference()) return *this;
        if (Type() == OSI_TYPE_DYNAMIC_STRING) return DuplicateString();
        Referent()->AddReference();
        return *this;
    }

private:
    ScOSIVariant(SeOSIType type, const void* pointer, std::nullptr_t)
        : mHeader(HeaderOf(type)), mPayload(reinterpret_cast<std::uintptr_t>(pointer)) {}

    static constexpr bool IsReferenceType(SeOSIType type) {
        constexpr std::uint32_t kBuiltIn =
            1 << OSI_TYPE_OBJECT | 1 << OSI_TYPE_ARRAY | 1 << OSI_TYPE_STRING_TABLE | 1 << OSI_TYPE_DYNAMIC_STRING;
        return type < OSI_TYPE_FIRST_GAME_OBJECT ? (kBuiltIn >> type & 1) != 0 : type <= OSI_TYPE_LAST_GAME_OBJECT;
    }

    SxReferenceCountable* Referent() const { return reinterpret_cast<SxReferenceCountable*>(mPayload); }
    static void Release(SeOSIType type, std::uintptr_t payload);  // by value, so that a variant can stay in registers
    ScOSIVariant DuplicateString() const;

    // The tag, and whether the payload is a pointer: worked out when the value is made, since every release asks. In
    // one word, so that a value is two words to copy.
    static constexpr std::uint64_t kTypeBits = 0xFFFF;
    static constexpr std::uint64_t kHoldsReferenceBit = 1 << 16;
    static constexpr std::uint64_t HeaderOf(SeOSIType type) {
        return type | (IsReferenceType(type) ? kHoldsReferenceBit : 0);
    }

    std::uint64_t mHeader = OSI_TYPE_NOTHING;
    std::uintptr_t mPayload = 0;
};

static_assert(std::is_trivially_copyable_v<ScOSIVariant>);

// A variant that owns its reference: what native code keeps a script value in.
class ScOSIOwnedVariant {
public:
    constexpr ScOSIOwnedVariant() = default;

    // Takes over the variant's reference.
    explicit ScOSIOwnedVariant(ScOSIVariant value) : mValue(value) {}

    ScOSIOwnedVariant(const ScOSIOwnedVariant& other) : mValue(other.mValue.Duplicate()) {}
    ScOSIOwnedVariant(ScOSIOwnedVariant&& other) noexcept : mValue(other.Take()) {}
    ~ScOSIOwnedVariant() { mValue.Dispose(); }

    ScOSIOwnedVariant& operator=(ScOSIOwnedVariant other) noexcept {
        std::swap(mValue, other.mValue);
        return *this;
    }

    const ScOSIVariant& operator*() const { return mValue; }
    const ScOSIVariant* operator->() const { return &mValue; }

    // Takes over the variant's reference. The old value goes last, since releasing it may free its holder.
    void Reset(ScOSIVariant value = {}) { std::exchange(mValue, value).Dispose(); }

    // Hands the reference to the caller.
    [[nodiscard]] ScOSIVariant Take() { return std::exchange(mValue, {}); }

    // For the machine's member instructions, which keep the count right themselves.
    ScOSIVariant& Slot() { return mValue; }

private:
    ScOSIVariant mValue;
};

// CreateVariant boxes a native value. The result holds a reference of its own.

template <class T>
requires std::integral<T> || std::is_enum_v<T> || std::same_as<T, ScIdentifier>
constexpr ScOSIVariant CreateVariant(T value) { return {OSI_TYPE_INTEGER, static_cast<std::uint32_t>(value)}; }

template <class Flag>
constexpr ScOSIVariant CreateVariant(ScFlags<Flag> flags) {
    return CreateVariant(flags.Bits());
}

constexpr ScOSIVariant CreateVariant(std::same_as<float> auto value) { return ScOSIVariant::Float(value); }

constexpr ScOSIVariant CreateVariant(StRGBABytes color) {
    return {OSI_TYPE_COLOR8888, std::uint32_t{color.red} << 24 | color.green << 16 | color.blue << 8 | color.alpha};
}

inline ScOSIVariant CreateVariant(std::string_view text) { return ScOSIVariant::String(text); }

// The value has the type of the pointer, not that of the object behind it.
template <std::derived_from<SxReferenceCountable> T>
ScOSIVariant CreateVariant(T* object) {
    return ScOSIVariant::Counted(theOSIType<T>, object);
}

// Anything that hands out an object: ScAutoRefPtr, or a link.
template <class Holder>
requires std::is_pointer_v<decltype(std::declval<const Holder&>().Get())> ScOSIVariant
CreateVariant(const Holder& holder) {
    return CreateVariant(holder.Get());
}

// A bare variant passes through, and with it the reference that the caller held.
constexpr ScOSIVariant CreateVariant(ScOSIVariant value) { return value; }

inline ScOSIVariant CreateVariant(ScOSIOwnedVariant value) { return value.Take(); }
