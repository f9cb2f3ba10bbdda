// What the game tells the main script, through its entry point "OnEvent".
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "engine/script/SfOSIOpcodes.h"
#include "engine/script/SfOSIVariant.h"

// Each comment lists the values that follow the number. The sample's events.ember has the same names.
enum class GeEvent : std::int32_t {
    kAttackHit = 0,             // attacker, victim, blocked, the move's four hit values, collision info
    kParticle = 1,              // two characters, a flag and four numbers, as given to FireParticleEvent
    kSideCollision = 2,         // character, other, speed
    kLandingCollision = 3,      // character, other, bottom, vertical velocity, flag
    kHeadCollision = 4,         // character, other, top, vertical velocity
    kSensorTouched = 6,         // the pair of characters
    kAnimationSwitched = 7,     // character, previous animation, new animation
    kThrown = 8,                // thrown character, its value in the object table, thrower
    kThrownFromAir = 9,         // the same, when the thrower is falling and the throw is not guided
    kDropped = 10,              // dropped character, its value in the object table, holder
    kPickedUp = 11,             // holder, held character
    kLanded = 12,               // character
    kStandingOn = 13,           // character, the one below, which is no arena piece
    kPlanted = 14,              // planted character, holder
    kClimbed = 15,              // climber, climbed character
    kCameraSplineEnded = 16,    // camera, time
    kPastCameraCutoff = 17,     // character
    kAnimationEvent = 18,       // character, then the animation event that has no native handler
    kTimerExpired = 19,         // the timer's value, game time
    kCombatTargetChanged = 21,  // this and the next seven: character, old target, new target
    kPickUpTargetChanged = 22,
    kThrowTargetChanged = 23,
    kHangTargetChanged = 24,
    kClimbTargetChanged = 25,
    kHighlightTargetChanged = 26,
    kProjectileTargetChanged = 27,
    kScriptTargetChanged = 28,
    kControllerLost = 29,       // logical controller
    kControllerConnected = 30,  // logical controller, or kNewController
    kTargetEnteredRadius = 31,  // character, target
    kHoldEnded = 32,            // holder, held character: after a throw, or knocked away
    kAITargetDefeated = 34,     // the computer's character
    kCinematicEnded = 35,       // also when it could not start
    kTargetLeftRadius = 36,     // character, former target
    kEmitterHit = 37,           // the emitter's script value, array of hits
    kProjectileHit = 38,        // the projectile's script value, array of characters, array of block flags
    kProjectileExpired = 39,    // the projectile's script value
    kGrabbed = 40,              // grabber, grabbed character, kind of reaction
    kWeaponShown = 41,          // character, sub-model
    kWeaponHidden = 42,         // character, sub-model
    kCountered = 45,            // the one who countered, the attacker
    kMemoryCardRemoved = 46,    // channel, 0
    kMemoryCardInserted = 47,   // channel, 0
    kBelowDeathDepth = 48,      // character; again in every frame
};

// When set, it is lent each event's number and values just before the script gets them. Tests listen here.
inline void (*gEventListener)(std::initializer_list<ScOSIVariant> numberAndValues) = nullptr;

// The machine takes over the references.
void GrCallOnEvent(std::initializer_list<ScOSIVariant> numberAndValues);

// The script runs before this returns, and may remove anything: hold a reference to what you go on to use.
// Values are boxed by CreateVariant, so an ScOSIOwnedVariant is duplicated, while a bare ScOSIVariant is given away.
template <class... Values>
void GrSendEvent(GeEvent event, Values&&... values) {
    static_assert(sizeof...(values) < kOSIMaxNativeArguments);
    GrCallOnEvent({CreateVariant(event), CreateVariant(std::forward<Values>(values))...});
}
