/*
 * Plain colour values in float and byte form, with named constants for the float forms. Nothing
 * here converts between them, and their scales differ.
 */
#pragma once

#include <cstdint>

// Full intensity is 1.
struct ScRGBFloats {
    float red = 0;
    float green = 0;
    float blue = 0;

    constexpr bool operator==(const ScRGBFloats&) const = default;
};

// Opaque black unless given otherwise, the same as kBlackRGBAFloats.
struct ScRGBAFloats {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;

    constexpr bool operator==(const ScRGBAFloats&) const = default;
};

// Full intensity is 255.
struct StRGBABytes {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    // Unlike the float form, this starts at 0, so a default byte colour is fully transparent; set
    // alpha explicitly for an opaque one.
    std::uint8_t alpha = 0;

    constexpr bool operator==(const StRGBABytes&) const = default;
};

inline constexpr ScRGBFloats kWhiteRGBFloats{1, 1, 1};
inline constexpr ScRGBFloats kBlackRGBFloats{0, 0, 0};
inline constexpr ScRGBFloats kRedRGBFloats{1, 0, 0};
inline constexpr ScRGBFloats kGreenRGBFloats{0, 1, 0};
inline constexpr ScRGBFloats kBlueRGBFloats{0, 0, 1};

inline constexpr ScRGBAFloats kWhiteRGBAFloats{1, 1, 1, 1};
inline constexpr ScRGBAFloats kBlackRGBAFloats{0, 0, 0, 1};
inline constexpr ScRGBAFloats kRedRGBAFloats{1, 0, 0, 1};
inline constexpr ScRGBAFloats kGreenRGBAFloats{0, 1, 0, 1};
inline constexpr ScRGBAFloats kBlueRGBAFloats{0, 0, 1, 1};
