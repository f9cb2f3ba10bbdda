/*
 * Keeps a fixed table of open archives, counts their users and searches them for entries. Open
 * preloads an archive into memory and then opens it in a free slot; the last Release undoes both
 * steps. Open does not look for a copy that is already open, so AddReference has to be tried
 * first. Find remembers the archive of its last hit for the next search.
 */
#include "engine/foundation/files/SfArchiveSlots.h"

#include <algorithm>
#include <ranges>

#include "engine/foundation/containers/SfString.h"
#include "engine/foundation/files/SfFile.h"
#include "engine/foundation/files/SfRamFile.h"

struct ScArchiveSlots::StSlot {
    ScFixedStringTemplate<kMaxRamFileName> name;
    UFS archive;  // closed in a free slot
    std::uint32_t referenceCount = 0;
};

std::array<ScArchiveSlots::StSlot, ScArchiveSlots::kNumSlots> ScArchiveSlots::mUFSFiles;

namespace {

// The one moment at which the file layer looks at the disc itself.
bool PreLoadArchiveFile(std::string_view name) {
    // FileExists looks at the disc only while this is off; no return lies between the two calls,
    // so a failure cannot leave it off.
    SearchUFSOnly(false);
    const bool loaded = FileExists(name) && SrRamFilePreLoad(name);
    SearchUFSOnly(true);
    return loaded;
}

std::optional<StArchiveHit> Search(const UFS& archive, std::string_view entryName) {
    const UFSEntry* entry = nullptr;
    if (UFSDoSearchIndex(archive, entryName, entry) != SeUFSResult::kOk) return std::nullopt;
    return StArchiveHit{archive, *entry};
}

}  // namespace

bool ScArchiveSlots::AddReference(std::string_view name) {
    StSlot* const slot = FindSlot(name);
    if (slot) ++slot->referenceCount;
    return slot != nullptr;
}

const UFS* ScArchiveSlots::Open(std::string_view name) {
    const auto slot = std::ranges::find_if(mUFSFiles, [](const StSlot& each) { return !each.archive.IsOpen(); });
    if (slot == mUFSFiles.end() || name.size() > kMaxRamFileName) {
        SrRefuseFile(name, slot == mUFSFiles.end() ? "too many archives are open" : "its name is too long");
        return nullptr;
    }
    if (!PreLoadArchiveFile(name)) return nullptr;

    if (const SeUFSResult result = UFSOpen(slot->archive, name); result != SeUFSResult::kOk) {
        SrRefuseFile(name, result == SeUFSResult::kUnusable ? "it is marked unusable" : "its directory is cut short");
        // The preload has succeeded by now, so its bytes must be given back: no slot will release
        // them.
        SrRamFileRelease(name);
        return nullptr;
    }
    slot->name = name;
    slot->referenceCount = 1;
    return &slot->archive;
}

void ScArchiveSlots::Release(std::string_view name) {
    StSlot* const slot = FindSlot(name);
    // The count drops here: from 2 to 1 the archive stays open, from 1 to 0 it is closed.
    if (!slot || --slot->referenceCount > 0) return;
    Close(*slot);
    SrRamFileRelease(name);
}

void ScArchiveSlots::ReleaseAll() {
    for (StSlot& slot : mUFSFiles) Close(slot);
    SrRamFileReleaseAll();
}

std::optional<StArchiveHit> ScArchiveSlots::Find(std::string_view entryName) {
    if (mLastUFSUsed) {
        if (const auto hit = Search(*mLastUFSUsed, entryName)) return hit;
    }
    // With an entry in slots 3 and 7, slot 7 answers unless slot 3 gave the last hit.
    for (const StSlot& slot : std::views::reverse(mUFSFiles)) {
        if (const auto hit = Search(slot.archive, entryName)) {
            mLastUFSUsed = &slot.archive;
            return hit;
        }
    }
    return std::nullopt;
}

ScArchiveSlots::StSlot* ScArchiveSlots::FindSlot(std::string_view name) {
    for (StSlot& slot : mUFSFiles) {
        // Close leaves the name in the slot, so the name alone would also match a closed archive.
        if (slot.archive.IsOpen() && slot.name == name) return &slot;
    }
    return nullptr;
}

void ScArchiveSlots::Close(StSlot& slot) {
    // Otherwise the next Find would begin with a closed archive.
    if (mLastUFSUsed == &slot.archive) mLastUFSUsed = nullptr;
    UFSClose(slot.archive);
}
