#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sample/art/Paint.h"

namespace sample {

struct ColorScheme {
    Color tunic, trousers, trim, leather, skin, hair, eyes;
};

// The fighter's materials, in the order of its material file.
enum class Surface : std::uint8_t { kSkin, kFace, kHair, kTunic, kSleeve, kTrousers, kLeather, kTrim, kWraps };

struct SurfaceTexture {
    std::string_view name;
    Image image;
};

// One for each `Surface`, in order.
std::vector<SurfaceTexture> PaintOutfit(const ColorScheme& scheme);

}  // namespace sample
