#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/foundation/files/SfUFS.h"

struct StArchiveHit {
    const UFS& archive;
    const UFSEntry& entry;
};

// The preloaded archives, in which FileLoad looks. Each is counted under the exact name that it was opened by.
class ScArchiveSlots {
public:
    static constexpr std::size_t kNumSlots = 50;

    ScArchiveSlots() = delete;

    // Counts one more preload of an archive that is open; false if it is not.
    static bool AddReference(std::string_view name);

    // Reads the archive into the first free slot, with a count of 1. Null if it does not exist, or is refused.
    static const UFS* Open(std::string_view name);

    static void Release(std::string_view name);
    static void ReleaseAll();

    // The archive that gave the last hit is asked first; failing that, the last slot that has the name gives it.
    static std::optional<StArchiveHit> Find(std::string_view entryName);

private:
    struct StSlot;

    static StSlot* FindSlot(std::string_view name);
    static void Close(StSlot& slot);

    static std::array<StSlot, kNumSlots> mUFSFiles;
    static inline const UFS* mLastUFSUsed = nullptr;
};
