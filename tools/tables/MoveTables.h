#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/combat/moves/GfKeyActions.h"
#include "game/combat/moves/GfMoveFlags.h"
#include "game/combat/moves/GfReactions.h"
#include "tools/ByteWriter.h"

namespace tools {

inline constexpr ScFlags<GeButtonMask> kAllButtons(~0u);

// One way out of a move. Of the rows that match, the last one wins.
struct MoveTransition {
    GeKeyAction condition = GeKeyAction::kAlways;
    ScIdentifier move = kNoAnimation;
    ScFlags<GeButtonState> states = GeButtonState::kPressed;
    float windowStart = 0;  // seconds into the move; 0 leaves that end open
    float windowEnd = 0;
    float switchTime = kSwitchAtOnce;
    bool needsRowGate = false;
};

struct Move {
    ScIdentifier id;
    ScIdentifier followUp = kNoAnimation;  // its own id for a loop
    ScFlags<GeMoveType> type{};            // without kAttack, kReaction or kBlock, kBasic is added
    ScFlags<GeMoveFlag> flags{};
    ScFlags<GeButtonMask> enabledButtons = kAllButtons;
    ScFlags<GeMoveAIFlag1> aiFlags1{};
    ScFlags<GeMoveAIFlag2> aiFlags2{};
    float minimumDistance = 0;

    // Attacks and reactions.
    GeReaction reaction = GeReaction::kStun;
    GeHitDirection direction = GeHitDirection::kFront;

    // Attacks.
    float hitHeight = 100;
    ScFlags<GeAttackFlag> attackFlags{};
    GsHitValues hitValues{};
    std::uint8_t magic = 0;

    // Reactions.
    GeHitLevel level = GeHitLevel::kMiddle;
    ScIdentifier partner{0u};  // the animation set whose grab or pick-up it answers

    std::vector<MoveTransition> transitions{};
};

// A "_movelist.slb". Each move goes into the table that its type names; a character starts in the first basic one.
Bytes WriteMoveList(const std::vector<Move>& moves);

// Speeds are in units a second.
struct MoveData {
    float walkSpeed = 150;
    float runSpeed = 400;
    float jumpSpeed = 500;  // half as much again with nothing heavy in hand
    float dashSpeed = 600;
    std::array<float, 3> extraSpeeds{};
    float climbSpeed = 100;
    float turnRate = 180;  // degrees a second, round a pole
    float hangSpeed = 80;
    std::uint16_t baseDamage = 0;
    float poleDistance = 40;
    float hangDrop = 0;
    float dropDistanceAsItem = 0;
    float dropDistanceAsHolder = 0;
};

// A "_movedata.slb".
Bytes WriteMoveData(const MoveData& data);

}  // namespace tools
