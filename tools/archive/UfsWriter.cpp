/*
 * Builds an archive in memory: header, directory, then the contents back to back. Add packs its
 * data at once and keeps the result, so the caller's buffer is free afterwards. Build changes
 * nothing and can be called again after more files are added.
 */
#include "tools/archive/UfsWriter.h"

#include <stdexcept>

#include "engine/foundation/files/SfUFSFormat.h"
#include "tools/archive/Packers.h"

namespace tools {
namespace {

Bytes Pack(std::span<const std::uint8_t> data, Packing packing) {
    switch (packing) {
    case Packing::kLzss: return PackLzss(data);
    case Packing::kRnc0: return PackRnc(data, RncMethod::kStored, kUFSByteOrder);
    case Packing::kRnc1: return PackRnc(data, RncMethod::kHuffman, kUFSByteOrder);
    case Packing::kRnc2: return PackRnc(data, RncMethod::kFixedCodes, kUFSByteOrder);
    case Packing::kRaw: break;
    }
    return {data.begin(), data.end()};
}

std::uint32_t EntryFlags(Packing packing) {
    const auto valid = static_cast<std::uint32_t>(SeUFSEntryFlag::kValid);
    if (packing == Packing::kRaw) return valid;
    return valid | static_cast<std::uint32_t>(packing == Packing::kLzss ? SeUFSEntryFlag::kLZSS : SeUFSEntryFlag::kRNC);
}

}  // namespace

UfsWriter& UfsWriter::Add(std::string_view name, std::span<const std::uint8_t> data, Packing packing) {
    // A name of exactly kUFSNameSize is refused too, which leaves room for at least one zero after
    // it.
    if (name.size() >= kUFSNameSize) throw std::length_error("name too long for an archive: " + std::string(name));
    mEntries.push_back(
        {EntryFlags(packing), std::string(name), Pack(data, packing), static_cast<std::uint32_t>(data.size())});
    return *this;
}

UfsWriter& UfsWriter::Add(std::string_view name, std::string_view text, Packing packing) {
    // The temporary copy lives until the call returns, by which time the data has been packed.
    return Add(name, Bytes(text.begin(), text.end()), packing);
}

Bytes UfsWriter::Build() const {
    const auto count = static_cast<std::uint32_t>(mEntries.size());
    ByteWriter out(kUFSByteOrder);
    out.U32(0).U32(count);
    out.Zeros(kUFSHeaderSize - out.Size());  // no flags

    // Contents start right after the directory, whose size is known from the count. Each offset
    // adds the stored sizes before it, so the loop that appends the contents must keep the same
    // order without padding.
    std::uint32_t offset = kUFSHeaderSize + count * kUFSEntrySize;
    for (const Entry& entry : mEntries) {
        const auto storedSize = static_cast<std::uint32_t>(entry.stored.size());
        out.U32(entry.flags).FixedText(entry.name, kUFSNameSize).U32(offset).U32(storedSize).U32(entry.unpackedSize);
        offset += storedSize;
    }
    for (const Entry& entry : mEntries) out.Append(entry.stored);
    return out.Take();
}

}  // namespace tools
