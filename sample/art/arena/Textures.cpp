/*
 * Paints the arena's textures from noise and simple shapes. `PaintFinish` picks the painter for a
 * finish: plain mottling, coursed stones, or a picture of its own for roof, gate and sky. Copies
 * of a pattern lie side by side, so its stones or tiles have to fill the image exactly.
 */
#include "sample/art/arena/Textures.h"

#include <algorithm>
#include <cmath>

namespace sample::courtyard {
namespace {

// Courses of stones, every other one set off by half a stone, each with a shade of its own and a lit upper edge.
Image Coursed(int size, int across, int down, Color stone) {
    const Image grain = Mottled(size, size, stone, 0.07f, 16, 16);
    const int width = size / across;
    const int height = size / down;
    return Image::Generate(size, size, [&](int x, int y) {
        const int row = y / height;
        // Wrapping at `size` lets a stone that is cut off on the right go on at the left. Copies
        // join vertically only if `down` is even, as it is in all calls here.
        const int shifted = (x + row % 2 * width / 2) % size;
        // The same for all of a stone's pixels, so the noise shades it as one.
        const Vector2 corner{static_cast<float>(shifted / width) / across, static_cast<float>(row) / down};
        // For masonry (width 64, height 32) the pixel (40, 35) is in row 1 and shifts to 72, so it
        // lies 8 and 3 from the joints; the 3 makes it part of the lit edge.
        const int fromJoint = std::min(shifted % width, y % height);
        const float relief = fromJoint < 2 ? 0.66f : fromJoint < 4 ? 1.06f : 1;
        return Shaded(grain.At(x, y), relief * (1 + 0.11f * Noise(corner, across, down)));
    });
}

Image RoofTiles() {
    return Image::Generate(64, 64, [](int x, int y) {
        const float roll = 0.85f + 0.25f * std::cos(2 * kPi * x / 8);
        return Shaded({74, 132, 128}, y % 16 < 2 ? roll * 0.7f : roll);
    });
}

Image Gate() {
    constexpr Color kBrass{236, 184, 84}, kGap{40, 18, 16};
    Image gate = Mottled(128, 128, {136, 50, 38}, 0.16f, 24, 2);
    for (float y : {14, 34, 94, 114}) {
        for (float x : {76, 90, 104, 118}) PaintEllipse(gate, {x, y}, {2.6f, 2.2f}, kBrass);
    }
    PaintEllipse(gate, {64, 64}, {24, 20}, kBrass);
    PaintEllipse(gate, {64, 64}, {19, 16}, kGap);
    PaintPolygon(gate, {{64, 50}, {75, 68}, {64, 77}, {53, 68}}, {250, 130, 40});
    PaintRectangle(gate, {64, 0}, {65, 128}, kGap);
    // This comes last, as it replaces the left half: the studs are painted on the right only.
    MirrorRightHalf(gate);
    return gate;
}

// From the zenith down to the horizon: dusk, streaks of cloud and two ranges of hills.
Image Sky() {
    constexpr int kSize = 256;
    constexpr Color kZenith{30, 28, 78}, kMiddle{140, 74, 126}, kGlow{255, 166, 92}, kCloud{250, 150, 130};
    constexpr Color kFarHills{122, 72, 108}, kNearHills{62, 46, 78};
    return Image::Generate(kSize, kSize, [&](float x, float y) {
        const Vector2 point{x / kSize, y / kSize};
        // The colours reach full glow at 0.8 of the way down, about where the far hills begin.
        const float low = std::min(1.0f, point.y / 0.8f);
        Color color = low < 0.6f ? Mix(kZenith, kMiddle, low / 0.6f) : Mix(kMiddle, kGlow, (low - 0.6f) / 0.4f);
        color = Mix(color, kCloud, std::max(0.0f, Noise(point, 4, 28) - 0.2f) * low * 0.7f);
        const auto cover = [&](float level, int peaks) {
            const float ridge = level + 0.05f * Noise({point.x, 0}, peaks, 1) + 0.015f * Noise({point.x, 0}, 23, 1);
            // Cover grows from 0 to 1 over two pixels, which smooths the ridge's edge.
            return std::clamp((point.y - ridge) * kSize / 2, 0.0f, 1.0f);
        };
        return Mix(Mix(color, kFarHills, cover(0.81f, 7)), kNearHills, cover(0.9f, 5));
    });
}

}  // namespace

Image PaintFinish(Finish finish) {
    switch (finish) {
    case Finish::kStone: return Mottled(64, 64, {236, 224, 200}, 0.09f, 8, 8);
    case Finish::kLacquer: return Mottled(32, 32, {190, 58, 42}, 0.1f, 8, 2);
    case Finish::kBronze: return Mottled(32, 32, {206, 156, 78}, 0.15f, 4, 4);
    case Finish::kRoof: return RoofTiles();
    case Finish::kGate: return Gate();
    case Finish::kPool: return Coursed(128, 4, 4, {70, 140, 156});
    case Finish::kMasonry: return Coursed(128, 2, 4, {204, 184, 160});
    case Finish::kFlagstones: return Coursed(256, 4, 4, {168, 168, 166});
    case Finish::kEarth: return Mottled(64, 64, {92, 104, 84}, 0.14f, 8, 8);
    case Finish::kSky: break;
    }
    return Sky();
}

}  // namespace sample::courtyard
