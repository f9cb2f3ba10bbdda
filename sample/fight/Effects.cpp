// The pictures that the fight's sparks, flames and rings are drawn with. Each is white, with its shape in its alpha:
// the effects give the colour.
#include <algorithm>
#include <cmath>

#include "sample/art/Paint.h"
#include "sample/fight/Fight.h"
#include "sample/front/Fire.h"
#include "tools/graphics/TextureWriter.h"

namespace sample {
namespace {

constexpr int kSize = 32;

// From -1 to 1 across the picture, at the middles of its pixels.
float Across(int pixel) { return static_cast<float>(2 * pixel + 1 - kSize) / kSize; }

std::uint8_t Coverage(float share) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255));
}

// Bright at the middle and fading smoothly to nothing at the rim.
Image Glow() {
    return Image::Generate(kSize, kSize, [](int x, int y) {
        const float fade = std::max(1 - std::hypot(Across(x), Across(y)), 0.0f);
        return WithAlpha(tools::kWhite, Coverage(fade * fade));
    });
}

// A tongue of flame, which the torches rise in.
Image Tongue() {
    return Image::Generate(kSize, kSize, [](int x, int y) {
        return WithAlpha(tools::kWhite, Coverage(FlameHeat(Across(x), -Across(y), 0)));  // it rises up the picture
    });
}

}  // namespace

tools::NamedFiles EffectFiles() {
    return {{"glow.mtl", tools::WriteTexture(Glow())}, {"flame.mtl", tools::WriteTexture(Tongue())}};
}

}  // namespace sample
