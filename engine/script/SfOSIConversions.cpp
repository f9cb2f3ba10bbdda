// Conversions between script values. Numbers are read and written as the C library does it, whatever the host's locale.
#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/foundation/containers/SfString.h"
#include "engine/foundation/core/SfNumeric.h"
#include "engine/script/SfOSIVM.h"

namespace {

constexpr ScOSIVariant kInvalid(OSI_TYPE_INVALID, 0);
constexpr int kFloatDecimals = 6;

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

float ParseFloat(std::string_view text) {
    text = WithoutLead(text);
    long double value = 0;  // so that what is too large for a float becomes infinite, and not an error
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<float>(static_cast<double>(value));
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
