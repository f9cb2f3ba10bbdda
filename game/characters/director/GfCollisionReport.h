#pragma once

#include "game/characters/GfCharacter.h"

// A boundary contact that the script is to hear of once the pass is over.
struct GcCollisionReport {
    enum class Type { kSide, kLanding, kHead, kSensor };

    // A pair gets one report of each type in a frame: a second is merged into the first.
    static void Add(const GcCollisionReport& report);
    // In the order of adding, but for those whose characters have been removed meanwhile.
    static void FireAll();

    Type type = Type::kSide;
    ScAutoRefPtr<GcCharacter> character;
    ScAutoRefPtr<GcCharacter> other;  // null for a wall of the camera
    float speed = 0;                  // for a landing or a head contact, the vertical velocity
    float height = 0;                 // of the character's bottom as it lands, or of its top
    bool marked = false;              // it landed on a character with kMarksLandings
};
