// The flag words of a move, and the moves that the code knows by id or by role.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/foundation/core/SfFlags.h"
#include "engine/foundation/core/SfIdentifier.h"

inline constexpr ScIdentifier kNoAnimation("NANM");

// When a requested move starts. Any other value is a time in the current animation, in seconds.
inline constexpr float kSwitchAtOnce = -1;
inline constexpr float kSwitchAtEnd = 0;

// Moves with rules of their own.
inline constexpr ScIdentifier kKnockDownFalls[] = {ScIdentifier("1b34"), ScIdentifier("2b34"), ScIdentifier("3b34")};
inline constexpr ScIdentifier kBossDownMove("z913");  // in no other does the boss take a hit's full damage
inline constexpr char kDiveMoveSuffix[] = "527";      // a move whose id ends so plunges to the ground
inline constexpr char kKnockAwaySuffix[] = "36";      // of a thug's move as it is knocked from its holder's hands

// What a move does to its character.
enum class GeMoveFlag : std::uint32_t {
    kStickMoves = 0x1,        // the stick sets its velocity, or moves it up and down a pole
    kStickTurns = 0x2,        // the stick turns it, or takes it round a pole
    kLimitedTurn = 0x100000,  // no faster than its turn rate

    // With GeMoveType::kHolding, the class of item that the move is for.
    kWithThrowie = 0x10,
    kWithSwingie1 = 0x20,
    kWithSwingie2 = 0x40,
    kWithThug = 0x80,  // and the thug plays the matching move

    // Where the character counts as being.
    kIgnoresPelvis = 0x100,    // at its mover in x and z; at the end, the mover takes the body's height instead
    kKeepsHeight = 0x200,      // with kIgnoresPelvis: at the end the mover stays where it is
    kEndsAtPose = 0x400,       // the mover goes to the last pose before the next move starts
    kHeightFromBones = 0x800,  // as low as its spine or feet; a grab reaction with this leaves the floor
    kTopFromBones = 0x40000,   // its cylinder reaches up to its head or feet

    // As the move starts.
    kFacesAttacker = 0x4,  // of a reaction
    kStops = 0x20000,
    kLetsGo = 0x80000,              // of a pole or a ceiling
    kFacesCombatTarget = 0x200000,  // and keeps doing so

    // As it ends.
    kEndsTurnedAround = 0x1000,
    kEndsTurnedRight = 0x2000,       // by -90 degrees
    kEndsTurnedLeft = 0x4000,        // by 90 degrees
    kLandsIntoFollowUp = 0x2000000,  // in place of the standard landing

    kIdleAlternative = 0x8000,  // the idle move that it fidgets with
    kNoHeadTracking = 0x10000,
    kUngrabbable = 0x400000,
    kUntargetable = 0x1000000,  // it is nobody's combat target meanwhile
};

// What kind of move it is. Some types also name one of the move data's speeds.
enum class GeMoveType : std::uint32_t {
    // One for each of the move list's tables. A reaction to a blocked hit may be both kReaction and kBlock.
    kBasic = 0x1,
    kAttack = 0x2,
    kReaction = 0x4,
    kBlock = 0x8,

    kWalk = 0x10,  // a speed
    kRun = 0x20,   // a speed; a jump from here is a running jump
    kJump = 0x40,  // a speed, upwards
    kDash = 0x80,  // a speed; a jump from here is a running jump
    kFall = 0x200,
    kEndsOnLanding = 0x400,  // other attacks play on when the character lands
    kIdle = 0x1000,
    kHolding = 0x2000,  // a variant for one class of item
    kSteal = 0x4000,
    kLanding = 0x8000,

    kExtraSpeed1 = 0x10000,
    kExtraSpeed2 = 0x20000,
    kExtraSpeed3 = 0x40000,
};

enum class GeAttackFlag : std::uint16_t {
    kTurnsToTarget = 0x2,  // faces the combat target as it starts
    kJuggles = 0x4,
};

// The two words by which the AI tells moves apart. A rule set can ask for any bit, as a numbered category; those that
// the code merely counts are named after that number.
enum class GeMoveAIFlag1 : std::uint32_t {
    kClosesRowGate = 0x40,  // as it starts and as it ends
    kCategory65 = 0x100,
    kCategory42 = 0x2000,
    kClosesDistance = 0x20000,  // the AI runs at its opponent meanwhile
    kCategory50 = 0x40000,
    kCategory51 = 0x80000,
    kCategory52 = 0x100000,
    kStartsWithoutButtons = 0x200000,  // the AI requests it directly
    kCharges = 0x400000,               // the AI holds the button, and then lets go
    kSpecial = 0x800000,
    kCategory62 = 0x1000000,
    kCategory61 = 0x2000000,
    kHoldsCharge = 0x4000000,       // as kCharges
    kKeepsReplayIndex = 0x8000000,  // uses up no press of a recorded combo
    kUsesAnyItem = 0x10000000,      // counts as a use of every class
};

enum class GeMoveAIFlag2 : std::uint32_t {
    // The strikes of a combo.
    kStrike1 = 0x1,
    kStrike2 = 0x2,
    kStrike3 = 0x4,
    kStrike4 = 0x8,
    kStrike5 = 0x10,
    kStrike6 = 0x20,

    kOtherAttack = 0x2000,  // the AI pauses around it as it does around a strike
    kThrowsItem = 0x40000,
    kSwingsItem = 0x80000,
    kSwingsThug = 0x100000,
    kThrowsThug = 0x200000,
    kFacesOpponent = 0x400000,  // the AI turns before it starts the move
    kSlowWindUp = 0x8000000,    // it hits late in its animation
};

// A strike can be countered, and carries a recorded combo on.
inline constexpr ScFlags<GeMoveAIFlag2> kStrikeFlags(GeMoveAIFlag2::kStrike1, GeMoveAIFlag2::kStrike2,
                                                     GeMoveAIFlag2::kStrike3, GeMoveAIFlag2::kStrike4,
                                                     GeMoveAIFlag2::kStrike5, GeMoveAIFlag2::kStrike6);

inline constexpr ScFlags<GeMoveAIFlag1> kChargeFlags(GeMoveAIFlag1::kCharges, GeMoveAIFlag1::kHoldsCharge);

// The counts that a character keeps of the moves that its AI has started.
enum class GeMoveUsage : std::uint8_t {
    kStrike,
    kItemThrow,
    kItemSwing,
    kThugSwing,
    kThugThrow,
    kCategories42And65,
    kCategory50,
    kCategory52,
    kCategory51,
    kSpecial,
    kBlockedHit,
    kCategory61,
    kCategory62,
    kThugUse,
};
inline constexpr std::size_t kNumMoveUsages = 14;

// The moves that the code starts by their role. Each of the first six is followed by its variants, by GeItemClass.
enum class GeStandardMove : std::uint8_t {
    kIdle = 0,
    kFall = 5,
    kSteal = 10,  // has only variants
    kLanding = 15,
    kWalk = 20,
    kRun = 25,
    kFrontGrab = 30,
    kBackGrab = 31,
    kIdleAlternative = 32,
    kCounter = 33,
};
inline constexpr std::size_t kNumStandardMoves = 34;
