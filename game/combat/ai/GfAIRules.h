// The words in which rule tables are written: what a computer fighter can sense, and what it can decide to do.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/combat/moves/GfMoveFlags.h"

// Each is 0 or 1 unless its comment says otherwise. The numbers that are missing are always 0. An "arc" is 0 at the
// start of an animation, 1 halfway, and 0 again at its end.
enum class GeAIInput : std::uint16_t {
    // What the script tells it.
    kScriptValue = 0,  // the first element of the array that "AIProcess" returns
    kHealth = 2,       // kHealthVar, as it stands
    kPower = 5,        // kPowerVar, as it stands
    kSpecialMove1 = 60,
    kSpecialMove2 = 61,
    kSpecialMove3 = 62,
    kSpecialMove4 = 63,
    kStatus1 = 64,  // the low four bits of kStatusVar
    kStatus2 = 65,
    kStatus3 = 66,
    kStatus4 = 67,

    // Itself.
    kJumpArc = 40,
    kHoldsThrowie = 42,
    kHoldsSwingie1 = 44,
    kHoldsSwingie2 = 45,
    kHoldsThug = 47,
    kClimbing = 48,
    kHanging = 50,
    kMayTaunt = 51,
    kMayPauseAtDistance = 52,
    kShouldLetGo = 53,     // it hangs or climbs and its target does not, or it carries a thug with one opponent left
    kShouldNotBlock = 56,  // it has blocked for too long, or its target is in a special move that has no power
    kCharging = 58,

    // Its surroundings. A closeness falls from 1 to 0 over a distance of 1000.
    kThrowieCloseness = 41,
    kSwingieCloseness = 43,
    kThugCloseness = 46,
    kSurrounded = 59,  // by more than one opponent within 300
    kOneOpponentLeft = 82,
    kSeveralThugsLeft = 83,

    // Where its target is.
    kTargetDistance = 12,      // in thousands
    kTargetAJumpAway = 16,     // on another floor, about 300 off
    kTargetHangsAbove = 28,    // by 160 to 300, while this one does not hang
    kTargetHangsHigher = 29,   // by more
    kTargetClimbsAbove = 30,   // the same for climbing
    kTargetClimbsHigher = 31,  //
    kTargetOverhead = 36,      // more than 180 above: falls from 1 to 0 over 150 to the side
    kSameGround = 39,          // or both in the air
    kDiveLinedUp = 57,         // the target lies about as far below as it is away

    // How its target is.
    kTargetHealth = 13,       // kHealthVar, as it stands
    kHealthBalance = 14,      // 0.5 plus half its lead in health; 0.5 with no item or special move worth turning to
    kTargetScriptValue = 37,  // kThreatVar, as it stands
    kTargetInvulnerable = 38,
    kTargetStatus = 54,  // any of the next four bits of kStatusVar
    kTargetHoldsThrowie = 33,
    kTargetHoldsSwingie1 = 34,
    kTargetHoldsThug = 35,

    // What its target does.
    kTargetAttacks = 15,
    kTargetThrowArc = 17,
    kProjectileThreat = 18,
    kTargetJumpsOrFalls = 19,
    kTargetLaunchArc = 20,  // in any reaction whose number has the bit of GeReaction::kLaunch
    kTargetStaggers = 21,   // the same for GeReaction::kStagger
    kTargetBlocks = 22,
    kTargetJumpArc = 32,
    kTargetStrikeActive = 55,    // the frames in which a strike can hit
    kTargetAttackedLately = 84,  // with a move of category 51, in the last four seconds

    // Shares of the moves that it has made, from 0 to 1 (see GeMoveUsage). Each group adds up to 1.
    kThugSwingShare = 68,
    kThugThrowShare = 69,

    kCategory50Share = 70,
    kCategory52Share = 71,
    kCategory51Share = 72,

    kItemSwingShare = 73,
    kStrikeShare = 74,
    kItemThrowShare = 75,
    kCategories42And65Share = 76,
    kSpecialShare = 77,
    kCategory62Share = 78,
    kCategory61Share = 79,
    kBlockedHitShare = 80,
    kThugUseShare = 81,
};
inline constexpr std::size_t kNumAIInputs = 85;

// What it can do besides taking one of its move's transition rows.
enum class GeAITactic : std::uint32_t {
    kCloseDistance = 0,  // these three follow a path where there is one, and otherwise run
    kCloseDistanceFast = 1,
    kCloseDistanceSlow = 2,
    kBoss = 3,
    kGainDistance = 4,
    kDodge = 5,
    kBlock = 6,
    kCounter = 7,
    kPickupThrowie = 8,
    kPickupSwingie = 9,
    kPickupThugie = 10,
    kMountPole = 11,
    kPoleAttack = 12,
    kMountCeiling = 13,
    kCeilingAttack = 14,
    kThrowieAttack = 15,
    kPause = 16,
    kDistancePause = 17,
    kLetGo = 18,

    // No rule can name these two.
    kKeepMove = 19,  // favoured by whatever favours the looping move that it is in
    kNothing = 20,   // favoured by kIdleFuzzySet
};
inline constexpr std::size_t kNumAITactics = 21;

// A class of moves, by a bit of their AI flags. Those whose bit means nothing to the code have only their number, for
// the data to give a meaning.
enum class GeMoveCategory : std::uint32_t {
    kNone = 19,
    kStrike1 = 20,
    kStrike2 = 21,
    kStrike3 = 22,
    kStrike4 = 23,
    kStrike5 = 24,
    kStrike6 = 25,
    kItemSwing = 38,
    kThugSwing = 39,
    kThugThrow = 40,
    kTaunt = 41,
    kClosesDistance = 49,
    kCharge = 57,  // these four need power, and a rest after every fourth special move
    kSpecial = 58,
    kHeldCharge = 59,
    kKeepsReplayIndex = 60,
    kClosesRowGate = 63,
    kFacesOpponent = 70,
    kLast = 71,  // has no moves; a greater number is the id of one move
};

// A move belongs to the category if it has any of these.
struct GsCategoryFlags {
    ScFlags<GeMoveAIFlag1> flags1;
    ScFlags<GeMoveAIFlag2> flags2;
};

constexpr GsCategoryFlags GrCategoryFlags(GeMoveCategory category) {
    // So many categories take neighbouring bits of a word, upwards from the first.
    struct Run {
        std::uint32_t category, count, word, firstMask;
    };
    constexpr Run kRuns[] = {
        {20, 18, 2, 0x1},      {38, 3, 2, 0x80000},  {41, 1, 1, 0x200000},   {42, 1, 1, 0x2000},
        {43, 1, 1, 0x8000},    {44, 1, 1, 0x10},     {45, 4, 2, 0x800000},   {49, 4, 1, 0x20000},
        {53, 4, 1, 0x1},       {57, 2, 1, 0x400000}, {59, 2, 1, 0x4000000},  {61, 1, 1, 0x2000000},
        {62, 1, 1, 0x1000000}, {63, 3, 1, 0x40},     {66, 1, 1, 0x80000200}, {67, 1, 1, 0x20},
        {68, 1, 1, 0x800},     {69, 1, 1, 0x400},    {70, 1, 2, 0x400000},
    };
    for (const Run& run : kRuns) {
        const std::uint32_t place = static_cast<std::uint32_t>(category) - run.category;
        if (place >= run.count) continue;
        const std::uint32_t mask = run.firstMask << place;
        return {ScFlags<GeMoveAIFlag1>(run.word == 1 ? mask : 0), ScFlags<GeMoveAIFlag2>(run.word == 2 ? mask : 0)};
    }
    return {};
}

// What a rule speaks for: a tactic, a category of moves, or one move.
struct GsAIAction {
    constexpr GsAIAction(GeAITactic tactic) : code(static_cast<std::uint32_t>(tactic)) {}
    constexpr GsAIAction(GeMoveCategory category) : code(static_cast<std::uint32_t>(category)) {}
    constexpr GsAIAction(ScIdentifier move) : code(move) {}
    constexpr explicit GsAIAction(std::uint32_t number) : code(number) {}

    constexpr bool IsTactic() const { return code < static_cast<std::uint32_t>(GeMoveCategory::kNone); }
    constexpr bool IsOneMove() const { return code > static_cast<std::uint32_t>(GeMoveCategory::kLast); }

    std::uint32_t code = 0;
};

// "As far as the input is in the first set, the action's worth is in the second." Sets are named by their index.
struct GcRule {
    GeAIInput input = GeAIInput::kScriptValue;
    std::uint16_t inputSet = 0;
    GsAIAction action = GeMoveCategory::kNone;
    std::uint16_t outputSet = 0;
};

// The degrees of membership at 0, 0.1 and so on up to 1.
using GsFuzzySamples = std::array<float, 11>;

inline constexpr char kFuzzySetsFile[] = "/ai/fuzzysets.slb";
inline constexpr std::uint16_t kIdleFuzzySet = 27;  // the worth of doing nothing, which any action has to beat
