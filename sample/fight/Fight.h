#pragma once

#include "tools/NamedFile.h"

// What makes a game of the art: the tables that scripts/fight/ plays by.
namespace sample {

// The game reads an animation afresh at every change of move, so this stays open throughout a fight.
inline constexpr char kFightArchive[] = "UFSFILES/FIGHT.UFS";

// The four fighters, and the animation set that they share.
tools::NamedFiles FighterFiles();

// The courtyard with its crates, lights, camera and starting places.
tools::NamedFiles ArenaFiles();

// The textures of the sparks, flames and rings.
tools::NamedFiles EffectFiles();

// The rule tables of the computer's fighters.
tools::NamedFiles OpponentFiles();

// The water in the courtyard's basin.
tools::NamedFiles PoolFiles();

// The scene before a fight: its actions and words, the camera's flight, a face and the letterbox.
tools::NamedFiles OpeningFiles();

// What the fireball of the cast looks like.
tools::NamedFile FireballTexture();

// The sets that those refer to. The game reads this as it starts.
tools::NamedFile FuzzySetTable();

// The kinds of object in the arena. The game reads this as it starts.
tools::NamedFile ObjectTable();

}  // namespace sample
