// The console's disc drive. Paths go from the disc's root, with '/' between names, and match in any letter case.
#pragma once

#include <cstdint>

enum class DVDStatus : std::int32_t {
    kFatalError = -1,
    kIdle = 0,
    kBusy = 1,
    kWaiting = 2,
    kNoDisc = 4,
    kCoverOpen = 5,
    kWrongDisc = 6,
    kRetry = 11,  // the disc could not be read
};

inline constexpr std::int32_t kDVDNoEntry = -1;

struct DVDFileInfo {
    std::int32_t entry = kDVDNoEntry;
    std::uint32_t length = 0;  // bytes
};

// Forgets the reads that are under way.
void DVDInit();

// kDVDNoEntry if the disc has no such file. The directory is known whatever state the drive is in.
std::int32_t DVDConvertPathToEntrynum(const char* path);

bool DVDOpen(const char* path, DVDFileInfo& file);
void DVDClose(DVDFileInfo& file);

// Starts a read, which is complete once the drive reports kIdle; drive errors hold it up until they are put right.
// Bytes past the end of the file read as 0. Reads are served in the order given, whatever their priority.
void DVDReadAsyncPrio(const DVDFileInfo& file, void* buffer, std::uint32_t length, std::uint32_t offset,
                      std::int32_t priority);

// Unless the drive is idle this yields first, so a loop that polls it comes to an end.
DVDStatus DVDGetDriveStatus();

// Whether the game's disc is in the drive and can be read.
bool DVDCheckDisk();
