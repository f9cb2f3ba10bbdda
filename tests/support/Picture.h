#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <span>
#include <string>

#include "platform/graphics/Image.h"

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

std::ostream& operator<<(std::ostream& stream, const Rgb& color);

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// Of pixels with alpha against pixels without, per colour byte.
double MeanDifference(std::span<const std::uint8_t> rgba, std::span<const std::uint8_t> rgb);

// What the television showed when this was made. Power on with Display::kOffscreen: the picture is then 640 x 480, and
// its pixels are the HUD's coordinates.
class Picture {
public:
    static constexpr int kRoundingError = 3;

    Picture();

    Rgb At(int x, int y) const;

    // EXPECT_TRUE(picture.Shows(320, 240, {255, 0, 0}))
    testing::AssertionResult Shows(int x, int y, Rgb expected, int tolerance = kRoundingError) const;

    // How many pixels of the box, right and bottom edges excluded, are not black.
    int CountLit(int left = 0, int top = 0, int right = 640, int bottom = 480) const;

    bool operator==(const Picture& other) const { return mImage.pixels == other.mImage.pixels; }

    // As PNG.
    void Save(const std::string& path) const;

private:
    platform::Image mImage{};
};
