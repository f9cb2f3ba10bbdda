#pragma once

#include <cstdint>

#include "sample/art/Paint.h"

namespace sample::courtyard {

// In the order of drawing: the sky comes last, so that it fills only what is left.
enum class Finish : std::uint8_t {
    kStone,
    kLacquer,
    kBronze,
    kRoof,
    kGate,
    kPool,
    kMasonry,
    kFlagstones,
    kEarth,
    kSky
};

Image PaintFinish(Finish finish);

}  // namespace sample::courtyard
