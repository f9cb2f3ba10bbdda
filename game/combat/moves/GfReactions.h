// How hits are classed, and so which move a victim answers with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The type of a reaction, and of the attack that causes it. Data and scripts may use the numbers in between too.
enum class GeReaction : std::uint16_t {
    kStun = 0,  // lasts until the attacker idles again
    kKnockDown = 1,
    kStagger = 2,
    kAirHit = 3,  // what any hit becomes for a victim in the air
    kLaunch = 4,  // opens the attacker's row gate
    kBlocked = 5,
    kUnanimated = 6,    // knocks a held item away, and plays nothing
    kUnregistered = 7,  // the same, and a move of this type is not even filed
    kNone = 9,
    kKnockDownLanding = 12,
    kRecoil = 13,  // the attacker's own
    kGrabbedFromFront = 14,
    kGrabbedFromBehind = 15,
    kGrabbedInAir = 16,
    kFrontGrab = 17,  // these two mark the grabber's attack moves
    kBackGrab = 18,
    kKnockedOffPole = 19,
    kKnockedOffCeiling = 20,
    kPickedUp = 22,
    kBlockBreaker = 23,
    kBlockBroken = 24,  // kBlockBreaker, when it meets a block
    kCounter = 25,      // as an attack the stance; as a reaction, being countered
    kJuggledLanding = 26,
    kLiftedFromFront = 27,  // grabs that take the victim off the ground
    kLiftedFromBehind = 28,
    kSpecialAirHit = 29,  // the one type that stays itself in the air
};
inline constexpr std::size_t kNumReactionTypes = 30;

// These take the victim off the ground.
constexpr bool GrIsAirReaction(GeReaction type) {
    return type == GeReaction::kKnockDown || type == GeReaction::kAirHit || type == GeReaction::kLaunch ||
           type == GeReaction::kSpecialAirHit;
}

// Where a hit comes from, as the victim sees it.
enum class GeHitDirection : std::uint8_t { kFront, kBack, kLeft, kRight };
inline constexpr std::size_t kNumHitDirections = 4;

// The third of the victim's cylinder that it strikes.
enum class GeHitLevel : std::uint8_t { kLow, kMiddle, kHigh };
inline constexpr std::size_t kNumHitLevels = 3;

// What a hit is worth, in the order in which the script gets the values. The first is the damage; the script gives the
// others their meaning.
using GsHitValues = std::array<std::uint16_t, 4>;
