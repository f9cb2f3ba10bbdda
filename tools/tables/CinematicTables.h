#pragma once

#include <string>

#include "game/presentation/cinematics/GfCinematicAction.h"
#include "tools/ByteWriter.h"

namespace tools {

// The actions should stand in the order of their times. They refer to a spline by its place among the names.
Bytes WriteCinematic(const std::vector<ActionNode>& actions, const std::vector<std::string>& splineTables = {});

Bytes WriteSubtitles(const std::vector<std::string>& texts);

}  // namespace tools
