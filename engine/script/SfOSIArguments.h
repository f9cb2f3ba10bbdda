// How each type of parameter of a bound function is taken from a script's arguments.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/foundation/math/SfVector.h"
#include "engine/script/SfOSISystem.h"

// The arguments of a native call from one position on.
class ScOSIArgumentCursor {
public:
    ScOSIArgumentCursor(const StOSINativeCall& call, std::size_t position) : mCall(call), mPosition(position) {}

    ScOSIVirtualMachine& Machine() const { return mCall.machine; }
    bool WasPassed() const { return mPosition < mCall.arguments.size(); }

    // One that was left out reads as invalid, like one that could not be converted: its payload is 0.
    const ScOSIVariant& operator[](std::size_t offset) const {
        static constexpr ScOSIVariant kLeftOut(OSI_TYPE_INVALID, 0);
        return mPosition + offset < mCall.arguments.size() ? mCall.arguments[mPosition + offset] : kLeftOut;
    }

private:
    const StOSINativeCall& mCall;
    std::size_t mPosition;
};

// A specialisation has kCode, kWidth (how many arguments it takes), Read, and IsUsable: whether the call may go ahead.
template <class Parameter>
struct ScOSIArgument;

template <SeOSIType kType, std::size_t kCount = 1>
struct ScOSIPlainArgument {
    static constexpr SeOSIType kCode = kType;
    static constexpr std::size_t kWidth = kCount;
    static bool IsUsable(ScOSIArgumentCursor) { return true; }
};

template <class T>
inline constexpr bool kIsFlags = false;
template <class Flag>
inline constexpr bool kIsFlags<ScFlags<Flag>> = true;

// A narrow integer takes the low bits; a bool is whether any bit is set.
template <class T>
requires std::integral<T> || std::is_enum_v<T> || std::same_as<T, ScIdentifier> || kIsFlags<T>
struct ScOSIArgument<T> : ScOSIPlainArgument<OSI_TYPE_INTEGER> {
    static T Read(ScOSIArgumentCursor at) { return static_cast<T>(static_cast<std::uint32_t>(at[0].AsInteger())); }
};

template <>
struct ScOSIArgument<float> : ScOSIPlainArgument<OSI_TYPE_FLOAT> {
    static float Read(ScOSIArgumentCursor at) { return at[0].AsFloat(); }
};

template <>
struct ScOSIArgument<ScVector> : ScOSIPlainArgument<OSI_TYPE_FLOAT, 3> {
    static ScVector Read(ScOSIArgumentCursor at) { return {at[0].AsFloat(), at[1].AsFloat(), at[2].AsFloat()}; }
};

template <>
struct ScOSIArgument<StRGBABytes> : ScOSIPlainArgument<OSI_TYPE_COLOR8888> {
    static StRGBABytes Read(ScOSIArgumentCursor at) {
        const auto channel = [&](int shift) { return static_cast<std::uint8_t>(at[0].Payload() >> shift); };
        return {channel(24), channel(16), channel(8), channel(0)};
    }
};

// Terminated, and valid for the length of the call.
template <>
struct ScOSIArgument<std::string_view> : ScOSIPlainArgument<OSI_TYPE_DYNAMIC_STRING> {
    static bool IsUsable(ScOSIArgumentCursor at) { return at[0].Type() == kCode; }
    static std::string_view Read(ScOSIArgumentCursor at) { return at[0].AsText(); }
};

template <class T>
struct ScOSIArgument<std::optional<T>> : ScOSIPlainArgument<ScOSIArgument<T>::kCode> {
    static std::optional<T> Read(ScOSIArgumentCursor at) {
        if (at[0].Type() == OSI_TYPE_INVALID) return std::nullopt;
        return ScOSIArgument<T>::Read(at);
    }
};

// Any value, unconverted. It is only lent: Duplicate it to keep it or to return it.
template <>
struct ScOSIArgument<ScOSIVariant> : ScOSIPlainArgument<OSI_TYPE_VARIANT_REF> {
    static bool IsUsable(ScOSIArgumentCursor at) { return at.WasPassed(); }
    static const ScOSIVariant& Read(ScOSIArgumentCursor at) { return at[0]; }
};

template <>
struct ScOSIArgument<const ScOSIVariant*> : ScOSIPlainArgument<OSI_TYPE_VARIANT_REF> {
    static const ScOSIVariant* Read(ScOSIArgumentCursor at) { return at.WasPassed() ? &at[0] : nullptr; }
};

template <>
struct ScOSIArgument<ScOSIVirtualMachine> : ScOSIPlainArgument<OSI_TYPE_NOTHING, 0> {
    static ScOSIVirtualMachine& Read(ScOSIArgumentCursor at) { return at.Machine(); }
};

template <class T>
requires std::derived_from<T, SxReferenceCountable>
struct ScOSIArgument<T*> {
    static constexpr const SeOSIType& kCode = theOSIType<std::remove_const_t<T>>;
    static constexpr std::size_t kWidth = 1;
    static bool IsUsable(ScOSIArgumentCursor) { return true; }
    static T* Read(ScOSIArgumentCursor at) { return at[0].As<std::remove_const_t<T>>(); }
};

template <class T>
requires std::derived_from<T, SxReferenceCountable>
struct ScOSIArgument<T> : ScOSIArgument<T*> {
    static bool IsUsable(ScOSIArgumentCursor at) { return ScOSIArgument<T*>::Read(at) != nullptr; }
    static T& Read(ScOSIArgumentCursor at) { return *ScOSIArgument<T*>::Read(at); }
};
