// What boundary tests report.
#pragma once

#include <cstdint>

#include "engine/foundation/math/SfVector.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "game/combat/collision/GfCollisionFlags.h"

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
