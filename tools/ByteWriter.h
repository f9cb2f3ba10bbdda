#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace tools {

using Bytes = std::vector<std::uint8_t>;

// Builds a file field by field, in one byte order.
class ByteWriter {
public:
    explicit ByteWriter(std::endian order) : mOrder(order) {}

    ByteWriter& U8(std::uint8_t value) { return Integer(value, 1); }
    ByteWriter& U16(std::uint16_t value) { return Integer(value, 2); }
    ByteWriter& U32(std::uint32_t value) { return Integer(value, 4); }
    ByteWriter& S16(std::int16_t value) { return U16(static_cast<std::uint16_t>(value)); }
    ByteWriter& S32(std::int32_t value) { return U32(static_cast<std::uint32_t>(value)); }
    ByteWriter& F32(float value) { return U32(std::bit_cast<std::uint32_t>(value)); }

    ByteWriter& Append(std::span<const std::uint8_t> bytes);
    ByteWriter& Text(std::string_view text);                          // no terminator
    ByteWriter& CString(std::string_view text);                       // with a terminator
    ByteWriter& FixedText(std::string_view text, std::size_t width);  // padded with zeros; throws if too long
    ByteWriter& Zeros(std::size_t count);
    ByteWriter& Align(std::size_t boundary);

    // Overwrite a field whose value was not known when it was written.
    void PatchU8(std::size_t offset, std::uint8_t value) { Store(offset, value, 1); }
    void PatchU16(std::size_t offset, std::uint16_t value) { Store(offset, value, 2); }
    void PatchU32(std::size_t offset, std::uint32_t value) { Store(offset, value, 4); }

    std::uint32_t Size() const { return static_cast<std::uint32_t>(mBytes.size()); }
    const Bytes& Data() const { return mBytes; }
    Bytes Take() { return std::move(mBytes); }

private:
    ByteWriter& Integer(std::uint32_t value, std::size_t width);
    void Store(std::size_t offset, std::uint32_t value, std::size_t width);

    Bytes mBytes;
    std::endian mOrder;
};

}  // namespace tools
