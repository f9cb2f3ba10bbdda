// Instructions: colours, conversions and tests of type.
#pragma once

#include "engine/script/machine/SfOSIRun.h"

// A channel of a colour, by the position of its lowest bit.
enum class SeOSIChannel { kRed = 24, kGreen = 16, kBlue = 8, kAlpha = 0 };

// Channels lie eight bits apart, so in 0x11223344 red is 0x11, green 0x22, blue 0x33 and alpha
// 0x44.
ScOSIVariant SrOSIGetChannel(const ScOSIVirtualMachine& machine, SeOSIChannel channel, const ScOSIVariant& color);
ScOSIVariant SrOSISetChannel(const ScOSIVirtualMachine& machine, SeOSIChannel channel, const ScOSIVariant& color,
                             const ScOSIVariant& value);

// The channel is a template argument, not a parameter, so the dispatch counts one input here and
// no operand in the byte code.
template <SeOSIChannel kChannel>
ScOSIVariant BCLGetChannel(const ScOSIVirtualMachine& machine, const ScOSIVariant& color) {
    return SrOSIGetChannel(machine, kChannel, color);
}

// Inputs arrive lowest first, so the colour has to be pushed before the new value.
template <SeOSIChannel kChannel>
ScOSIVariant BCLSetChannel(const ScOSIVirtualMachine& machine, const ScOSIVariant& color, const ScOSIVariant& value) {
    return SrOSISetChannel(machine, kChannel, color, value);
}

// The dispatch finds a handler by taking the address of BCL and the row's name. A reference to one
// instantiation gives each row such a name without another function around it.
inline constexpr auto& BCLGetRedValue = BCLGetChannel<SeOSIChannel::kRed>;
inline constexpr auto& BCLGetGreenValue = BCLGetChannel<SeOSIChannel::kGreen>;
inline constexpr auto& BCLGetBlueValue = BCLGetChannel<SeOSIChannel::kBlue>;
inline constexpr auto& BCLGetAlphaValue = BCLGetChannel<SeOSIChannel::kAlpha>;
inline constexpr auto& BCLSetRedValue = BCLSetChannel<SeOSIChannel::kRed>;
inline constexpr auto& BCLSetGreenValue = BCLSetChannel<SeOSIChannel::kGreen>;
inline constexpr auto& BCLSetBlueValue = BCLSetChannel<SeOSIChannel::kBlue>;
inline constexpr auto& BCLSetAlphaValue = BCLSetChannel<SeOSIChannel::kAlpha>;

// The dispatch releases the input before it pushes the result, so the result must hold a reference
// of its own to whatever it shares with the input.
template <SeOSIType kType>
ScOSIVariant BCLConvertTo(const ScOSIVirtualMachine& machine, const ScOSIVariant& value) {
    return machine.ConvertVariant(value, kType);
}

inline constexpr auto& BCLConvertToString = BCLConvertTo<OSI_TYPE_DYNAMIC_STRING>;
inline constexpr auto& BCLConvertToFloat = BCLConvertTo<OSI_TYPE_FLOAT>;
inline constexpr auto& BCLConvertToInteger = BCLConvertTo<OSI_TYPE_INTEGER>;

// Compares the type alone and converts nothing: a float that holds a whole number is still no
// integer.
template <SeOSIType kType>
ScOSIVariant BCLIs(ScOSIRun&, const ScOSIVariant& value) {
    return CreateVariant(value.Type() == kType);
}

inline constexpr auto& BCLIsInteger = BCLIs<OSI_TYPE_INTEGER>;
inline constexpr auto& BCLIsFloat = BCLIs<OSI_TYPE_FLOAT>;
inline constexpr auto& BCLIsAnObject = BCLIs<OSI_TYPE_OBJECT>;
inline constexpr auto& BCLIsArray = BCLIs<OSI_TYPE_ARRAY>;

inline ScOSIVariant BCLIsString(ScOSIRun&, const ScOSIVariant& value) { return CreateVariant(value.IsString()); }
inline ScOSIVariant BCLIsGameObject(ScOSIRun&, const ScOSIVariant& value) {
    return CreateVariant(value.IsGameObject());
}

ScOSIVariant BCLGetObjectClassID(const ScOSIVirtualMachine& machine, const ScOSIVariant& object);
