/*
 * Takes a table file apart and follows its pointers. The image's constructor finds the trailer,
 * checks and sorts the pointer list, and limits the data to what lies before it. A reader then
 * treats a word as a pointer only if the word's own position is in that list. A failed check or
 * read is recorded in the image, and the caller learns of it from Ok.
 */
#include "engine/foundation/tables/SfTableReader.h"

#include <algorithm>

#include "engine/foundation/tables/SfSLKFormat.h"

namespace {

constexpr std::uint64_t WordAligned(std::uint64_t offset) { return offset - offset % kSLKWordSize; }

}  // namespace

// Members are set up in the order of their declaration: ReadTrailer needs mFile ready and
// mPointers constructed, and mData last of all takes the size it returns.
ScTableImage::ScTableImage(std::span<const std::uint8_t> file)
    : mFile(file, std::endian::big), mData(mFile.At(0).Take(ReadTrailer())) {}

// Positions are unsigned: one that would lie before the file's start lies far beyond its end, and fails the reader.
std::size_t ScTableImage::ReadTrailer() {
    const ScByteReader trailer = mFile.WithOrder(std::endian::little);
    // Rounding down passes over up to three stray bytes at the end: in a file of 102 bytes the
    // magic word is sought at 96, not 98.
    const std::uint64_t magicAt = WordAligned(mFile.Size() - kSLKWordSize);
    if (trailer.At(magicAt).U32() != kSLKTrailerMagic) return mFile.Size();

    const std::uint64_t countAt = magicAt - kSLKWordSize;
    const std::uint64_t count = trailer.At(countAt).U32();
    // With the magic word at 96 and a count of 2, the count lies at 92, the list starts at 84, and
    // the data is bytes 0 to 83.
    const std::uint64_t listAt = countAt - count * kSLKWordSize;
    mPointers = trailer.At(listAt).Array(
        count, kSLKWordSize, [](ScByteReader& entry) { return static_cast<std::uint32_t>(WordAligned(entry.U32())); });
    std::ranges::sort(mPointers);

    for (std::uint32_t pointer : mPointers) {
        // Both offsets are multiples of 4, so a pointer below listAt also ends before the list.
        // Its target may equal listAt, the very end of the data, where an array of no rows can
        // stand.
        if (pointer >= listAt || mFile.At(pointer).U32() > listAt) mFile.Fail();
    }
    return listAt;
}

std::optional<ScTableReader> ScTableReader::Pointer() {
    // The position must be looked up before U32 moves the reader on. An unlisted word is still
    // consumed, so the next field is read from the right place.
    const bool listed = std::ranges::binary_search(mImage.mPointers, Offset());
    const std::uint32_t target = U32();
    if (!listed) return std::nullopt;
    return ScTableReader(mImage).At(target);
}

ScHeapString ScTableReader::String() {
    std::optional<ScTableReader> text = Pointer();
    return ScHeapString(text ? text->CString() : "");
}

ScHeapVector<ScHeapString> ScTableReader::StringArray() {
    return Array(kSLKWordSize, [](ScTableReader& entry) { return entry.String(); });
}

ScTableReader ScTableReader::Take(std::uint64_t count) {
    const std::size_t start = Offset();
    return {mImage, ScByteReader::Take(count), start};
}
