/*
 * Writes a cinematic as two arrays, its actions and then its spline table names, and subtitles as
 * a single array of texts.
 */
#include "tools/tables/CinematicTables.h"

#include "tools/tables/SlbWriter.h"

namespace tools {
namespace {

void WriteAction(SlbWriter& row, const ActionNode& action) {
    row.F32(action.mTime).U32(static_cast<std::uint32_t>(action.mType));
    for (const std::uint32_t param : action.mParams) row.U32(param);
}

}  // namespace

Bytes WriteCinematic(const std::vector<ActionNode>& actions, const std::vector<std::string>& splineTables) {
    // Without spline tables, the second array is still present as a zero count and a null pointer.
    return SlbWriter().Array(actions, WriteAction).StringArray(splineTables).Finish();
}

Bytes WriteSubtitles(const std::vector<std::string>& texts) { return SlbWriter().StringArray(texts).Finish(); }

}  // namespace tools
