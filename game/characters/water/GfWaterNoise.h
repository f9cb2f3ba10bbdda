#pragma once

#include "engine/foundation/math/SfVector.h"

// Smooth gradient noise between -1 and 1, which is 0 wherever all three coordinates are whole. The first call draws its
// tables from SrRand.
float noise3(const ScPoint3d& point);
