/*
 * Moves a bounded position through the bytes. The variable-length reads all go through Bytes,
 * which asks Require first, so a failed one yields an empty view and leaves the reader at its end.
 */
#include "engine/foundation/core/SfByteReader.h"

#include <algorithm>

std::span<const std::uint8_t> ScByteReader::Bytes(std::uint64_t count) {
    if (!Require(count)) return {};
    const auto bytes = mBytes.subspan(mPosition, count);
    mPosition += count;
    return bytes;
}

std::string_view ScByteReader::Characters(std::size_t count) {
    const auto bytes = Bytes(count);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string_view ScByteReader::FixedText(std::size_t width) {
    const std::string_view field = Characters(width);
    return field.substr(0, field.find('\0'));
}

std::string_view ScByteReader::CString() {
    const auto rest = mBytes.subspan(mPosition);
    const auto length = static_cast<std::size_t>(std::find(rest.begin(), rest.end(), 0) - rest.begin());
    // Counts the terminator too. Without one, this asks for a byte more than remains, and so
    // fails.
    return FixedText(length + 1);
}

void ScByteReader::Seek(std::uint64_t position) {
    // The position just past the last byte is allowed.
    if (position > mBytes.size()) return Fail();
    mPosition = position;
}

ScByteReader ScByteReader::At(std::uint64_t position) const {
    ScByteReader reader = *this;
    reader.Seek(position);
    return reader;
}

ScByteReader ScByteReader::Take(std::uint64_t count) {
    ScByteReader reader = *this;
    reader.mBytes = Bytes(count);
    reader.mPosition = 0;
    return reader;
}

ScByteReader ScByteReader::WithOrder(std::endian order) const {
    ScByteReader reader = *this;
    reader.mOrder = order;
    return reader;
}

bool ScByteReader::Require(std::uint64_t count, std::size_t recordSize) {
    // Dividing avoids the overflow that count * recordSize could meet. With 10 bytes left and
    // records of 4, two fit and three fail.
    const bool fits = recordSize == 0 || count <= Remaining() / recordSize;
    if (!fits) Fail();
    return fits;
}
