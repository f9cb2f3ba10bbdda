// A character's three flag words. Scripts, animation events and the object table address them by word and mask; word 0
// means what the script makes it mean.
#pragma once

#include <cstdint>

#include "engine/foundation/core/SfFlags.h"

// Words 1 and 2 are the two halves of one set, so that a flag's name tells its word as well.
inline constexpr int kFlagWord2Shift = 32;
constexpr std::uint64_t GrWord1(std::uint32_t mask) { return mask; }
constexpr std::uint64_t GrWord2(std::uint32_t mask) { return std::uint64_t{mask} << kFlagWord2Shift; }

enum class GeCharacterFlag : std::uint64_t {
    // What others may do to the character, and so as what they may target it.
    kHittable = GrWord1(0x8),                 // attacks test it; a combat target
    kPickup = GrWord1(0x10),                  // lies free to be picked up
    kGrabbable = GrWord1(0x20),               // a throw target
    kClimbable = GrWord1(0x100),              // a pole
    kCeiling = GrWord1(0x200),                // found by ceiling searches, and may be hung from
    kProjectileTarget = GrWord1(0x10000),     // projectiles hit it and are aimed at it
    kNeverCombatTarget = GrWord1(0x20000),    // even though it is hittable
    kHighlightable = GrWord1(0x200000),       // a highlight target
    kScriptTargetable = GrWord1(0x80000000),  // a script target
    kInvulnerable = GrWord2(0x10000),         // neither hit nor grabbed

    // What its own targeting has found. The first four are cleared before each search; the rest only by the script.
    kHasCombatTarget = GrWord1(0x1),
    kHasPickupTarget = GrWord1(0x2),
    kHasThrowTarget = GrWord1(0x4),
    kHasHighlightTarget = GrWord1(0x100000),
    kHasHangFromTarget = GrWord1(0x8000000),
    kHasClimbTarget = GrWord1(0x10000000),
    kHasProjectileTarget = GrWord1(0x20000000),
    kHasScriptTarget = GrWord1(0x40000000),

    // What it is.
    kFighter = GrWord2(0x200),           // an opponent to others; has a circle shadow and is drawn opaque
    kHumanMark = GrWord1(0x40000),       // given to humans at creation, for the script alone
    kObject = GrWord2(0x2000),           // at rest: two objects are never tested against each other
    kThrowie = GrWord1(0x800),           // an item that is carried and thrown
    kSwingie1 = GrWord1(0x1000),         // a weapon of the first kind
    kSwingie2 = GrWord2(0x400),          // a weapon of the second kind
    kThug = GrWord1(0x2000),             // a small fighter; when carried, it animates at its holder's feet
    kCanJumpInAir = GrWord2(0x4000000),  // has a second jump

    // Boundaries.
    kPlatform = GrWord1(0x40),               // can be stood on, and is a floor
    kSolid = GrWord1(0x80),                  // gives way when it is pushed
    kSolidAfterClimb = GrWord2(0x1000),      // kSolid, put aside while it climbs
    kTracksFloor = GrWord1(0x400000),        // looks for the floor below it, and casts a shadow there
    kRider = GrWord2(0x2),                   // attaches itself to a carrier that it lands on
    kCarrier = GrWord2(0x4),                 // takes riders
    kInAir = GrWord2(0x100),                 // counts as off the ground, though gravity does not act
    kJustLanded = GrWord2(0x800),            // the next change of move sets it down on its floor
    kIdlesOnHeadContact = GrWord2(0x20),     // where others fall
    kSensor = GrWord2(0x80000000),           // reports those that trip it, and lets them through
    kTripsSensorsBySide = GrWord2(0x10),     // by walking into them
    kTripsSensorsByLanding = GrWord2(0x40),  // by coming down on them

    // Contact reports.
    kReportsContacts = GrWord2(0x40000000),  // the script hears of every contact that it has a part in
    kMarksLandings = GrWord2(0x8000000),     // passed on in the report of a landing on it
    kReportingSide = GrWord1(0x800000),      // these three are set only while the script handles such a report
    kReportingLanding = GrWord1(0x1000000),
    kReportingHead = GrWord1(0x2000000),

    // Moves and hits.
    kJuggled = GrWord2(0x1),                     // the last hit that it took was a juggling one
    kLandsKnockedDown = kTripsSensorsByLanding,  // lands in a reaction; one bit serves both purposes
    kRecoilsOnHit = GrWord2(0x80),               // plays the recoil reaction whenever it scores a hit
    kUnblockable = GrWord2(0x20000000),          // its hits go through any block
    kBeingLifted = GrWord2(0x20000),             // someone has begun to pick it up
    kMoveRequested = GrWord2(0x200000),          // in this input pass: it takes no input, and cannot be grabbed
    kHangRequest = GrWord2(0x800000),            // it has climbed up to something to hang from
    kSkipNextTurn = GrWord2(0x2000000),          // the move that ends next does not turn it

    // Requests to its AI.
    kHopRequest = GrWord2(0x40000),             // a low obstacle is in the way
    kSteerAroundRequest = GrWord2(0x400000),    // an obstacle that it must go round
    kGoToTransitionPoint = GrWord2(0x1000000),  // stop fighting and run there

    // Camera, drawing and sound.
    kKeptInView = GrWord1(0x4000),        // the camera's walls stop it
    kCameraTarget = GrWord1(0x8000),      // the camera frames it
    kFramedByCamera = GrWord2(0x4000),    // cleared when it passes the camera's cut-off
    kUnlit = GrWord2(0x8),                // drawn without lights
    kReceivesShadows = GrWord2(0x80000),  // a platform that draws the shadows of those above it
    kMasksShadows = GrWord2(0x100000),    // and confines them to its own pixels
    kSilent = GrWord2(0x8000),            // its animations play no sounds
};

using GcCharacterFlagSet = ScFlags<GeCharacterFlag>;

inline constexpr GcCharacterFlagSet kFlagWord1Mask(GrWord1(~0u));

// The flags with which each kind of character is created.
inline constexpr GcCharacterFlagSet kHumanFlags(GeCharacterFlag::kHittable, GeCharacterFlag::kGrabbable,
                                                GeCharacterFlag::kSolid, GeCharacterFlag::kKeptInView,
                                                GeCharacterFlag::kCameraTarget, GeCharacterFlag::kProjectileTarget,
                                                GeCharacterFlag::kHumanMark, GeCharacterFlag::kTracksFloor,
                                                GeCharacterFlag::kFighter);
inline constexpr GcCharacterFlagSet kArenaPieceFlags(GeCharacterFlag::kPlatform, GeCharacterFlag::kObject);
inline constexpr GcCharacterFlagSet kPropFlags(GeCharacterFlag::kHittable, GeCharacterFlag::kPickup,
                                               GeCharacterFlag::kGrabbable, GeCharacterFlag::kSolid,
                                               GeCharacterFlag::kThrowie, GeCharacterFlag::kObject);

// All three words. A word that does not exist reads as 0 and ignores what is written.
class GcCharacterFlags : public GcCharacterFlagSet {
public:
    static constexpr std::uint32_t kNumWords = 3;

    constexpr GcCharacterFlags() = default;
    constexpr GcCharacterFlags(GcCharacterFlagSet named) : GcCharacterFlagSet(named) {}

    constexpr std::uint32_t GetWord(std::uint32_t word) const {
        if (word == 0) return mScriptWord;
        return word < kNumWords ? static_cast<std::uint32_t>(Bits() >> ShiftOf(word)) : 0;
    }

    constexpr void SetWord(std::uint32_t word, std::uint32_t bits) {
        if (word == 0) {
            mScriptWord = bits;
        } else if (word < kNumWords) {
            Clear(GcCharacterFlagSet(kFlagWord1Mask.Bits() << ShiftOf(word)));
            Set(GcCharacterFlagSet(std::uint64_t{bits} << ShiftOf(word)));
        }
    }

private:
    static constexpr int ShiftOf(std::uint32_t word) { return word == 2 ? kFlagWord2Shift : 0; }

    std::uint32_t mScriptWord = 0;
};

// What kind of thing a character is in another's hands. Moves have a variant for each.
enum class GeItemClass : std::uint8_t { kNone, kThrowie, kSwingie1, kSwingie2, kThug };

// Of several classes the first counts.
constexpr GeItemClass GrItemClass(GcCharacterFlagSet flags) {
    if (flags.Has(GeCharacterFlag::kThrowie)) return GeItemClass::kThrowie;
    if (flags.Has(GeCharacterFlag::kSwingie1)) return GeItemClass::kSwingie1;
    if (flags.Has(GeCharacterFlag::kSwingie2)) return GeItemClass::kSwingie2;
    return flags.Has(GeCharacterFlag::kThug) ? GeItemClass::kThug : GeItemClass::kNone;
}

// Which arena tier a character belongs to.
inline constexpr std::uint32_t kTierNumberMask = 0xF;
inline constexpr std::uint32_t kTierIsDetail = 0x10;  // left hidden in a crowded fight
