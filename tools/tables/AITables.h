#pragma once

#include <vector>

#include "game/combat/ai/GfAIRules.h"
#include "tools/ByteWriter.h"

namespace tools {

// The table that goes under the name kFuzzySetsFile. It should reach to kIdleFuzzySet.
Bytes WriteFuzzySets(const std::vector<GsFuzzySamples>& sets);

// A table for "LoadAIRuleSet".
Bytes WriteRuleSet(const std::vector<GcRule>& rules);

}  // namespace tools
