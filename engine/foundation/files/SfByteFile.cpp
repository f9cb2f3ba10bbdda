#include "engine/foundation/files/SfByteFile.h"

#include <algorithm>

namespace {

std::uint32_t gPort = 0;
std::uint32_t gSlot = 0;
std::int32_t gErrorCode = 0;

// How far up in a value its stored byte number `index` lies, in bits.
template <typename T>
std::size_t ByteShift(const StByteFile& file, std::size_t index) {
    return 8 * (file.swap ? index : sizeof(T) - 1 - index);
}

template <typename T>
std::size_t Read(StByteFile& file, std::span<T> values) {
    const std::size_t count = std::min(values.size(), (file.size - file.position) / sizeof(T));
    for (T& value : values.first(count)) {
        value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            value |= T{file.buffer.Bytes()[file.position++]} << ByteShift<T>(file, i);
        }
    }
    return count;
}

template <typename T>
std::size_t Write(StByteFile& file, std::span<const T> values) {
    if (file.reading) return 0;
    const std::size_t count = std::min(values.size(), (file.buffer.Size() - file.position) / sizeof(T));
    for (const T value : values.first(count)) {
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            file.buffer.WritableBytes()[file.position++] = static_cast<std::uint8_t>(value >> ByteShift<T>(file, i));
        }
    }
    file.size = file.position;
    return count;
}

}  // namespace

StByteFile Create_File(bool swap) {
    return {.reading = false, .swap = swap, .buffer = ScFileData::Allocate(kByteFileCapacity)};
}

StByteFile Load_File(std::string_view name, bool swap, bool fromCard) {
    ScFileData data;
    if (fromCard) {
        gErrorCode = gSaveFileHooks.read ? gSaveFileHooks.read(data, gPort, gSlot) : kByteFileNoCard;
    } else {
        data = FileLoad(name);
    }
    const std::size_t size = data.Size();
    return {.swap = swap, .buffer = std::move(data), .size = size};
}

void Close_File(StByteFile& file) {
    if (!file.reading) {
        // Without a buffer nothing was written, and saving that would wipe the player's progress.
        const bool canSave = file.buffer && gSaveFileHooks.write;
        gErrorCode =
            canSave ? gSaveFileHooks.write(file.buffer.Bytes().first(file.size), gPort, gSlot) : kByteFileNoCard;
    }
    file = {};
}

std::size_t Read_Byte(StByteFile& file, std::span<std::uint8_t> values) { return Read(file, values); }
std::size_t Read_Word(StByteFile& file, std::span<std::uint16_t> values) { return Read(file, values); }
std::size_t Read_Long(StByteFile& file, std::span<std::uint32_t> values) { return Read(file, values); }
std::size_t Write_Byte(StByteFile& file, std::span<const std::uint8_t> values) { return Write(file, values); }
std::size_t Write_Word(StByteFile& file, std::span<const std::uint16_t> values) { return Write(file, values); }
std::size_t Write_Long(StByteFile& file, std::span<const std::uint32_t> values) { return Write(file, values); }

void Set_Port_And_Slot(std::uint32_t port, std::uint32_t slot) {
    gPort = port;
    gSlot = slot;
}

std::int32_t GetLastErrorCode() { return gErrorCode; }
