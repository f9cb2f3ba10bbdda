#pragma once

#include <cstdint>

#include "tools/ByteWriter.h"

namespace tools {

struct CharacterInfo {
    std::int32_t weight = 0;  // against the strength of whoever lifts it, which starts at 1
    float headTurnLimit = 0;  // the cosine of the farthest that the head turns; never more than 75 degrees
    float headTilt = 0;       // degrees, while it idles
};

// A "_characterinfo.slb" table.
Bytes WriteCharacterInfo(const CharacterInfo& info);

}  // namespace tools
