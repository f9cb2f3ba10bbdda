// An open UFS archive: its directory and a sorted index of names. The entries' data stays in the RAM file.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/foundation/containers/SfString.h"
#include "engine/foundation/core/SfFlags.h"
#include "engine/foundation/files/SfUFSFormat.h"
#include "engine/foundation/memory/SfAllocator.h"

struct StRamFile;

enum class SeUFSResult {
    kOk = 0,
    kNotPreloaded = 1001,
    kUnusable = 1003,
    kShortRead = 1006,
    kSeekPastEnd = 1007,
    kNameNotFound = 1009,
};

struct UFSEntry {
    bool IsValid() const { return flags.Has(SeUFSEntryFlag::kValid); }

    ScFlags<SeUFSEntryFlag> flags;
    ScFixedStringTemplate<kUFSNameSize> name;
    std::uint32_t offset = 0;  // from the start of the archive
    std::uint32_t storedSize = 0;
    std::uint32_t unpackedSize = 0;
};

struct UFS {
    bool IsOpen() const { return file != nullptr; }

    StRamFile* file = nullptr;
    ScHeapVector<UFSEntry> directory;
    ScHeapVector<const UFSEntry*> index;  // the valid entries, by name without regard to case
};

// Opens the RAM file of that name. On an error the record is left closed.
SeUFSResult UFSOpen(UFS& ufs, std::string_view name);
void UFSClose(UFS& ufs);

// The number of valid entries.
inline std::size_t UFSGetFileCount(const UFS& ufs) { return ufs.index.size(); }

// Sets `entry` only if the name is found.
SeUFSResult UFSDoSearchIndex(const UFS& ufs, std::string_view name, const UFSEntry*& entry);

// Whether the entry's stored bytes all lie within the archive; to be asked before making room for them.
bool UFSHoldsEntryData(const UFS& ufs, const UFSEntry& entry);

// Fills `dest` with stored bytes of the entry, from `offset` on.
SeUFSResult UFSReadEntryOffset(const UFS& ufs, const UFSEntry& entry, std::uint32_t offset,
                               std::span<std::uint8_t> dest);

// `dest` has room for the entry's stored size.
inline SeUFSResult UFSReadEntryData(const UFS& ufs, const UFSEntry& entry, std::span<std::uint8_t> dest) {
    return UFSReadEntryOffset(ufs, entry, 0, dest.first(entry.storedSize));
}
