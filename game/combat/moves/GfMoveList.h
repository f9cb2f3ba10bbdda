#pragma once

#include <span>

#include "engine/foundation/tables/SfSLKManager.h"
#include "game/characters/GfCharacterFlags.h"
#include "game/combat/moves/GfKeyActions.h"
#include "game/combat/moves/GfMoveFlags.h"
#include "game/combat/moves/GfReactions.h"

// One way out of a move.
struct GsMoveTransition {
    GeKeyAction condition = GeKeyAction::kAlways;  // the file may hold any number
    ScIdentifier move{0u};
    float windowStart = 0;  // seconds into the move; 0 leaves that end open
    float windowEnd = 0;
    float switchTime = kSwitchAtEnd;
    ScFlags<GeButtonState> states;  // of the condition, that take the row
    bool needsRowGate = false;
};

// A move of any kind. The code goes by the type flags, which need not agree with the table that the move stood in, so
// every move has every field, and those that its table lacks are 0.
struct GcMoveListBasicEntry {
    bool Has(GeMoveFlag flag) const { return flags.Has(flag); }
    bool Is(GeMoveType wanted) const { return type.Has(wanted); }
    bool IsReaction(GeReaction wanted) const { return Is(GeMoveType::kReaction) && reaction == wanted; }
    bool IsAirReaction() const { return Is(GeMoveType::kReaction) && GrIsAirReaction(reaction); }

    // The first class that its flags name, whether or not it is a holding move.
    GeItemClass GetItemClass() const;
    // Of a holding move: only such a one has a reaction to a blocked hit.
    bool ShieldsWithThug() const { return Has(GeMoveFlag::kWithThug) && !Has(GeMoveFlag::kWithSwingie1); }

    GeMoveType table = GeMoveType::kBasic;
    ScIdentifier id{0u};        // also that of its animation
    ScIdentifier followUp{0u};  // starts when it ends, if nothing else is requested
    ScFlags<GeMoveFlag> flags;
    ScFlags<GeMoveType> type;
    ScFlags<GeButtonMask> enabledButtons;
    ScFlags<GeMoveAIFlag1> aiFlags1;
    ScFlags<GeMoveAIFlag2> aiFlags2;
    float minimumDistance = 0;  // only whether it is 0 matters: see GcCharacter::mKeepMinimumDistance
    ScHeapVector<GsMoveTransition> transitions;

    // Attacks and reactions: the type that it causes or answers, and the side that it strikes from or is struck on.
    GeReaction reaction = GeReaction::kStun;
    GeHitDirection direction = GeHitDirection::kFront;

    // Attacks.
    float hitHeight = 0;  // above the attacker's position
    ScFlags<GeAttackFlag> attackFlags;
    GsHitValues hitValues{};
    std::uint8_t magic = 0;  // for the script, in the details of a clean hit

    // Reactions.
    GeHitLevel level = GeHitLevel::kLow;
    ScIdentifier partner{0u};  // the animation set whose grab or pick-up it answers
};

// Stands in for the move of a character that has none.
inline constinit const GcMoveListBasicEntry kNoMove;

// An animation set's "_movelist.slb".
class GcCharacterMoveList : public ScSLKTable<GcCharacterMoveList> {
public:
    explicit GcCharacterMoveList(ScTableReader& table);

    // Basic moves, attacks, blocks, then reactions.
    std::span<const GcMoveListBasicEntry> GetEntries() const { return mEntries; }

    // The first with this id, or null.
    const GcMoveListBasicEntry* LookUp(ScIdentifier id) const;

private:
    ScHeapVector<GcMoveListBasicEntry> mEntries;
};
