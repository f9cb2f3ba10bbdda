#pragma once

#include <array>

#include "game/combat/targeting/GfTargetKinds.h"
#include "tools/ByteWriter.h"

namespace tools {

// Where a character looks for one kind of target. Radii reach to the candidate's surface.
struct TargetingCylinder {
    float innerRadius = 60;     // whichever way it faces
    float outerRadius = 200;    // only in front
    float facingCosine = 0.5f;  // of the widest angle that counts as in front

    // Heights above its position, all of which a candidate must span.
    float bandBottom = 20;
    float bandTop = 30;
};

struct TargetingTable {
    TargetingCylinder& operator[](GeTargetKind kind) { return cylinders[static_cast<std::size_t>(kind)]; }

    std::array<TargetingCylinder, kNumTargetKinds> cylinders{};
};

// A "_targeting.slb" table.
Bytes WriteTargetingTable(const TargetingTable& table);

}  // namespace tools
