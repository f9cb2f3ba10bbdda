#include <algorithm>
#include <cmath>

#include "sample/art/Paint.h"
#include "sample/fight/Fight.h"
#include "tools/graphics/TextureWriter.h"

namespace sample {

// A ball of flame, white at the heart, that fades to nothing at its rim. The fireball's model, its flames, glow and
// trail all use it.
tools::NamedFile FireballTexture() {
    constexpr int kSize = 32;
    constexpr Color kHeart{255, 250, 220}, kRim{255, 90, 10};
    const Image image = Image::Generate(kSize, kSize, [&](int x, int y) {
        const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
        const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
        const float out = std::min(std::sqrt(dx * dx + dy * dy), 1.0f);
        return WithAlpha(Mix(kHeart, kRim, out), static_cast<std::uint8_t>(255 * (1 - out * out)));
    });
    return {"fireball.mtl", tools::WriteTexture(image)};
}

}  // namespace sample
