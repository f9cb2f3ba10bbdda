#pragma once

#include <cstddef>
#include <string_view>

#include "engine/foundation/files/SfFile.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "engine/script/SfOSIVariant.h"

// A file of texts, which a script indexes like an array but cannot change.
class ScOSIStringTable final : public SxReferenceCountable {
public:
    // Null, with one line of report, for a file that is missing or damaged.
    static ScAutoRefPtr<ScOSIStringTable> Create(std::string_view path);

    std::size_t size() const { return mEntries.size(); }
    std::string_view operator[](std::size_t index) const { return mEntries[index]; }

private:
    ScOSIStringTable() = default;

    bool Load(ScFileData file);

    ScFileData mFile;
    ScHeapVector<std::string_view> mEntries;
};

template <>
inline constexpr SeOSIType theOSIType<ScOSIStringTable> = OSI_TYPE_STRING_TABLE;
