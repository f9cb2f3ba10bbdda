// Conversions between script values. Numbers are read and written as the C library does it, whatever the host's locale.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "engine/foundation/containers/SfString.h"
#include "engine/foundation/core/SfNumeric.h"
#include "engine/script/SfOSIVM.h"

namespace {

constexpr ScOSIVariant kInvalid(OSI_TYPE_INVALID, 0);
constexpr int kFloatDecimals = 6;
constexpr std::size_t kHexPrefixLength = 2;  // "0x" or "0X"

// Drops what may stand before a number and std::from_chars does not take: white space and a plus sign.
std::string_view WithoutLead(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

std::int32_t ParseInteger(std::string_view text) {
    using Limits = std::numeric_limits<std::int32_t>;
    text = WithoutLead(text);
    std::int32_t value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc::result_out_of_range)
        return value;
    return text.starts_with('-') ? Limits::min() : Limits::max();
}

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// "0x" begins a hexadecimal number only if a digit follows, or a point and a digit; "0x" alone is the number 0.
bool IsHexadecimal(std::string_view number) {
    if (!number.starts_with("0x") && !number.starts_with("0X")) return false;
    number.remove_prefix(kHexPrefixLength);
    if (number.starts_with('.')) number.remove_prefix(1);
    return !number.empty() && IsHexDigit(number.front());
}

// A hexadecimal number's digits, and its exponent only if a digit follows the "p" and its sign: the C library reads
// "0x1p+-3" as 1, where std::from_chars would take the exponent -3.
std::string_view WithoutEmptyExponent(std::string_view digits) {
    const std::size_t mark = digits.find_first_of("pP");
    if (mark == std::string_view::npos) return digits;
    std::string_view exponent = digits.substr(mark + 1);
    if (exponent.starts_with('+') || exponent.starts_with('-')) exponent.remove_prefix(1);
    const bool hasDigit = !exponent.empty() && std::isdigit(static_cast<unsigned char>(exponent.front())) != 0;
    return hasDigit ? digits : digits.substr(0, mark);
}

// Whether a number that a double cannot hold is too large for it, rather than too small. Its exponent's sign tells:
// the digits of a text, at most 255 of them, move a number by far less than a double's range.
bool ExceedsDouble(std::string_view number, bool hexadecimal) {
    const std::size_t mark = number.find_first_of(hexadecimal ? "pP" : "eE");
    return mark != std::string_view::npos && !number.substr(mark + 1).starts_with('-');
}

// As the C library's atof, in the "C" locale: decimal or hexadecimal, "inf" or "nan", and what a double cannot hold
// is infinite or 0. The double is then rounded to a float.
float ParseFloat(std::string_view text) {
    text = WithoutLead(text);
    const bool negative = text.starts_with('-');
    std::string_view number = text.substr(negative ? 1 : 0);
    const bool hexadecimal = IsHexadecimal(number);
    if (hexadecimal) number = WithoutEmptyExponent(number.substr(kHexPrefixLength));
    if (number.starts_with('-')) return 0;  // a second sign: there is no number, and so no sign either
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              hexadecimal ? std::chars_format::hex : std::chars_format::general);
    if (error == std::errc::invalid_argument) return 0;
    if (error == std::errc::result_out_of_range) {
        value = ExceedsDouble({number.data(), end}, hexadecimal) ? std::numeric_limits<double>::infinity() : 0;
    }
    return static_cast<float>(negative ? -value : value);
}

ScOSIVariant FloatToString(float value) {
    char text[ScOSIVariant::kMaxStringLength];
    const char* end = std::to_chars(text, std::end(text), value, std::chars_format::fixed, kFloatDecimals).ptr;
    return ScOSIVariant::String({text, end});
}

}  // namespace

ScOSIVariant ScOSIVirtualMachine::ConvertStringIDToDynamicString(const ScOSIVariant& value) const {
    return ScOSIVariant::String(TextOf(value));
}

ScOSIVariant ScOSIVirtualMachine::ConvertVariant(const ScOSIVariant& value, SeOSIType type) const {
    if (value.Type() == type) return value.Duplicate();

    switch (type) {
    case OSI_TYPE_DYNAMIC_STRING:
        if (value.IsInteger()) return ScOSIVariant::String(SrFormat("%d", value.AsInteger()));
        if (value.IsFloat()) return FloatToString(value.AsFloat());
        return value.IsString() ? ConvertStringIDToDynamicString(value) : kInvalid;
    case OSI_TYPE_INTEGER:
        if (value.IsFloat()) return ScOSIVariant::Integer(SrToInt32(value.AsFloat()));
        return value.IsString() ? ScOSIVariant::Integer(ParseInteger(TextOf(value))) : kInvalid;
    case OSI_TYPE_FLOAT:
        if (value.IsInteger()) return ScOSIVariant::Float(value.AsNumber());
        return value.IsString() ? ScOSIVariant::Float(ParseFloat(TextOf(value))) : kInvalid;
    default: Error("Requested variant conversion unimplimented.  Recompile to debug for types"); return kInvalid;
    }
}
