// The two decoders of packed archive entries. Neither reads or writes outside the spans that it is given.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Returns the number of bytes written, or nothing if they do not fit. The data ends wherever the source does.
std::optional<std::size_t> DecodeLZSS(std::span<const std::uint8_t> source, std::span<std::uint8_t> dest);

enum class SeRNCResult { kOk = 0, kNotRNC = -1, kUnknownMethod = -2, kDamaged = -3 };

// Unpacks an RNC ProPack container, whose unpacked size must be that of `dest`. Its check values are not looked at.
SeRNCResult UnpackRNC(std::span<const std::uint8_t> source, std::span<std::uint8_t> dest, std::endian sizeOrder);
