// The identifiers and script variables on which the code and the game's data agree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/foundation/core/SfIdentifier.h"

// Characters with rules of their own.
inline constexpr ScIdentifier kBossCharacterID("boss");
inline constexpr std::string_view kBossName = "boss";  // plays its set piece instead of rules, and has no body spheres
inline constexpr ScIdentifier kBossPropCharacterID("z020");  // the boss and thrown things pass through it

// An arena object's id is its key in the object table, with the instance's number in the low bits.
inline constexpr std::uint32_t kObjectInstanceMask = 0xFF;
constexpr ScIdentifier GrObjectKey(ScIdentifier id) { return ScIdentifier(id & ~kObjectInstanceMask); }

// The script's "mVar0" to "mVar19", and those among them that native code reads.
inline constexpr std::size_t kNumCharacterVars = 20;
inline constexpr std::size_t kScriptObjectVar = 0;  // passed to "AIProcess"
inline constexpr std::size_t kSpecialMoveVar = 9;   // 1 to 5: what the special button does
inline constexpr std::size_t kHealthVar = 10;       // out of the fight unless above 0
inline constexpr std::size_t kPowerVar = 13;        // 0 to 1: the AI makes special moves only with enough of it
inline constexpr std::size_t kThreatVar = 14;       // a number for the rules of the AIs that fight it
inline constexpr std::size_t kStatusVar = 15;       // four bits for its own AI's rules, then four for its opponents'
inline constexpr std::size_t kAIOpponentVar = 19;   // the character that its AI fights
