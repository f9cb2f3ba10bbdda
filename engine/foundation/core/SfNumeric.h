// Conversions from float to integer that are defined for every input. Each truncates towards zero and gives 0 for NaN.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

// A value beyond the integer's range gives the nearer end of that range.
template <std::integral Integer>
constexpr Integer SrSaturate(float value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<float>(Limits::min())) return Limits::min();
    if (value >= static_cast<float>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

constexpr std::int32_t SrToInt32(float value) { return SrSaturate<std::int32_t>(value); }
constexpr std::uint32_t SrToUInt32(float value) { return SrSaturate<std::uint32_t>(value); }

// The low bits of SrToInt32: -10 gives the byte 246.
template <std::integral Integer>
constexpr Integer SrWrap(float value) {
    return static_cast<Integer>(SrToInt32(value));
}
