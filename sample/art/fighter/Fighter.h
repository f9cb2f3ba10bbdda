#pragma once

#include <string>

#include "sample/art/fighter/Outfit.h"
#include "tools/NamedFile.h"

// The sample's fighter. `id` is a four-letter character id, and the names returned begin with "Models/<id>/".
namespace sample {

// Red, blue, green and gold: one for each player.
inline constexpr ColorScheme kFighterSchemes[] = {
    {.tunic = {200, 44, 36},
     .trousers = {62, 56, 68},
     .trim = {244, 196, 84},
     .leather = {104, 62, 38},
     .skin = {232, 176, 134},
     .hair = {66, 42, 34},
     .eyes = {120, 72, 32}},
    {.tunic = {44, 96, 204},
     .trousers = {206, 208, 216},
     .trim = {226, 236, 246},
     .leather = {52, 56, 84},
     .skin = {242, 200, 168},
     .hair = {226, 184, 88},
     .eyes = {52, 120, 200}},
    {.tunic = {48, 148, 72},
     .trousers = {118, 92, 62},
     .trim = {232, 220, 160},
     .leather = {68, 46, 34},
     .skin = {216, 158, 116},
     .hair = {176, 70, 34},
     .eyes = {56, 132, 72}},
    {.tunic = {240, 184, 40},
     .trousers = {84, 52, 116},
     .trim = {124, 72, 168},
     .leather = {58, 46, 52},
     .skin = {158, 106, 74},
     .hair = {228, 228, 236},
     .eyes = {92, 56, 28}},
};

// All that makes a character look like the fighter: its model with textures, skeleton and bounds, its shadow model and
// the ponytail's chain. The game lights it without ambient light, so an arena should light it from several sides.
tools::NamedFiles FighterModelFiles(const std::string& id, const ColorScheme& scheme);

// The animations, which suit every scheme: one for each of `FighterClips`.
tools::NamedFiles FighterAnimationFiles(const std::string& id);

}  // namespace sample
