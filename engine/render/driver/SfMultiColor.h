#pragma once

#include <cstdint>

#include "engine/foundation/math/SfColor.h"

// How a colour's components are held, and what full intensity is. Tags 2 to 5 have no conversions.
enum class SeColorSpace : std::uint8_t {
    kBytes255 = 0,
    kBytes127 = 1,
    kFloats255 = 6,
    kFloats127 = 7,
    kUnit = 8,            // 1; a conversion from kBytes127 or kHalfUnit stops there
    kHalfUnit = 9,        // 0.5
    kUnitUnclamped = 10,  // 1
};

// A colour that can move between colour spaces. Its space says whether the bytes or the floats count.
struct ScMultiColor {
    void Set(const ScRGBAFloats& color, SeColorSpace newSpace) {
        floats = color;
        space = newSpace;
    }

    // The colour stays converted.
    ScRGBAFloats Get(SeColorSpace wanted) {
        ConvertTo(wanted);
        return floats;
    }

    // Where there is no conversion, only the tag changes. A byte keeps the low 8 bits of its result.
    void ConvertTo(SeColorSpace target);

    StRGBABytes bytes{};
    ScRGBAFloats floats{0, 0, 0, 0};
    SeColorSpace space = SeColorSpace::kBytes255;
};

inline constexpr ScMultiColor kWhiteMultiColor{.floats = kWhiteRGBAFloats, .space = SeColorSpace::kUnit};
