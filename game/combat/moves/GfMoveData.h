#pragma once

#include <array>
#include <cstdint>

#include "engine/foundation/tables/SfSLKManager.h"

// A character's speeds, in units a second, and its measures.
struct GsMoveData {
    float walkSpeed = 0;  // also in attacks and in the air
    float runSpeed = 0;   // also what a running jump carries
    float jumpSpeed = 0;  // upwards, with a heavy item; half as much again without
    float dashSpeed = 0;
    std::array<float, 3> extraSpeeds{};
    float climbSpeed = 0;
    float turnRate = 0;  // round a pole, in degrees a second
    float hangSpeed = 0;
    std::uint16_t baseDamage = 0;  // added when it hits as a held or thrown item
    float poleDistance = 0;
    float hangDrop = 0;  // from the hands of a hanging character down to its feet

    // An item is let go as far in front of its holder as these two add up to.
    float dropDistanceAsItem = 0;
    float dropDistanceAsHolder = 0;
};

// Stands in for the data of a character that has none.
inline constexpr GsMoveData kNoMoveData;

// An animation set's "_movedata.slb". Each character has its own, since scripts change the speeds.
class GcCharacterMoveData : public ScSLKTable<GcCharacterMoveData> {
public:
    explicit GcCharacterMoveData(ScTableReader& table);

    GsMoveData mData;
};
