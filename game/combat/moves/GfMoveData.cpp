/*
 * Fills a character's speeds and measures from a table. Each read follows on from the last, so the
 * reads and skips must stay in the stored order.
 */
#include "game/combat/moves/GfMoveData.h"

GcCharacterMoveData::GcCharacterMoveData(ScTableReader& table) {
    table.Skip(4);  // an identifier
    mData.walkSpeed = table.F32();
    mData.runSpeed = table.F32();
    mData.jumpSpeed = table.F32();
    mData.dashSpeed = table.F32();
    for (float& speed : mData.extraSpeeds) speed = table.F32();
    mData.climbSpeed = table.F32();
    mData.turnRate = table.F32();
    mData.hangSpeed = table.F32();
    table.Skip(4);
    mData.baseDamage = table.U16();
    table.Skip(2);
    mData.poleDistance = table.F32();
    mData.hangDrop = table.F32();
    mData.dropDistanceAsItem = table.F32();
    mData.dropDistanceAsHolder = table.F32();
}
