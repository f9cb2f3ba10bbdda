#pragma once

#include <iterator>

#include "tools/ByteWriter.h"

namespace tools {

// Builds an ".slb" table field by field. What a pointer leads to is written on the spot, into a writer of its own;
// Finish lays these out and makes the fix-up list.
//
//     SlbWriter table;
//     table.Array(animations, [](SlbWriter& row, const Animation& animation) {
//         row.U32(animation.id).String(animation.name).Array(animation.events, WriteEvent);
//     });
//     return table.Finish();
class SlbWriter {
public:
    SlbWriter& U8(std::uint8_t value) { return Chain(mFields.U8(value)); }
    SlbWriter& U16(std::uint16_t value) { return Chain(mFields.U16(value)); }
    SlbWriter& U32(std::uint32_t value) { return Chain(mFields.U32(value)); }
    SlbWriter& S16(std::int16_t value) { return Chain(mFields.S16(value)); }
    SlbWriter& S32(std::int32_t value) { return Chain(mFields.S32(value)); }
    SlbWriter& F32(float value) { return Chain(mFields.F32(value)); }
    SlbWriter& FixedText(std::string_view text, std::size_t width) { return Chain(mFields.FixedText(text, width)); }
    SlbWriter& Zeros(std::size_t count) { return Chain(mFields.Zeros(count)); }

    // Anything with the members x, y and z.
    SlbWriter& Vector(const auto& vector) { return F32(vector.x).F32(vector.y).F32(vector.z); }

    SlbWriter& Null() { return U32(0); }
    SlbWriter& Pointer(SlbWriter target);

    // A pointer to a terminated text.
    SlbWriter& String(std::string_view text);

    // A pointer to the rows, each written by writeRow(SlbWriter&, row); null if there are none.
    SlbWriter& Rows(const auto& rows, auto writeRow) {
        if (std::empty(rows)) return Null();
        SlbWriter target;
        for (const auto& row : rows) writeRow(target, row);
        return Pointer(std::move(target));
    }

    // A 32-bit count, then Rows.
    SlbWriter& Array(const auto& rows, auto writeRow) {
        return U32(static_cast<std::uint32_t>(std::size(rows))).Rows(rows, writeRow);
    }

    SlbWriter& StringArray(const auto& texts) {
        return Array(texts, [](SlbWriter& entry, std::string_view text) { entry.String(text); });
    }

    // The whole file, with these fields at its start.
    Bytes Finish() const;

private:
    SlbWriter& Chain(ByteWriter&) { return *this; }

    // Appends the fields and all that they lead to, and returns where the fields begin.
    std::uint32_t LayOut(ByteWriter& image, std::vector<std::uint32_t>& fixUps) const;

    ByteWriter mFields{std::endian::big};
    std::vector<std::uint32_t> mPointerOffsets;
    std::vector<SlbWriter> mTargets;  // one for each pointer
};

}  // namespace tools
