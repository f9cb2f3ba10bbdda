/*
 * Writes a leading zero word, the array of models and a closing null as one table.
 */
#include "tools/characters/SubModelsWriter.h"

#include "tools/tables/SlbWriter.h"

namespace tools {

Bytes WriteSubModels(const std::vector<SubModel>& models) {
    const auto writeRow = [](SlbWriter& row, const SubModel& model) {
        // The zeros after the one-byte flag fill up its word, so that the bone takes a whole word
        // of its own.
        row.U32(model.id).Null().Null().Null().U8(model.shown).U8(0).U16(0).U32(model.bone);
    };
    return SlbWriter().U32(0).Array(models, writeRow).Null().Finish();
}

}  // namespace tools
