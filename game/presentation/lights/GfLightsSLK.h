#pragma once

#include <cstdint>
#include <span>

#include "engine/foundation/tables/SfSLKManager.h"

struct GsLightInfo {
    ScIdentifier id;
    ScPoint3d posDir;
    float nearAttenStart = 0;
    float nearAttenEnd = 0;
    float farAttenStart = 0;
    float farAttenEnd = 0;
    float intensity = 0;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t type = 0;  // the whole type word
};

// The table of an arena's lights.
class GcLightsSLK : public ScSLKTable<GcLightsSLK> {
public:
    explicit GcLightsSLK(ScTableReader& table);

    std::span<const GsLightInfo> GetRows() const { return mRows; }

    // The first row with this id, or null.
    const GsLightInfo* GetLightInfo(ScIdentifier id) const;

private:
    ScHeapVector<GsLightInfo> mRows;
};
