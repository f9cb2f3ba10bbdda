/*
 * Sorts moves into four tables by type and writes each with its own row layout, and writes
 * movement data as one flat record. The attack, block and reaction rows all begin with the basic
 * row, so a change in WriteBasic shifts the fields of all four.
 */
#include "tools/tables/MoveTables.h"

#include "tools/tables/SlbWriter.h"

namespace tools {
namespace {

// The first match wins, so a move marked as both attack and block goes to the attacks. Each move
// therefore lands in exactly one table.
GeMoveType TableOf(const Move& move) {
    for (GeMoveType table : {GeMoveType::kReaction, GeMoveType::kAttack, GeMoveType::kBlock}) {
        if (move.type.Has(table)) return table;
    }
    return GeMoveType::kBasic;
}

void WriteTransition(SlbWriter& row, const MoveTransition& transition) {
    row.U32(static_cast<std::uint32_t>(transition.condition)).U32(transition.move);
    row.F32(transition.windowStart).F32(transition.windowEnd).F32(transition.switchTime);
    // The gate bit shares a byte with the states; three zeros then fill the row to 24 bytes.
    row.U8(transition.states.Bits() | (transition.needsRowGate ? kRowNeedsGate : 0)).Zeros(3);
}

void WriteBasic(SlbWriter& row, const Move& move) {
    row.U32(move.id).U32(move.followUp).Zeros(8);
    // TableOf adds kBasic to a move that names no table, and changes nothing for the others.
    row.U32(move.flags.Bits()).U32((move.type | TableOf(move)).Bits()).Zeros(4);
    row.U32(move.enabledButtons.Bits()).U32(move.aiFlags1.Bits()).U32(move.aiFlags2.Bits()).Zeros(4);
    row.F32(move.minimumDistance).Array(move.transitions, WriteTransition);
}

void WriteThroughDirection(SlbWriter& row, const Move& move) {
    WriteBasic(row, move);
    // The basic row is 56 bytes, so this ends at byte 59. The caller must add one byte before a
    // wider field: an attack adds a zero, a reaction its level.
    row.U16(static_cast<std::uint16_t>(move.reaction)).U8(static_cast<std::uint8_t>(move.direction));
}

void WriteAttack(SlbWriter& row, const Move& move) {
    WriteThroughDirection(row, move);
    row.Zeros(1).F32(move.hitHeight).U16(move.attackFlags.Bits());
    // The hit values are not stored in index order: 0, 2, a gap, 3, then 1.
    row.U16(move.hitValues[0]).U16(move.hitValues[2]).Zeros(2).U16(move.hitValues[3]).U16(move.hitValues[1]);
    row.Zeros(1).U8(move.magic).Zeros(2);
}

void WriteBlock(SlbWriter& row, const Move& move) {
    WriteBasic(row, move);
    row.Zeros(4);
}

void WriteReaction(SlbWriter& row, const Move& move) {
    WriteThroughDirection(row, move);
    row.U8(static_cast<std::uint8_t>(move.level)).U32(move.partner);
}

// Works on its own copy, and erasing keeps the order, so the first basic move stays first in its
// table.
std::vector<Move> MovesOf(GeMoveType table, std::vector<Move> moves) {
    std::erase_if(moves, [table](const Move& move) { return TableOf(move) != table; });
    return moves;
}

}  // namespace

Bytes WriteMoveList(const std::vector<Move>& moves) {
    return SlbWriter()
        .U32(kUnsetIdentifier)
        .Array(MovesOf(GeMoveType::kBasic, moves), WriteBasic)
        .Array(MovesOf(GeMoveType::kAttack, moves), WriteAttack)
        .Array(MovesOf(GeMoveType::kBlock, moves), WriteBlock)
        .Array(MovesOf(GeMoveType::kReaction, moves), WriteReaction)
        .Finish();
}

Bytes WriteMoveData(const MoveData& data) {
    SlbWriter table;
    table.U32(kUnsetIdentifier).F32(data.walkSpeed).F32(data.runSpeed).F32(data.jumpSpeed).F32(data.dashSpeed);
    for (float speed : data.extraSpeeds) table.F32(speed);
    // Two zeros after the 16-bit damage keep the floats that follow on word boundaries.
    table.F32(data.climbSpeed).F32(data.turnRate).F32(data.hangSpeed).Zeros(4).U16(data.baseDamage).Zeros(2);
    table.F32(data.poleDistance).F32(data.hangDrop).F32(data.dropDistanceAsItem).F32(data.dropDistanceAsHolder);
    return table.Finish();
}

}  // namespace tools
