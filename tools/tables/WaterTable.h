#pragma once

#include <string>

#include "game/characters/water/GfWaterEntity.h"
#include "tools/ByteWriter.h"

namespace tools {

struct Water {
    ScWaterEntity surface{};
    std::string texture{};       // gives the alpha; it should repeat
    std::string slopeTexture{};  // multiplies its colour; level water reads the middle
};

Bytes WriteWaterTable(const std::vector<Water>& surfaces);

}  // namespace tools
