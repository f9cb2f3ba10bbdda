// What boundary tests measure and report.
#pragma once

#include <cstdint>

#include "engine/foundation/math/SfVector.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "game/combat/collision/GfCollisionFlags.h"

// The heights in the world between which a volume lies.
struct GcHeightSpan {
    void StoreOldHeights() { mOldTop = mTop, mOldBottom = mBottom; }

    // By more than the margin.
    bool OverlapsInHeight(const GcHeightSpan& other, float margin = 0) const {
        return mTop - other.mBottom > margin && other.mTop - mBottom > margin;
    }

    float mTop = 0;
    float mBottom = 0;
    float mOldTop = 0;  // a step earlier
    float mOldBottom = 0;
};

// One side of a test between two volumes.
struct GsContactSide {
    ScFlags<GeContact> code;
    ScVector push;
};

struct GsContact {
    ScFlags<GeContact> code;
    std::uint8_t polygon = 0;  // of the other character; 0 for a cylinder
};

// One side of a test between two characters. A test adds to both members.
struct GsBoundaryResult {
    ScHeapVector<GsContact> contacts;
    ScVector push;
};
