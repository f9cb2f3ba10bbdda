#include <cmath>

#include "sample/art/fighter/Fighter.h"
#include "sample/screens/Screens.h"
#include "tools/graphics/ModelFiles.h"

namespace sample {
namespace {

constexpr int kSize = 32;
constexpr Color kNight{22, 12, 28};
constexpr Color kEmber{255, 196, 92};

// `shade` takes the way across and the way down, each from 0 to 1.
template <class Shade>
Image Swatch(Shade shade) {
    return Image::Generate(kSize, kSize, [&](float x, float y) { return shade(x / (kSize - 1), y / (kSize - 1)); });
}

// Lit from above, like a rod.
Image Glossy(Color color) {
    return Swatch([&](float, float down) {
        return Mix(Shaded(color, 1.2f - 0.45f * down), tools::kWhite, std::fmax(0.45f - 1.2f * down, 0));
    });
}

// Thins out to nothing at its left and right ends.
Image Streak(Color color) {
    return Swatch([&](float across, float) {
        return Mix(WithAlpha(color, 0), color, std::fmin(1.5f * std::sin(across * kPi), 1));
    });
}

}  // namespace

tools::NamedFiles SwatchFiles() {
    tools::NamedFiles files;
    const auto add = [&](const std::string& name, const Image& image) {
        Append(files, MaterialFiles("hud_" + name, image, tools::LayerMode::kTransparent));
    };
    add("night", Image(kSize, kSize, kNight));
    add("ember", Image(kSize, kSize, kEmber));
    add("night_streak", Streak(kNight));
    add("ember_streak", Streak(kEmber));
    add("loss", Glossy({255, 240, 220}));
    for (std::size_t player = 0; player < std::size(kFighterSchemes); ++player) {
        add("player" + std::to_string(player), Glossy(kFighterSchemes[player].tunic));
    }
    return files;
}

}  // namespace sample
