/*
 * Moves 8-, 16- and 32-bit values between a byte buffer and the caller, in either byte order. A
 * file from Load_File can only be read; one from Create_File collects writes until Close_File
 * hands the bytes to the card hook. Reads and writes advance the same position, and a write also
 * sets the size to it. Port, slot and the last card result are shared by all files.
 */
#include "engine/foundation/files/SfByteFile.h"

#include <algorithm>

#include "engine/foundation/card/SfMemCard.h"
#include "engine/foundation/containers/SfString.h"

namespace {

std::uint32_t gPort = 0;
std::uint32_t gSlot = 0;
std::int32_t gErrorCode = 0;

// How far up in a value its stored byte number `index` lies, in bits.
template <typename T>
std::size_t ByteShift(const StByteFile& file, std::size_t index) {
    // For a 32-bit value, stored byte 0 goes to bit 24, or to bit 0 when swap is set.
    return 8 * (file.swap ? index : sizeof(T) - 1 - index);
}

template <typename T>
std::size_t Read(StByteFile& file, std::span<T> values) {
    // Rounds down: with 10 bytes left, Read_Long moves two values and leaves 2 bytes, so At_Eof
    // stays false.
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
    // With 6 bytes left, Write_Long stores the first of two values and sets this; later writes
    // that fit do not clear it.
    if (count < values.size()) file.incomplete = true;
    return count;
}

std::int32_t SaveToCard(const StByteFile& file) {
    if (!gSaveFileHooks.write) return kByteFileNoCard;
    // Saving a part of the data, or none, would wipe the player's progress.
    if (!file.buffer || file.incomplete) return ScMemCardGCN::kWriteFailed;
    return gSaveFileHooks.write(file.buffer.Bytes().first(file.size), gPort, gSlot);
}

}  // namespace

StByteFile Create_File(bool swap) {
    // If the heap has no room, the buffer has size 0: no value can be written, and SaveToCard
    // refuses the file.
    return {.reading = false, .swap = swap, .buffer = ScFileData::Allocate(kByteFileCapacity)};
}

StByteFile Load_File(std::string_view name, bool swap, bool fromCard) {
    ScFileData data;
    if (fromCard) {
        gErrorCode = gSaveFileHooks.read ? gSaveFileHooks.read(data, gPort, gSlot) : kByteFileNoCard;
    } else {
        data = FileLoad(name);
    }
    // Taken before the move, which leaves data with size 0.
    const std::size_t size = data.Size();
    return {.swap = swap, .buffer = std::move(data), .size = size};
}

void Close_File(StByteFile& file) {
    if (!file.reading) gErrorCode = SaveToCard(file);
    // The fresh file counts as a reading one, so closing it again saves nothing.
    file = {};
}

std::size_t Read_Byte(StByteFile& file, std::span<std::uint8_t> values) { return Read(file, values); }
std::size_t Read_Word(StByteFile& file, std::span<std::uint16_t> values) { return Read(file, values); }
std::size_t Read_Long(StByteFile& file, std::span<std::uint32_t> values) { return Read(file, values); }
std::size_t Write_Byte(StByteFile& file, std::span<const std::uint8_t> values) { return Write(file, values); }
std::size_t Write_Word(StByteFile& file, std::span<const std::uint16_t> values) { return Write(file, values); }
std::size_t Write_Long(StByteFile& file, std::span<const std::uint32_t> values) { return Write(file, values); }

bool Read_Text(StByteFile& file, ScFixedString& text, char end) {
    while (!At_Eof(file)) {
        const auto character = static_cast<char>(file.buffer.Bytes()[file.position++]);
        if (character == end) return true;
        text.append({&character, 1});
    }
    return false;
}

void Write_Text(StByteFile& file, std::string_view text) {
    Write_Byte(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void Set_Port_And_Slot(std::uint32_t port, std::uint32_t slot) {
    gPort = port;
    gSlot = slot;
}

std::int32_t GetLastErrorCode() { return gErrorCode; }
