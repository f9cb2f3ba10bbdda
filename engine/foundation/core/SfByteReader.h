#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/foundation/memory/SfAllocator.h"

// Reads the fields of a file in one byte order, and never outside it. A read that does not fit gives zero and fails the
// reader for good, so a decoder reads on as if all were well and asks Ok() once, at its end.
//
// Copies, and the readers that At and Take return, share the failure of the reader that they came from and must not
// outlive it.
class ScByteReader {
public:
    ScByteReader(std::span<const std::uint8_t> bytes, std::endian order) : mBytes(bytes), mOrder(order) {}
    ScByteReader(const ScByteReader& other)
        : mBytes(other.mBytes), mPosition(other.mPosition), mOrder(other.mOrder), mFailed(other.mFailed) {}
    ScByteReader& operator=(const ScByteReader&) = delete;

    std::uint8_t U8() { return static_cast<std::uint8_t>(Integer(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Integer(2)); }
    std::uint32_t U32() { return Integer(4); }
    std::int8_t S8() { return static_cast<std::int8_t>(U8()); }
    std::int16_t S16() { return static_cast<std::int16_t>(U16()); }
    std::int32_t S32() { return static_cast<std::int32_t>(U32()); }
    float F32() { return std::bit_cast<float>(U32()); }

    // Views into the file.
    std::span<const std::uint8_t> Bytes(std::uint64_t count);
    std::string_view Characters(std::size_t count);  // all of them, zeros too
    std::string_view FixedText(std::size_t width);   // up to its terminator, if the field has one
    std::string_view CString();                      // fails without a terminator

    // Reads `count` records that lie `recordSize` bytes apart, each with `read(ScByteReader&)`.
    template <class Read>
    auto Array(std::uint64_t count, std::size_t recordSize, Read read) {
        ScHeapVector<std::remove_cvref_t<std::invoke_result_t<Read&, ScByteReader&>>> records;
        if (!Require(count, recordSize)) return records;
        records.reserve(count);
        for (std::uint64_t i = 0; i < count; ++i) {
            ScByteReader record = Take(recordSize);
            records.push_back(read(record));
        }
        return records;
    }

    void Skip(std::uint64_t count) { Bytes(count); }
    void Seek(std::uint64_t position);

    // A reader of the same bytes that stands at `position`.
    ScByteReader At(std::uint64_t position) const;
    // A reader of just the next `count` bytes, which this one skips.
    ScByteReader Take(std::uint64_t count);
    // A reader that stands here and reads in another byte order.
    ScByteReader WithOrder(std::endian order) const;

    // Fails unless that many records remain. Ask before a count from the file sizes a loop or an allocation.
    bool Require(std::uint64_t count, std::size_t recordSize = 1);

    std::size_t Size() const { return mBytes.size(); }
    std::size_t Position() const { return mPosition; }
    std::size_t Remaining() const { return mBytes.size() - mPosition; }
    bool AtEnd() const { return Remaining() == 0; }

    bool Ok() const { return !*mFailed; }
    // For faults that only the decoder can see. Leaves the reader at its end.
    void Fail() {
        *mFailed = true;
        mPosition = mBytes.size();
    }

private:
    std::uint32_t Integer(std::size_t width) {
        if (width > Remaining()) {
            Fail();
            return 0;
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            value = value << 8 | mBytes[mPosition + (mOrder == std::endian::big ? i : width - 1 - i)];
        }
        mPosition += width;
        return value;
    }

    std::span<const std::uint8_t> mBytes;
    std::size_t mPosition = 0;
    std::endian mOrder;
    bool mOwnFailure = false;
    bool* mFailed = &mOwnFailure;
};
