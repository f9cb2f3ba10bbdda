#pragma once

#include "tools/graphics/Image.h"

namespace sample {

// From black at 0, through red and gold, to nearly white at 1.
tools::Color FireColor(float heat);

// The heat of the game's emblem, a flame, in a square that runs from -1 to 1 with y up. It sways once as `phase` goes
// from 0 to 1.
float FlameHeat(float x, float y, float phase);

}  // namespace sample
