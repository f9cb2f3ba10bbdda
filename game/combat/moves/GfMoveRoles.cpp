/*
 * Files moves under the roles they play and hands them back by role. Register sorts a move by its
 * table into standard moves, attacks or reactions, and the getters read the arrays that this
 * fills. StandardSlot and DirectedSlot serve both filing and lookup, so a change to either moves
 * both sides together. Grabs and pick-ups are kept apart, as pointers to moves that are searched
 * by type and partner.
 */
#include "game/combat/moves/GfMoveRoles.h"

#include <limits>
#include <optional>

namespace {

// No array is this long, so the bounds tests in ReadSlot and FillSlot turn it away without a
// special case.
constexpr std::size_t kNoSlot = std::numeric_limits<std::size_t>::max();
constexpr std::size_t kLastPlainRow = 2;  // the rows for items follow it
// Rows 3 to 6 are left for stun with item numbers 1 to 4, and this is the last of the eight rows.
constexpr std::size_t kBlockedRow = 7;

struct GsStandardGroup {
    GeMoveType type;
    GeStandardMove role;
};

// A move of several types joins the first of these.
constexpr GsStandardGroup kStandardGroups[] = {
    {GeMoveType::kIdle, GeStandardMove::kIdle},   {GeMoveType::kFall, GeStandardMove::kFall},
    {GeMoveType::kSteal, GeStandardMove::kSteal}, {GeMoveType::kLanding, GeStandardMove::kLanding},
    {GeMoveType::kWalk, GeStandardMove::kWalk},   {GeMoveType::kRun, GeStandardMove::kRun},
};

constexpr std::size_t ToIndex(auto value) { return static_cast<std::size_t>(value); }

ScIdentifier ReadSlot(std::span<const ScIdentifier> slots, std::size_t slot) {
    return slot < slots.size() ? slots[slot] : kNoAnimation;
}

void FillSlot(std::span<ScIdentifier> slots, std::size_t slot, ScIdentifier move) {
    if (slot < slots.size()) slots[slot] = move;
}

std::optional<GeStandardMove> FindGroup(const GcMoveListBasicEntry& move) {
    for (const GsStandardGroup& group : kStandardGroups) {
        if (move.Is(group.type)) return group.role;
    }
    return std::nullopt;
}

// The item's number is added to the role's, so the variants of a role lie in the slots after it,
// and no other role may use those numbers.
std::size_t StandardSlot(GeStandardMove role, GeItemClass item) { return ToIndex(role) + ToIndex(item); }

// These types have a move for each direction and level.
bool IsDirected(GeReaction type) { return ToIndex(type) <= kLastPlainRow || type == GeReaction::kBlocked; }

bool NeedsPartner(GeReaction type) {
    return type == GeReaction::kGrabbedFromFront || type == GeReaction::kGrabbedFromBehind ||
           type == GeReaction::kGrabbedInAir || type == GeReaction::kPickedUp;
}

std::size_t DirectedSlot(GeReaction type, GeHitDirection direction, GeHitLevel level, GeItemClass held) {
    if (ToIndex(direction) >= kNumHitDirections || ToIndex(level) >= kNumHitLevels) return kNoSlot;
    std::size_t row = type == GeReaction::kBlocked ? kBlockedRow : ToIndex(type);
    // Stun alone looks at the item: a knock-down or a stagger has one row, whatever is held.
    if (type == GeReaction::kStun && held != GeItemClass::kNone) row = kLastPlainRow + ToIndex(held);
    // A block from kRight at kHigh gives (7 * 4 + 3) * 3 + 2 = 95, the last of the 96 slots.
    return (row * kNumHitDirections + ToIndex(direction)) * kNumHitLevels + ToIndex(level);
}

}  // namespace

// kNoAnimation marks an empty slot, for callers and for the first-come test in RegisterBasicMove,
// so the arrays must be filled before the first Register.
GcMoveRoles::GcMoveRoles() {
    mStandardMoves.fill(kNoAnimation);
    mReactions.fill(kNoAnimation);
    mSpecialReactions.fill(kNoAnimation);
    mHeldBlockReactions.fill(kNoAnimation);
}

void GcMoveRoles::Register(const GcMoveListBasicEntry& move) {
    if (move.table == GeMoveType::kBasic) RegisterBasicMove(move);
    if (move.table == GeMoveType::kAttack) RegisterAttack(move);
    if (move.table == GeMoveType::kReaction) RegisterReaction(move);
}

void GcMoveRoles::RegisterBasicMove(const GcMoveListBasicEntry& move) {
    std::optional<GeStandardMove> role = FindGroup(move);
    if (!role) return;

    const bool holding = move.Is(GeMoveType::kHolding);
    const GeItemClass item = holding ? move.GetItemClass() : GeItemClass::kNone;
    if (item == GeItemClass::kNone) {
        // A holding move without an item class would otherwise take the empty-handed slot. A steal
        // is filed only with an item.
        if (holding || role == GeStandardMove::kSteal) return;
        if (role == GeStandardMove::kIdle && move.Has(GeMoveFlag::kIdleAlternative)) {
            role = GeStandardMove::kIdleAlternative;
        }
    }

    ScIdentifier& slot = mStandardMoves[StandardSlot(*role, item)];
    // The first walk or run keeps its slot. In the other roles the move registered last wins.
    const bool firstKeepsSlot = role == GeStandardMove::kWalk || role == GeStandardMove::kRun;
    if (!firstKeepsSlot || slot == kNoAnimation) slot = move.id;
}

// For an attack, the reaction field names the role. These slots take no item, and the move
// registered last wins.
void GcMoveRoles::RegisterAttack(const GcMoveListBasicEntry& move) {
    if (move.reaction == GeReaction::kFrontGrab) mStandardMoves[ToIndex(GeStandardMove::kFrontGrab)] = move.id;
    if (move.reaction == GeReaction::kBackGrab) mStandardMoves[ToIndex(GeStandardMove::kBackGrab)] = move.id;
    if (move.reaction == GeReaction::kCounter) mStandardMoves[ToIndex(GeStandardMove::kCounter)] = move.id;
}

void GcMoveRoles::RegisterReaction(const GcMoveListBasicEntry& move) {
    const GeReaction type = move.reaction;
    const bool holding = move.Is(GeMoveType::kHolding);

    if (holding && type == GeReaction::kBlocked) {
        // A block while holding is filed only if it shields. It must not go on to mReactions,
        // where it would share a slot with the empty-handed block.
        if (move.ShieldsWithThug()) FillSlot(mHeldBlockReactions, ToIndex(move.direction), move.id);
    } else if (IsDirected(type)) {
        const GeItemClass item = holding ? move.GetItemClass() : GeItemClass::kNone;
        // DirectedSlot would put this move in the row for empty-handed stun, so it is dropped.
        if (holding && type == GeReaction::kStun && item == GeItemClass::kNone) return;
        FillSlot(mReactions, DirectedSlot(type, move.direction, move.level, item), move.id);
    } else if (NeedsPartner(type)) {
        mPartnerReactions.push_back(&move);
    } else if (type != GeReaction::kUnregistered) {
        FillSlot(mSpecialReactions, ToIndex(type), move.id);
    }
}

ScIdentifier GcMoveRoles::GetStandardMove(GeStandardMove role, GeItemClass item) const {
    return ReadSlot(mStandardMoves, StandardSlot(role, item));
}

ScIdentifier GcMoveRoles::GetReaction(GeReaction type, GeHitDirection direction, GeHitLevel level,
                                      GeItemClass held) const {
    // A type such as kLaunch has one move for all directions. A grab type finds kNoAnimation this
    // way, because RegisterReaction never fills its special slot.
    if (!IsDirected(type)) return GetSpecialReaction(type);
    return ReadSlot(mReactions, DirectedSlot(type, direction, level, held));
}

ScIdentifier GcMoveRoles::GetSpecialReaction(GeReaction type) const {
    return ReadSlot(mSpecialReactions, ToIndex(type));
}

ScIdentifier GcMoveRoles::GetHeldBlockReaction(GeHitDirection direction) const {
    return ReadSlot(mHeldBlockReactions, ToIndex(direction));
}

// The first registered match wins, so a later duplicate has no effect, unlike in mReactions.
const GcMoveListBasicEntry* GcMoveRoles::FindPartnerReaction(GeReaction type, ScIdentifier partner) const {
    for (const GcMoveListBasicEntry* move : mPartnerReactions) {
        if (move->reaction == type && move->partner == partner) return move;
    }
    return nullptr;
}
