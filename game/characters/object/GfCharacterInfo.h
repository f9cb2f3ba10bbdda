#pragma once

#include <cstdint>

#include "engine/foundation/tables/SfSLKManager.h"

// A character's "_characterinfo.slb".
class GcCharacterInfo : public ScSLKTable<GcCharacterInfo> {
public:
    explicit GcCharacterInfo(ScTableReader& table);

    std::int32_t mWeight = 0;  // against the strength of whoever lifts it
    float mHeadTurnLimit = 0;  // the cosine of the farthest that the head turns
    float mHeadTilt = 0;       // degrees, while it idles
};
