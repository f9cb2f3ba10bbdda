/*
 * Writes fuzzy sets and combat rules as rows behind a count and a pointer; a rule set has one zero
 * word before these.
 */
#include "tools/tables/AITables.h"

#include "tools/tables/SlbWriter.h"

namespace tools {
namespace {

void WriteSet(SlbWriter& row, const GsFuzzySamples& samples) {
    for (float sample : samples) row.F32(sample);
    row.F32(0);  // the centroid, which the game works out itself
}

void WriteRule(SlbWriter& row, const GcRule& rule) {
    // The last zero fills the row to 12 bytes, which keeps the next rule's 32-bit code aligned.
    row.U16(static_cast<std::uint16_t>(rule.input)).U16(rule.inputSet).U32(rule.action.code).U16(rule.outputSet).U16(0);
}

}  // namespace

Bytes WriteFuzzySets(const std::vector<GsFuzzySamples>& sets) { return SlbWriter().Array(sets, WriteSet).Finish(); }

Bytes WriteRuleSet(const std::vector<GcRule>& rules) { return SlbWriter().U32(0).Array(rules, WriteRule).Finish(); }

}  // namespace tools
