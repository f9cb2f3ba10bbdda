/*
 * Reads an animation set's move list into one vector. The constructor goes through four tables,
 * and each row passes through ReadBasicFields and then, in the attack and reaction tables, through
 * a reader for its further fields. Fields are taken in sequence, so every read and Skip has to
 * keep its place, or all that follow in the row shift. Once built, the entries do not change, and
 * LookUp searches them from the front.
 */
#include "game/combat/moves/GfMoveList.h"

#include <algorithm>

namespace {

// Row sizes in bytes, which may exceed what is read: a transition's fields fill 21 of its 24, and
// a block's row is 4 longer than a basic one although nothing more is taken from it.
constexpr std::size_t kTransitionSize = 24;
constexpr std::size_t kBasicSize = 56;
constexpr std::size_t kAttackSize = 80;
constexpr std::size_t kBlockSize = 60;
constexpr std::size_t kReactionSize = 64;

GsMoveTransition ReadTransition(ScTableReader& row) {
    GsMoveTransition transition;
    transition.condition = static_cast<GeKeyAction>(row.U32());
    transition.move = row.Identifier();
    transition.windowStart = row.F32();
    transition.windowEnd = row.F32();
    transition.switchTime = row.F32();
    // One byte holds both the states and the gate bit. The bit is masked out first, or it would
    // end up among the button states.
    const std::uint8_t mask = row.U8();
    transition.states = ScFlags<GeButtonState>(static_cast<std::uint8_t>(mask & ~kRowNeedsGate));
    transition.needsRowGate = (mask & kRowNeedsGate) != 0;
    return transition;
}

// What every kind of move begins with.
void ReadBasicFields(ScTableReader& row, GcMoveListBasicEntry& move) {
    move.id = row.Identifier();
    move.followUp = row.Identifier();
    row.Skip(8);
    move.flags = ScFlags<GeMoveFlag>(row.U32());
    move.type = ScFlags<GeMoveType>(row.U32());
    row.Skip(4);
    move.enabledButtons = ScFlags<GeButtonMask>(row.U32());
    move.aiFlags1 = ScFlags<GeMoveAIFlag1>(row.U32());
    move.aiFlags2 = ScFlags<GeMoveAIFlag2>(row.U32());
    row.Skip(4);
    move.minimumDistance = row.F32();
    move.transitions = row.Array(kTransitionSize, ReadTransition);
}

void ReadAttackFields(ScTableReader& row, GcMoveListBasicEntry& move) {
    move.reaction = static_cast<GeReaction>(row.U16());
    move.direction = static_cast<GeHitDirection>(row.U8());
    row.Skip(1);
    move.hitHeight = row.F32();
    move.attackFlags = ScFlags<GeAttackFlag>(row.U16());
    // The file stores the four values in the order 0, 2, 3, 1.
    move.hitValues[0] = row.U16();
    move.hitValues[2] = row.U16();
    row.Skip(2);
    move.hitValues[3] = row.U16();
    move.hitValues[1] = row.U16();
    row.Skip(1);
    move.magic = row.U8();
}

void ReadReactionFields(ScTableReader& row, GcMoveListBasicEntry& move) {
    move.reaction = static_cast<GeReaction>(row.U16());
    move.direction = static_cast<GeHitDirection>(row.U8());
    move.level = static_cast<GeHitLevel>(row.U8());
    move.partner = row.Identifier();
}

void AppendMoves(ScTableReader& file, GeMoveType table, std::size_t rowSize, ScHeapVector<GcMoveListBasicEntry>& all) {
    const auto readMove = [table](ScTableReader& row) {
        GcMoveListBasicEntry move;
        move.table = table;
        ReadBasicFields(row, move);
        // The table decides, not move.type, because the table fixes the layout of the row. Going
        // by the type flags could read fields that the row does not have.
        if (table == GeMoveType::kAttack) ReadAttackFields(row, move);
        if (table == GeMoveType::kReaction) ReadReactionFields(row, move);
        return move;
    };
    for (GcMoveListBasicEntry& move : file.Array(rowSize, readMove)) all.push_back(std::move(move));
}

}  // namespace

GeItemClass GcMoveListBasicEntry::GetItemClass() const {
    // The order settles moves that name several classes: one with both swingie 1 and thug counts
    // as swingie 1, which agrees with ShieldsWithThug.
    if (Has(GeMoveFlag::kWithThrowie)) return GeItemClass::kThrowie;
    if (Has(GeMoveFlag::kWithSwingie1)) return GeItemClass::kSwingie1;
    if (Has(GeMoveFlag::kWithSwingie2)) return GeItemClass::kSwingie2;
    return Has(GeMoveFlag::kWithThug) ? GeItemClass::kThug : GeItemClass::kNone;
}

GcCharacterMoveList::GcCharacterMoveList(ScTableReader& table) {
    table.Skip(4);  // an identifier
    AppendMoves(table, GeMoveType::kBasic, kBasicSize, mEntries);
    AppendMoves(table, GeMoveType::kAttack, kAttackSize, mEntries);
    AppendMoves(table, GeMoveType::kBlock, kBlockSize, mEntries);
    AppendMoves(table, GeMoveType::kReaction, kReactionSize, mEntries);
}

const GcMoveListBasicEntry* GcCharacterMoveList::LookUp(ScIdentifier id) const {
    // If two tables share an identifier, the earlier one wins: an attack hides a reaction of the
    // same number.
    const auto found = std::ranges::find(mEntries, id, &GcMoveListBasicEntry::id);
    return found != mEntries.end() ? &*found : nullptr;
}
