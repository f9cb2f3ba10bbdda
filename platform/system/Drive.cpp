/*
 * Stands in for the disc drive by reading files of the host. A path becomes an entry number, the
 * number a DVDFileInfo, and a read through that is merely queued. The queue is worked off at a
 * retrace, and only while the drive is ready, so callers poll DVDGetDriveStatus until it is no
 * longer busy. Disc events change the condition, which holds the queue back but does not empty it.
 */
#include "platform/system/Drive.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>

#include "platform/Console.h"
#include "platform/DVD.h"
#include "platform/OS.h"
#include "platform/system/Device.h"
#include "platform/system/Disc.h"

namespace platform {
namespace {

// Holds its own copy of the path and the length, so closing the file does not disturb a queued
// read. The buffer is the caller's and must last until the read has ended.
struct Read {
    std::string hostPath{};
    std::uint32_t fileLength = 0;
    std::uint32_t offset = 0;
    std::span<char> buffer{};
};

void Perform(const Read& read) {
    // The smaller of the two keeps an offset past the end from wrapping: offset 120 in a file of
    // 100 bytes leaves 0.
    const std::size_t bytesLeft = read.fileLength - std::min(read.offset, read.fileLength);
    const std::size_t length = std::min(read.buffer.size(), bytesLeft);
    std::ifstream file(read.hostPath, std::ios::binary);
    if (!file.seekg(read.offset).read(read.buffer.data(), static_cast<std::streamsize>(length))) {
        const char* reason = file.eof() ? "it has become shorter" : std::strerror(errno);
        Fail(ExitStatus::kFailure, "%s: cannot be read: %s", read.hostPath.c_str(), reason);
    }
    // A read across the end is padded: 32 bytes from offset 96 of a file of 100 give 4 bytes of
    // data and 28 zeros.
    std::ranges::fill(read.buffer.subspan(length), 0);
}

DVDStatus ConditionAfter(DiscEvent event) {
    switch (event) {
    case DiscEvent::kOpen: return DVDStatus::kCoverOpen;
    case DiscEvent::kClose: return DVDStatus::kIdle;
    case DiscEvent::kRemove: return DVDStatus::kNoDisc;
    case DiscEvent::kUnreadable: return DVDStatus::kRetry;
    case DiscEvent::kFatal: break;
    }
    return DVDStatus::kFatalError;
}

// A read ends at the next retrace at which nothing is wrong. Closing the lid puts everything right but a fatal error.
class Drive final : public Device {
public:
    bool IsReady() const { return mCondition == DVDStatus::kIdle; }
    // Trouble with the disc hides the pending reads: the status is busy only while the drive is
    // ready.
    DVDStatus Status() const { return IsReady() && !mReads.empty() ? DVDStatus::kBusy : mCondition; }

    void Start(Read read) { mReads.push_back(std::move(read)); }
    void ForgetReads() { mReads.clear(); }

    void OnRetrace() override {
        // The reads stay queued, and are done at the first retrace after the drive is ready again.
        // An event of the same retrace comes after this call, so a lid opened then does not stop
        // that retrace's reads.
        if (!IsReady()) return;
        std::ranges::for_each(mReads, Perform);
        ForgetReads();
    }

    void OnEvent(const Event& event) override {
        const auto* disc = std::get_if<DiscEvent>(&event);
        if (disc && mCondition != DVDStatus::kFatalError) mCondition = ConditionAfter(*disc);
    }

private:
    DVDStatus mCondition = DVDStatus::kIdle;
    std::vector<Read> mReads;
};

Drive sDrive;
// Entries are only ever appended, so a number once given out stays valid, and the same file gets
// the same number again.
std::vector<std::string> sEntries;  // the host's paths of the files asked for so far, by entry number

}  // namespace

void AttachDrive() { Attach(sDrive); }

}  // namespace platform

using platform::sDrive;
using platform::sEntries;

void DVDInit() { sDrive.ForgetReads(); }

std::int32_t DVDConvertPathToEntrynum(const char* path) {
    const std::optional<std::string> hostPath = platform::FindDiscFile(path);
    if (!hostPath) return kDVDNoEntry;
    auto entry = std::ranges::find(sEntries, *hostPath);
    if (entry == sEntries.end()) entry = sEntries.insert(entry, *hostPath);
    return static_cast<std::int32_t>(entry - sEntries.begin());
}

bool DVDOpen(const char* path, DVDFileInfo& file) {
    // Callers round a length up to whole blocks, which must not wrap.
    constexpr std::uintmax_t kLongestFile = INT32_MAX;

    const std::int32_t entry = DVDConvertPathToEntrynum(path);
    if (entry == kDVDNoEntry) return false;
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(sEntries[entry], error);
    if (error || length > kLongestFile) return false;
    file = {.entry = entry, .length = static_cast<std::uint32_t>(length)};
    return true;
}

void DVDClose(DVDFileInfo& file) { file = {}; }

void DVDReadAsyncPrio(const DVDFileInfo& file, void* buffer, std::uint32_t length, std::uint32_t offset, std::int32_t) {
    if (file.entry == kDVDNoEntry) OSPanic("Disc read from a file that is not open");
    sDrive.Start({.hostPath = sEntries[file.entry],
                  .fileLength = file.length,
                  .offset = offset,
                  .buffer = {static_cast<char*>(buffer), length}});
}

DVDStatus DVDGetDriveStatus() {
    // A caller that polls in a loop must let the clock move on, or the retrace that ends its read
    // would never come.
    if (sDrive.Status() != DVDStatus::kIdle) OSYieldThread();
    return sDrive.Status();
}

bool DVDCheckDisk() { return sDrive.IsReady(); }
