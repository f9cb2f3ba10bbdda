// The two memory-card slots. A channel is 0 (slot A) or 1 (slot B); any other holds no card.
//
// A file is written as a draft, which takes the place of the file of that name only when it is closed, and then in one
// step. Whatever fails, and whenever the power goes, the card holds the old file or the new one, whole.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Scripts see these values. The cards here are always formatted and never busy, so the first two errors, kBroken and
// kEncoding come only from platform::FailCardCall.
enum class CARDResult : std::int32_t {
    kReady = 0,
    kBusy = -1,
    kWrongDevice = -2,
    kNoCard = -3,  // or it is not mounted
    kNoFile = -4,
    kIOError = -5,
    kBroken = -6,
    kNoFreeEntry = -8,
    kNoSpace = -9,
    kPastEnd = -11,
    kBadName = -12,
    kEncoding = -13,
    kCanceled = -14,
};

inline constexpr std::uint32_t kCARDChannels = 2;
inline constexpr std::uint32_t kCARDSectorSize = 8192;
inline constexpr std::uint32_t kCARDSectors = 251;  // that files can use
inline constexpr std::uint32_t kCARDMaxFiles = 127;
inline constexpr std::uint32_t kCARDLongestName = 32;

struct CARDFileInfo {
    std::uint32_t channel = kCARDChannels;
    char name[kCARDLongestName + 1] = {};
};

// How a console's menu would show a file. We have no menu, so a card keeps this only until the power goes off.
struct CARDAppearance {
    std::uint32_t iconAddress = 0;
    std::uint32_t commentAddress = 0;
    std::uint8_t bannerFormat = 0;
    std::uint16_t iconFormat = 0;
    std::uint16_t iconSpeed = 0;
};

struct CARDStat {
    std::uint32_t length = 0;
    CARDAppearance appearance{};
};

using CARDCallback = void (*)(std::uint32_t channel, CARDResult result);

// Makes card A if it is missing and has not been pulled.
void CARDInit();

CARDResult CARDProbeEx(std::uint32_t channel, std::uint32_t* sectorSize = nullptr);

// All that follows needs a mounted card. Pulling the card unmounts it, and unmounting drops a draft.
CARDResult CARDMount(std::uint32_t channel);
void CARDUnmount(std::uint32_t channel);

CARDResult CARDCheck(std::uint32_t channel);
CARDResult CARDFreeBlocks(std::uint32_t channel, std::uint32_t& freeBytes, std::uint32_t& freeFiles);
CARDResult CARDFormat(std::uint32_t channel);

// A name has no slash and does not start with a dot.
CARDResult CARDOpen(std::uint32_t channel, std::string_view name, CARDFileInfo& file);
CARDResult CARDRead(const CARDFileInfo& file, std::span<std::uint8_t> buffer, std::uint32_t offset);

// Starts a draft of zeros; a card has one at a time. The room of the file that it is to replace counts as free.
CARDResult CARDCreate(std::uint32_t channel, std::string_view name, std::uint32_t size, CARDFileInfo& file);

// Writes to a draft. The callback follows as an interrupt if, and only if, the result is kReady.
CARDResult CARDWriteAsync(const CARDFileInfo& file, std::span<const std::uint8_t> data, std::uint32_t offset,
                          CARDCallback callback);

CARDResult CARDGetStatus(const CARDFileInfo& file, CARDStat& status);
CARDResult CARDSetStatus(const CARDFileInfo& file, const CARDStat& status);  // all but the length

// Puts a draft on the card: only kReady says that it is saved. If any call has failed since CARDCreate, the draft is
// dropped instead, and that error is the result.
CARDResult CARDClose(const CARDFileInfo& file);
