#pragma once

#include <string>

#include "tools/ByteWriter.h"

namespace tools {

enum class Packing { kRaw, kLzss, kRnc0, kRnc1, kRnc2 };

// Builds a UFS archive. The directory keeps the order in which the files were added.
class UfsWriter {
public:
    // The game finds an entry by its base name alone, so `name` has no folder. Throws if it is over 31 characters.
    UfsWriter& Add(std::string_view name, std::span<const std::uint8_t> data, Packing packing = Packing::kRaw);
    UfsWriter& Add(std::string_view name, std::string_view text, Packing packing = Packing::kRaw);

    Bytes Build() const;

private:
    struct Entry {
        std::uint32_t flags = 0;
        std::string name;
        Bytes stored;
        std::uint32_t unpackedSize = 0;
    };

    std::vector<Entry> mEntries;
};

}  // namespace tools
