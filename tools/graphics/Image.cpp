/*
 * Keeps the pixels in one array, row after row, and checks the bounds of every access by
 * coordinates in IndexOf.
 */
#include "tools/graphics/Image.h"

#include <stdexcept>

namespace tools {

Image::Image(int width, int height, Color fill) : mWidth(width), mHeight(height), mPixels(width * height, fill) {}

void Image::Paste(const Image& source, int left, int top) {
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) At(left + x, top + y) = source.At(x, y);
    }
}

std::size_t Image::IndexOf(int x, int y) const {
    // Without the check on x, a column past the right edge would land in the next row.
    if (x < 0 || x >= mWidth || y < 0 || y >= mHeight) throw std::out_of_range("pixel outside its image");
    return y * mWidth + x;
}

}  // namespace tools
