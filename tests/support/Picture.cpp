/*
 * Reads colours from a copy of the shown picture, taken when a Picture is constructed, and
 * compares them within a tolerance. Later frames do not change it, so a test makes a new Picture
 * after each change it wants to see.
 */
#include "tests/support/Picture.h"

#include <algorithm>
#include <cstdlib>

#include "platform/graphics/Screen.h"

namespace {

bool IsNear(Rgb a, Rgb b, int tolerance) {
    // The channel that is furthest off decides, so differences do not add up across channels.
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)}) <= tolerance;
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const Rgb& color) {
    return stream << "(" << color.red << ", " << color.green << ", " << color.blue << ")";
}

Picture::Picture() : mImage(platform::ShownPicture()) {}

double MeanDifference(std::span<const std::uint8_t> rgba, std::span<const std::uint8_t> rgb) {
    double sum = 0;
    // Skips each alpha byte: i = 7, the green of the third pixel, is found at 7 / 3 * 4 + 7 % 3 =
    // 9. `rgba` must cover at least as many pixels as `rgb`, which must not be empty.
    for (std::size_t i = 0; i < rgb.size(); ++i) sum += std::abs(rgba[i / 3 * 4 + i % 3] - rgb[i]);
    return sum / static_cast<double>(rgb.size());
}

Rgb Picture::At(int x, int y) const {
    const GXColor pixel = mImage.At(x, y);
    return {pixel.red, pixel.green, pixel.blue};
}

testing::AssertionResult Picture::Shows(int x, int y, Rgb expected, int tolerance) const {
    if (IsNear(At(x, y), expected, tolerance)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << At(x, y) << ", not " << expected;
}

int Picture::CountLit(int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        // Pixels within the rounding error of black count as black, so a faint (3, 3, 3) is not
        // lit.
        for (int x = left; x < right; ++x) count += !IsNear(At(x, y), {}, kRoundingError);
    }
    return count;
}

void Picture::Save(const std::string& path) const { EXPECT_TRUE(platform::SavePng(mImage, path)) << path; }
