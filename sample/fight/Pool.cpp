/*
 * Makes the basin's water from two small textures and a table that ties them to a moving surface.
 * The surface takes its place and size from kWater. The table names the textures without their
 * extension, so renaming a file means changing both.
 */
#include <algorithm>
#include <cmath>

#include "sample/art/Paint.h"
#include "sample/art/arena/Layout.h"
#include "sample/fight/Fight.h"
#include "tools/graphics/TextureWriter.h"
#include "tools/tables/WaterTable.h"

namespace sample {
namespace {

using courtyard::kWater;

constexpr int kTextureSize = 32;

// The phase runs along x + 0.6y, so the crests lie aslant. With 2 cycles, row 0 first peaks at x =
// 4, a quarter turn in.
float Wave(int x, int y, float cycles) {
    constexpr float kTurn = 6.2831853f;
    return std::sin(kTurn * cycles * (static_cast<float>(x) + 0.6f * static_cast<float>(y)) / kTextureSize);
}

// Pale ripples on clear water: the scenery shows through, tinted.
Image Ripples() {
    static constexpr Color kDeep{40, 120, 140}, kCrest{190, 235, 240};
    return Image::Generate(kTextureSize, kTextureSize, [](int x, int y) {
        // The weights keep the sum within 0 to 1, and swapping x and y makes the two sets of
        // crests cross.
        const float crest = std::clamp(0.5f + 0.3f * Wave(x, y, 2) + 0.2f * Wave(y, x, 3), 0.0f, 1.0f);
        // Squaring keeps the pale colour to the highest crests: a crest of 0.5 takes a quarter of
        // it, with an alpha of 180.
        return WithAlpha(Mix(kDeep, kCrest, crest * crest), static_cast<std::uint8_t>(150 + 60 * crest));
    });
}

// Looked up by the slope of the waves: level water takes the middle, and a wave that tilts towards the sun, which
// stands to the left and in front, glints.
Image Glints() {
    static constexpr Color kShade{150, 170, 185}, kGlint{255, 250, 225};
    return Image::Generate(kTextureSize, kTextureSize, [](int x, int y) {
        const float across = (static_cast<float>(x) + 0.5f) / kTextureSize - 0.5f;
        const float down = (static_cast<float>(y) + 0.5f) / kTextureSize - 0.5f;
        // Level water gives 0.5, and so a quarter of the glint once squared.
        const float towardsSun = std::clamp(0.5f - 1.5f * across + 1.5f * down, 0.0f, 1.0f);
        return Mix(kShade, kGlint, towardsSun * towardsSun);
    });
}

}  // namespace

tools::NamedFiles PoolFiles() {
    // The repeats and the scrolling carry the ripples past the texture's edge, so they have to
    // wrap.
    constexpr tools::TextureOptions kRepeating{.wrapS = tools::WrapMode::kRepeat, .wrapT = tools::WrapMode::kRepeat};
    const ScWaterEntity surface{.origin = {kWater.minimum.x, kWater.maximum.y, kWater.minimum.z},
                                .driftSpeed = {24, 0, 10},
                                .width = kWater.Size().x,
                                .depth = kWater.Size().z,
                                .repeats = {3, 2.4f},
                                .scrollSpeed = {0.04f, 0.015f},
                                .frequency = 0.025f,
                                .amplitude = 4,
                                .columns = 28,
                                .rows = 22};
    return {{"yard_ripples.mtl", tools::WriteTexture(Ripples(), kRepeating)},
            {"yard_glints.mtl", tools::WriteTexture(Glints())},
            {"yard_water.slb", tools::WriteWaterTable({{surface, "yard_ripples", "yard_glints"}})}};
}

}  // namespace sample
