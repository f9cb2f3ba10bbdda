/*
 * Lays out a tree of writers as one big-endian image, followed by a little-endian trailer that
 * lists where its pointers are.
 */
#include "tools/tables/SlbWriter.h"

#include <stdexcept>

#include "engine/foundation/tables/SfSLKFormat.h"

namespace tools {

SlbWriter& SlbWriter::Pointer(SlbWriter target) {
    if (mFields.Size() % kSLKWordSize != 0) throw std::logic_error("a table's pointer must lie on a word boundary");
    // Taken before Null adds the placeholder word, which LayOut later patches.
    mPointerOffsets.push_back(mFields.Size());
    mTargets.push_back(std::move(target));
    return Null();
}

SlbWriter& SlbWriter::String(std::string_view text) {
    SlbWriter target;
    target.mFields.CString(text);
    return Pointer(std::move(target));
}

Bytes SlbWriter::Finish() const {
    ByteWriter image(std::endian::big);
    std::vector<std::uint32_t> fixUps;
    LayOut(image, fixUps);

    ByteWriter trailer(std::endian::little);
    for (std::uint32_t offset : fixUps) trailer.U32(offset);
    trailer.U32(static_cast<std::uint32_t>(fixUps.size())).U32(kSLKTrailerMagic);
    return image.Append(trailer.Data()).Take();
}

std::uint32_t SlbWriter::LayOut(ByteWriter& image, std::vector<std::uint32_t>& fixUps) const {
    const std::uint32_t start = image.Size();
    // The padding after a text keeps the next target, and so its pointers, on a word boundary.
    image.Append(mFields.Data()).Align(kSLKWordSize);
    for (std::size_t i = 0; i < mTargets.size(); ++i) {
        // Offsets are relative to this writer's fields, so the start is added.
        const std::uint32_t pointer = start + mPointerOffsets[i];
        fixUps.push_back(pointer);
        // The call appends the target with everything below it before the next pointer's target.
        image.PatchU32(pointer, mTargets[i].LayOut(image, fixUps));
    }
    return start;
}

}  // namespace tools
