// Byte files, through which scripts save and load values. They are read from the game's data or from the memory
// card; whatever is written becomes the card's one save file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/foundation/files/SfFile.h"

class ScFixedString;

constexpr std::size_t kByteFileCapacity = 100 * 1024;

// The shell's memory card. Both return the card's result code, which is negative on failure.
struct StSaveFileHooks {
    std::int32_t (*read)(ScFileData& data, std::uint32_t port, std::uint32_t slot) = nullptr;
    std::int32_t (*write)(std::span<const std::uint8_t> data, std::uint32_t port, std::uint32_t slot) = nullptr;
};

inline StSaveFileHooks gSaveFileHooks;

// The result while the hooks are not set: the card library's code for an empty slot.
constexpr std::int32_t kByteFileNoCard = -3;

struct StByteFile {
    bool reading = true;
    bool swap = false;        // least significant byte first
    bool incomplete = false;  // something could not be written
    ScFileData buffer;
    std::size_t position = 0;
    std::size_t size = 0;  // loaded, or written so far
};

StByteFile Create_File(bool swap);

// A file that does not load reads as an empty one. The card's save file needs no name.
StByteFile Load_File(std::string_view name, bool swap, bool fromCard);

// A created file is saved to the card only by this call, and only if it is complete.
void Close_File(StByteFile& file);

// Each returns how many values it moved. Only whole values are moved; the rest of `values` is left alone.
std::size_t Read_Byte(StByteFile& file, std::span<std::uint8_t> values);
std::size_t Read_Word(StByteFile& file, std::span<std::uint16_t> values);
std::size_t Read_Long(StByteFile& file, std::span<std::uint32_t> values);
std::size_t Write_Byte(StByteFile& file, std::span<const std::uint8_t> values);
std::size_t Write_Word(StByteFile& file, std::span<const std::uint16_t> values);
std::size_t Write_Long(StByteFile& file, std::span<const std::uint32_t> values);

// Appends the characters before the next `end`, as many as fit, and moves past it. False if the file ends first.
bool Read_Text(StByteFile& file, ScFixedString& text, char end);
void Write_Text(StByteFile& file, std::string_view text);  // without a terminator

inline bool At_Eof(const StByteFile& file) { return file.position >= file.size; }

// The card that byte files use, and the result of its last read or write.
void Set_Port_And_Slot(std::uint32_t port, std::uint32_t slot);
std::int32_t GetLastErrorCode();
