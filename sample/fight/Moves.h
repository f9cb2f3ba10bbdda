#pragma once

#include <vector>

#include "tools/characters/AnimationEventsWriter.h"
#include "tools/tables/MoveTables.h"

namespace sample {

inline constexpr ScIdentifier kAnimationSet("monk");
inline constexpr ScIdentifier kSabre("sabr");  // the sub-model

// Each has the id of its clip.
std::vector<tools::Move> FighterMoves();

std::vector<tools::AnimationEvents> FighterEvents();

}  // namespace sample
