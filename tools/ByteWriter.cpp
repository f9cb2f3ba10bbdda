/*
 * Builds a file in memory, with integers in the byte order that the writer holds. The appending
 * methods add at the end and return the writer, so that calls chain. Store instead overwrites
 * bytes that are already there, and Integer uses it after making room with Zeros.
 */
#include "tools/ByteWriter.h"

#include <stdexcept>
#include <string>

namespace tools {

ByteWriter& ByteWriter::Append(std::span<const std::uint8_t> bytes) {
    mBytes.insert(mBytes.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteWriter& ByteWriter::Text(std::string_view text) {
    mBytes.insert(mBytes.end(), text.begin(), text.end());
    return *this;
}

ByteWriter& ByteWriter::CString(std::string_view text) { return Text(text).U8(0); }

ByteWriter& ByteWriter::FixedText(std::string_view text, std::size_t width) {
    // A text of exactly width bytes is accepted and gets no zero after it.
    if (text.size() > width) throw std::length_error("too long for its field: " + std::string(text));
    return Text(text).Zeros(width - text.size());
}

ByteWriter& ByteWriter::Zeros(std::size_t count) {
    mBytes.resize(mBytes.size() + count);
    return *this;
}

// The outer remainder turns a full step into none: aligned to 8, 13 bytes gain 3 and 16 gain 0.
ByteWriter& ByteWriter::Align(std::size_t boundary) { return Zeros((boundary - mBytes.size() % boundary) % boundary); }

ByteWriter& ByteWriter::Integer(std::uint32_t value, std::size_t width) {
    Zeros(width);
    Store(mBytes.size() - width, value, width);
    return *this;
}

void ByteWriter::Store(std::size_t offset, std::uint32_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
        // i counts from the lowest byte: 0x1234 in two big-endian bytes puts 34 at place 1, then
        // 12 at place 0.
        const std::size_t place = mOrder == std::endian::little ? i : width - 1 - i;
        mBytes.at(offset + place) = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

}  // namespace tools
