/*
 * Keeps whole files in a fixed table, where a slot is in use as long as it has data. Preloading
 * fills a slot or raises the count of the one with that name, and releasing lowers the count until
 * the slot is cleared. Opening hands out the slot itself without counting, so a file must stay
 * preloaded while anyone reads it.
 */
#include "engine/foundation/files/SfRamFile.h"

#include <algorithm>
#include <array>

#include "engine/foundation/containers/SfString.h"
#include "engine/foundation/files/SfFile.h"

struct StRamFile {
    ScFixedStringTemplate<kMaxRamFileName> name;
    ScFileData data;  // none in a free slot
    std::size_t position = 0;
    std::int32_t referenceCount = 0;
};

namespace {

std::array<StRamFile, kNumRamFiles> gRamFiles;

StRamFile* SrRamFileFindFile(std::string_view name) {
    for (StRamFile& file : gRamFiles) {
        if (file.data && file.name == name) return &file;
    }
    return nullptr;
}

StRamFile* SrRamFileFindSlot() {
    for (StRamFile& file : gRamFiles) {
        if (!file.data) return &file;
    }
    return nullptr;
}

}  // namespace

bool SrRamFilePreLoad(std::string_view name) {
    if (StRamFile* const loaded = SrRamFileFindFile(name)) {
        ++loaded->referenceCount;
        return true;
    }
    StRamFile* const slot = SrRamFileFindSlot();
    // Both checks come before the load, so a full table or a long name costs no reading.
    if (!slot || name.size() > kMaxRamFileName) return false;
    ScFileData data = FileLoad(name);
    if (!data) return false;
    *slot = {.name{name}, .data = std::move(data), .referenceCount = 1};
    return true;
}

void SrRamFileRelease(std::string_view name) {
    StRamFile* const file = SrRamFileFindFile(name);
    // After the last release, pointers from SrRamFile_fopen lead to an empty slot that another
    // file may fill.
    if (file && --file->referenceCount == 0) *file = {};
}

void SrRamFileReleaseAll() {
    for (StRamFile& file : gRamFiles) file = {};
}

StRamFile* SrRamFile_fopen(std::string_view name) {
    StRamFile* const file = SrRamFileFindFile(name);
    if (file) file->position = 0;
    return file;
}

void SrRamFile_fclose(StRamFile& file) { file.position = 0; }

std::size_t SrRamFileSize(const StRamFile& file) { return file.data.Size(); }

bool SrRamFile_fseek(StRamFile& file, std::int64_t offset, SeSeekOrigin origin) {
    const std::int64_t size = std::ssize(file.data.Bytes());
    std::int64_t target = offset;
    if (origin == SeSeekOrigin::kCurrent) target = static_cast<std::int64_t>(file.position) + offset;
    // Counts backwards: in a file of 100 bytes, an offset of 10 gives position 90.
    if (origin == SeSeekOrigin::kBackFromEnd) target = size - offset;

    const bool inside = target >= 0 && target <= size;
    file.position = inside ? target : size;
    return inside;
}

std::size_t SrRamFile_fread(StRamFile& file, std::span<std::uint8_t> dest) {
    // The position must not exceed the size here, which the limit in SrRamFile_fseek and the count
    // below ensure.
    const std::span<const std::uint8_t> left = file.data.Bytes().subspan(file.position);
    const std::size_t count = std::min(dest.size(), left.size());
    std::copy_n(left.data(), count, dest.data());
    file.position += count;
    return count;
}
