#pragma once

#include <functional>

#include "tools/audio/AdpcmEncoder.h"

namespace tools {

struct Movie {
    std::uint32_t width = 0;  // both multiples of 16
    std::uint32_t height = 0;
    float frameRate = 29.97f;
    std::uint32_t frameCount = 0;
    std::function<Bytes(std::uint32_t frame)> drawFrame{};  // red, green and blue of each pixel, top row first

    StereoSamples sound{};  // empty for a silent movie; cut, or filled up with silence, to the length of the pictures
    std::uint32_t soundRate = 32000;
};

// A ".thp" file.
Bytes WriteThp(const Movie& movie);

}  // namespace tools
