/*
 * Opens an archive held in a preloaded RAM file and finds its entries by name. Opening reads the
 * header, then the directory right behind it, and then builds a sorted index for the binary
 * search. The index points into the directory, which must not change size while the index is in
 * use. The RAM file must stay preloaded as long as the archive is open.
 */
#include "engine/foundation/files/SfUFS.h"

#include <algorithm>
#include <array>

#include "engine/foundation/core/SfByteReader.h"
#include "engine/foundation/files/SfRamFile.h"

namespace {

struct UFSHeader {
    std::uint32_t entryCount = 0;
    ScFlags<SeUFSHeaderFlag> flags;
};

SeUFSResult UFSReadHeader(StRamFile& file, UFSHeader& header) {
    std::array<std::uint8_t, kUFSHeaderSize> bytes;
    if (SrRamFile_fread(file, bytes) != bytes.size()) return SeUFSResult::kShortRead;

    // The first word, and all after the flags, mean nothing to the game.
    ScByteReader reader(bytes, kUFSByteOrder);
    reader.Skip(sizeof(std::uint32_t));
    header = {.entryCount = reader.U32(), .flags = ScFlags<SeUFSHeaderFlag>(reader.U32())};
    return header.flags.Has(SeUFSHeaderFlag::kUnusable) ? SeUFSResult::kUnusable : SeUFSResult::kOk;
}

UFSEntry ReadEntry(StRamFile& file) {
    std::array<std::uint8_t, kUFSEntrySize> bytes{};
    SrRamFile_fread(file, bytes);

    ScByteReader reader(bytes, kUFSByteOrder);
    UFSEntry entry;
    entry.flags = ScFlags<SeUFSEntryFlag>(reader.U32());
    entry.name = reader.FixedText(kUFSNameSize);
    entry.offset = reader.U32();
    entry.storedSize = reader.U32();
    entry.unpackedSize = reader.U32();
    return entry;
}

SeUFSResult UFSReadDirectory(UFS& ufs, std::uint32_t entryCount) {
    const std::uint64_t end = kUFSHeaderSize + std::uint64_t{entryCount} * kUFSEntrySize;
    // Checked before the resize, so that a damaged count cannot ask for a huge directory. For
    // example, 10 entries need 36 + 10 * 48 = 516 bytes.
    if (end > SrRamFileSize(*ufs.file)) return SeUFSResult::kShortRead;
    ufs.directory.resize(entryCount);
    for (UFSEntry& entry : ufs.directory) entry = ReadEntry(*ufs.file);
    return SeUFSResult::kOk;
}

bool SortsBefore(const UFSEntry* a, const UFSEntry* b) {
    return a->IsValid() && (!b->IsValid() || _stricmp(a->name, b->name) < 0);
}

// Where an archive holds a name twice, this very sort and the search below decide which entry the game gets.
void UFSBuildAndSortDir(UFS& ufs) {
    ufs.index.reserve(ufs.directory.size());
    for (const UFSEntry& entry : ufs.directory) ufs.index.push_back(&entry);
    for (auto place = ufs.index.begin(); place != ufs.index.end(); ++place) {
        // The swap can turn equal names around. If b1 and b2 share a name, the order b1, b2, a
        // becomes a, b2, b1, and a search for that name meets b2 in the middle. A stable sort
        // would give b1 instead.
        std::iter_swap(place, std::min_element(place, ufs.index.end(), SortsBefore));
    }
    // Invalid entries leave only after the sort, because they take part in its swaps and so can
    // affect the order of equal names.
    std::erase_if(ufs.index, [](const UFSEntry* entry) { return !entry->IsValid(); });
}

}  // namespace

SeUFSResult UFSOpen(UFS& ufs, std::string_view name) {
    ufs = {};
    ufs.file = SrRamFile_fopen(name);
    if (!ufs.file) return SeUFSResult::kNotPreloaded;

    UFSHeader header;
    SeUFSResult result = UFSReadHeader(*ufs.file, header);
    if (result == SeUFSResult::kOk) result = UFSReadDirectory(ufs, header.entryCount);
    if (result == SeUFSResult::kOk) {
        UFSBuildAndSortDir(ufs);
    } else {
        UFSClose(ufs);
    }
    return result;
}

void UFSClose(UFS& ufs) {
    if (ufs.file) SrRamFile_fclose(*ufs.file);
    ufs = {};
}

SeUFSResult UFSDoSearchIndex(const UFS& ufs, std::string_view name, const UFSEntry*& entry) {
    std::ptrdiff_t low = 0;
    // Signed, so that an empty index starts at -1 and skips the loop.
    std::ptrdiff_t high = std::ssize(ufs.index) - 1;
    while (low <= high) {
        const std::ptrdiff_t middle = low + (high - low) / 2;
        const int order = _stricmp(name, ufs.index[middle]->name);
        if (order == 0) {
            entry = ufs.index[middle];
            return SeUFSResult::kOk;
        }
        if (order < 0) {
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return SeUFSResult::kNameNotFound;
}

bool UFSHoldsEntryData(const UFS& ufs, const UFSEntry& entry) {
    // Added in 64 bits, as 0xFFFFFFF0 + 0x20 would wrap to 0x10 in 32 bits and pass.
    return std::uint64_t{entry.offset} + entry.storedSize <= SrRamFileSize(*ufs.file);
}

SeUFSResult UFSReadEntryOffset(const UFS& ufs, const UFSEntry& entry, std::uint32_t offset,
                               std::span<std::uint8_t> dest) {
    // Seeks from the archive's start on each read, since all users of the RAM file share its
    // position. An offset at the very end passes here, and then gives kShortRead unless `dest` is
    // empty.
    if (!SrRamFile_fseek(*ufs.file, std::int64_t{entry.offset} + offset, SeSeekOrigin::kStart)) {
        return SeUFSResult::kSeekPastEnd;
    }
    return SrRamFile_fread(*ufs.file, dest) == dest.size() ? SeUFSResult::kOk : SeUFSResult::kShortRead;
}
