/*
 * Holds a picture as one run of colours, row after row, and declares the function that saves it.
 */
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/GXShading.h"

namespace platform {

// A picture in the host's memory, top row first.
struct Image {
    Image() = default;
    Image(int imageWidth, int imageHeight, GXColor fill = {})
        : width(imageWidth), height(imageHeight), pixels(static_cast<std::size_t>(width * height), fill) {}

    // Checks no bounds. In a picture 640 wide, (3, 2) is element 2 * 640 + 3 = 1283.
    GXColor& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const GXColor& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    int width = 0;
    int height = 0;
    std::vector<GXColor> pixels{};
};

[[nodiscard]] bool SavePng(const Image& image, const std::string& path);

}  // namespace platform
