/*
 * Turns a path into the bytes of one file. FileLoad asks the archive slots first, unpacks a hit as
 * its flags demand, and falls back on the disc only while gSearchUFSOnly is off. ScFileData
 * carries the bytes from step to step and frees them on an early return; one without a block means
 * failure. A disc read blocks in SrWaitForDrive, which shows the error screens.
 */
#include "engine/foundation/files/SfFile.h"

#include <algorithm>

#include "engine/foundation/files/SfArchiveSlots.h"
#include "engine/foundation/files/SfDiscErrors.h"
#include "engine/foundation/files/SfPath.h"
#include "engine/foundation/files/SfUnpack.h"
#include "engine/foundation/memory/SfMemory.h"
#include "platform/DVD.h"
#include "platform/OS.h"

namespace {

constexpr std::size_t kDiscReadUnit = 32;  // the drive transfers whole units
constexpr std::int32_t kDiscReadPriority = 2;

bool gSearchUFSOnly = true;

std::optional<StArchiveHit> FindInArchives(std::string_view path) {
    return ScArchiveSlots::Find(SrArchiveEntryName(path));
}

ScFileData ReadStoredBytes(const StArchiveHit& hit) {
    if (!UFSHoldsEntryData(hit.archive, hit.entry)) return {};
    ScFileData stored = ScFileData::Allocate(hit.entry.storedSize);
    if (!stored || UFSReadEntryData(hit.archive, hit.entry, stored.WritableBytes()) != SeUFSResult::kOk) return {};
    return stored;
}

// LZSS data may end short of the size in the directory.
ScFileData UnpackLZSSEntry(const ScFileData& stored, std::size_t capacity) {
    ScFileData file = ScFileData::Allocate(capacity);
    if (!file) return {};
    const std::optional<std::size_t> size = DecodeLZSS(stored.Bytes(), file.WritableBytes());
    if (!size) return {};
    // Shrinks only the recorded size; the block keeps its full length.
    file.Truncate(*size);
    return file;
}

ScFileData UnpackRNCEntry(const ScFileData& stored, std::size_t size) {
    ScFileData file = ScFileData::Allocate(size);
    if (!file || UnpackRNC(stored.Bytes(), file.WritableBytes(), kUFSByteOrder) != SeRNCResult::kOk) return {};
    return file;
}

ScFileData LoadFromArchive(const StArchiveHit& hit) {
    const UFSEntry& entry = hit.entry;
    ScFileData stored = ReadStoredBytes(hit);
    if (!stored) return {};
    if (entry.flags.Has(SeUFSEntryFlag::kLZSS)) return UnpackLZSSEntry(stored, entry.unpackedSize);
    if (entry.flags.Has(SeUFSEntryFlag::kRNC)) return UnpackRNCEntry(stored, entry.unpackedSize);
    // Neither flag is set, so the bytes are used as they are and both sizes must agree.
    if (entry.storedSize != entry.unpackedSize) return {};
    return stored;
}

}  // namespace

ScFileData ScFileData::Allocate(std::size_t size) {
    ScFileData file;
    // At least one byte is requested, so an empty file still owns a block and tests true.
    file.mData = static_cast<std::uint8_t*>(SrMalloc(std::max<std::size_t>(size, 1)));
    if (file.mData) file.mSize = size;
    return file;
}

void FileRelease(void* data) { SrFree(data); }

ScFileData FileLoad(std::string_view path) {
    const std::optional<ScPath> discPath = SrGetAbsolutePath(path);
    if (!discPath) {
        SrRefuseFile(path, "its path is too long");
        return {};
    }
    ScFileData file;
    if (const auto hit = FindInArchives(path)) {
        file = LoadFromArchive(*hit);
        if (!file) SrRefuseFile(path, "its archive entry is damaged or does not fit in memory");
    }
    gDiscHooks.checkForReset();
    // Also reached after a damaged archive entry, so while the disc is allowed it can still supply
    // the file.
    if (!file && !gSearchUFSOnly) file = SrLoadFromDisc(discPath->c_str());
    return file;
}

bool FileExists(std::string_view path) {
    const std::optional<ScPath> discPath = SrGetAbsolutePath(path);
    if (!discPath) return false;
    return FindInArchives(path) || (!gSearchUFSOnly && DVDConvertPathToEntrynum(discPath->c_str()) != kDVDNoEntry);
}

ScFileData SrLoadFromDisc(const char* discPath) {
    DVDFileInfo info;
    const bool opened = DVDOpen(discPath, info);
    gDiscHooks.checkForReset();
    if (!opened) return {};

    // Rounded up to whole units: a length of 100 asks for 128 bytes, and Truncate later brings the
    // size back to 100.
    ScFileData file = ScFileData::Allocate((info.length + kDiscReadUnit - 1) / kDiscReadUnit * kDiscReadUnit);
    if (file) {
        DVDReadAsyncPrio(info, file.WritableBytes().data(), static_cast<std::uint32_t>(file.Size()), 0,
                         kDiscReadPriority);
        // The read is asynchronous and fills the buffer meanwhile, so neither the buffer nor info
        // may go before the drive is idle.
        SrWaitForDrive();
        file.Truncate(info.length);
    }
    // Runs even if the allocation failed, as the file was opened.
    DVDClose(info);
    return file;
}

void SearchUFSOnly(bool archivesOnly) { gSearchUFSOnly = archivesOnly; }

void SrRefuseFile(std::string_view path, const char* reason) {
    // The precision bounds the text, since a string_view need not end in a null.
    OSReport("%.*s is refused: %s\n", static_cast<int>(path.size()), path.data(), reason);
}
