/*
 * Loads a table file, lets the given decoder build the table from it, and hands the table out only
 * if the image is still sound afterwards.
 */
#include "engine/foundation/tables/SfSLKManager.h"

#include "engine/foundation/files/SfFile.h"

ScAutoRefPtr<ScSLKFile> ScSLKManager::GetSLKFile(std::string_view name, Decoder decode) {
    const ScFileData file = FileLoad(name);
    if (!file) return nullptr;

    const ScTableImage image(file.Bytes());
    ScTableReader reader(image);
    ScAutoRefPtr<ScSLKFile> table = image.Ok() ? decode(reader) : nullptr;
    // Decoding itself can fail the image, by a read out of bounds for instance, so a table may
    // exist here; it is released on return.
    if (!image.Ok()) {
        SrRefuseFile(name);
        return nullptr;
    }
    table->mName = name;
    table->AfterConstruction();
    return table;
}

void ScSLKManagerInit(bool stop) {
    if (!stop) SrRegisterRecoveryFunc(ScSLKManager::RecoverMemory);
}
