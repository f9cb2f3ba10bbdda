// Files kept whole in memory, counted by their exact name. The open archives read from these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

constexpr std::size_t kNumRamFiles = 50;
constexpr std::size_t kMaxRamFileName = 63;

struct StRamFile;

enum class SeSeekOrigin { kStart, kCurrent, kBackFromEnd };

// False if the file does not load, its name is too long or the table is full.
bool SrRamFilePreLoad(std::string_view name);
void SrRamFileRelease(std::string_view name);
void SrRamFileReleaseAll();

// Null unless the file is preloaded. All who open one file share its position.
StRamFile* SrRamFile_fopen(std::string_view name);
void SrRamFile_fclose(StRamFile& file);
std::size_t SrRamFileSize(const StRamFile& file);

// A position outside the file becomes its end, and gives false.
bool SrRamFile_fseek(StRamFile& file, std::int64_t offset, SeSeekOrigin origin);

// Returns the number of bytes read, which falls short at the end of the file.
std::size_t SrRamFile_fread(StRamFile& file, std::span<std::uint8_t> dest);
