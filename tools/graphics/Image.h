#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tools {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    auto operator<=>(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

// An RGBA picture. Row 0 is the top, where the texture coordinate t is 0.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = kClear);

    // A picture whose every pixel is `shade(x, y)`.
    template <typename Shade>
    static Image Generate(int width, int height, Shade shade) {
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) image.At(x, y) = shade(x, y);
        }
        return image;
    }

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    const std::vector<Color>& Pixels() const { return mPixels; }

    // Both throw outside the picture.
    Color& At(int x, int y) { return mPixels[IndexOf(x, y)]; }
    Color At(int x, int y) const { return mPixels[IndexOf(x, y)]; }

    // Replaces pixels, alpha included. Throws if `source` does not fit.
    void Paste(const Image& source, int left, int top);

private:
    std::size_t IndexOf(int x, int y) const;

    int mWidth = 0;
    int mHeight = 0;
    std::vector<Color> mPixels;
};

}  // namespace tools
