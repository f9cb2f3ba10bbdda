/*
 * Loads a big-endian file of texts into an array of views into the file's own bytes, which is why
 * the table holds on to the file.
 */
#include "engine/script/SfOSIStringTable.h"

#include "engine/foundation/core/SfByteReader.h"
#include "engine/script/SfOSIScript.h"

namespace {

constexpr std::size_t kUnusedBeforeCount = 4;
constexpr std::size_t kUnusedAfterCount = 8;
constexpr std::size_t kEmptyEntrySize = 2;

}  // namespace

ScAutoRefPtr<ScOSIStringTable> ScOSIStringTable::Create(std::string_view path) {
    ScAutoRefPtr<ScOSIStringTable> table = new ScOSIStringTable;
    if (table->Load(FileLoad(path))) return table;
    SrRefuseFile(path, "it is missing, cut short or damaged");
    return nullptr;
}

bool ScOSIStringTable::Load(ScFileData file) {
    mFile = std::move(file);
    ScByteReader reader(mFile.Bytes(), std::endian::big);
    reader.Skip(kUnusedBeforeCount);
    const std::uint32_t count = reader.U32();
    reader.Skip(kUnusedAfterCount);
    // Even an empty text takes 2 bytes, its length and its zero, so a count of 1000 needs 2000
    // bytes before mEntries grows.
    if (reader.Require(count, kEmptyEntrySize)) mEntries.resize(count);
    for (std::string_view& entry : mEntries) entry = SrOSIReadText(reader);
    return reader.Ok();
}
