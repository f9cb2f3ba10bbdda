#pragma once

#include <optional>

#include "engine/foundation/core/SfByteReader.h"
#include "engine/foundation/core/SfIdentifier.h"
#include "engine/foundation/math/SfVector.h"

// An ".slb" file taken apart. The file is big-endian data, in which a pointer is an offset from the file's start, and
// then a little-endian trailer: the offset of each pointer, their number, and a magic word. A table without pointers
// may do without the trailer.
class ScTableImage {
public:
    // The bytes must outlive the image.
    explicit ScTableImage(std::span<const std::uint8_t> file);
    ScTableImage(const ScTableImage&) = delete;

    // False if the trailer is unsound, or once any reader of the image has failed.
    bool Ok() const { return mData.Ok(); }

private:
    friend class ScTableReader;

    // Fills mPointers, and returns the size of the data before the trailer.
    std::size_t ReadTrailer();

    ScByteReader mFile;
    ScHeapVector<std::uint32_t> mPointers;  // sorted
    ScByteReader mData;
};

// Reads a table, or one row of it, and follows its pointers. A word is a pointer only if the trailer lists it; any
// other reads as null. `read` is called as read(ScTableReader& row), and need not read the row to its end.
class ScTableReader : public ScByteReader {
public:
    explicit ScTableReader(const ScTableImage& image) : ScTableReader(image, image.mData, 0) {}

    ScIdentifier Identifier() { return ScIdentifier(U32()); }
    ScVector Vector() { return SrReadVector(*this); }

    // A pointer: a reader that stands at its target, or nothing for null.
    std::optional<ScTableReader> Pointer();

    // A pointer to a terminated text; null gives an empty one.
    ScHeapString String();

    // A 32-bit count, then a pointer to that many pointers to texts.
    ScHeapVector<ScHeapString> StringArray();

    // `count` rows that are stored right here.
    template <class Read>
    auto InlineRows(std::uint64_t count, std::size_t rowSize, Read read) {
        std::size_t start = Offset();
        return ScByteReader::Array(count, rowSize, [&](ScByteReader& bytes) {
            ScTableReader row(mImage, bytes, start);
            start += rowSize;
            return read(row);
        });
    }

    // A pointer to `count` rows. It may be null only if there are none.
    template <class Read>
    auto Rows(std::uint64_t count, std::size_t rowSize, Read read) {
        return Pointer().value_or(Take(0)).InlineRows(count, rowSize, read);
    }

    // A 32-bit count, then a pointer to that many rows.
    template <class Read>
    auto Array(std::size_t rowSize, Read read) {
        const std::uint32_t count = U32();
        return Rows(count, rowSize, read);
    }

    // As in ScByteReader, but the results can follow pointers.
    ScTableReader At(std::uint64_t position) const { return {mImage, ScByteReader::At(position), mStart}; }
    ScTableReader Take(std::uint64_t count);

private:
    ScTableReader(const ScTableImage& image, const ScByteReader& bytes, std::size_t start)
        : ScByteReader(bytes), mImage(image), mStart(start) {}

    std::size_t Offset() const { return mStart + Position(); }

    const ScTableImage& mImage;
    std::size_t mStart;  // where position 0 of this reader lies in the file
};
