/*
 * Does the host file work for a memory card. Listing, reading and removing act on the files
 * directly, while Replace writes a draft beside them and renames it over the target. Failures come
 * back as results, and Make and Replace also print the reason.
 */
#include "platform/card/CardFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/CARD.h"
#include "platform/OS.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// No card file can have this name. One that a crash leaves behind goes with the next save.
constexpr const char* kDraftName = ".draft";
constexpr mode_t kFileMode = 0666;  // less the user's umask

// Owns a file descriptor and closes it at the end of its scope. A copy would close the same number
// twice. The -1 of a failed open may be held too, and is not closed.
class Descriptor {
public:
    explicit Descriptor(int number) : mNumber(number) {}
    ~Descriptor() {
        if (IsOpen()) close(mNumber);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return mNumber >= 0; }
    int Number() const { return mNumber; }

private:
    int mNumber = -1;
};

bool WriteDraft(const Descriptor& folder, std::span<const std::uint8_t> contents) {
    // O_EXCL below refuses a file that exists, so a leftover has to go first. Usually there is
    // none, and the result does not matter.
    unlinkat(folder.Number(), kDraftName, 0);
    const Descriptor file(openat(folder.Number(), kDraftName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode));
    if (!file.IsOpen()) return false;
    while (!contents.empty()) {
        // A write may take only part: if 4096 of 10000 bytes go out, the next turn starts at the
        // remaining 5904. The macro repeats a write that a signal interrupted.
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.Number(), contents.data(), contents.size()));
        if (written <= 0) return false;
        contents = contents.subspan(static_cast<std::size_t>(written));
    }
    // The contents must reach the disk before Replace renames the draft, or a crash could leave
    // the final name on an incomplete file.
    return fsync(file.Number()) == 0;
}

}  // namespace

bool CardFolder::IsFileName(std::string_view name) {
    return !name.empty() && name.size() <= kCARDLongestName && !name.starts_with('.') && name.find('/') == name.npos &&
           name.find('\0') == name.npos;
}

bool CardFolder::Exists() const {
    std::error_code ignored;
    return fs::is_directory(mPath, ignored);
}

bool CardFolder::IsWritable() const {
    std::error_code ignored;
    return (fs::status(mPath, ignored).permissions() & fs::perms::owner_write) != fs::perms::none;
}

void CardFolder::Make() const {
    if (mPath.empty()) return;
    std::error_code error;
    fs::create_directories(mPath, error);
    if (error) OSReport("%s: no memory card can be kept here: %s\n", mPath.c_str(), error.message().c_str());
}

std::optional<CardFolder::Directory> CardFolder::List() const {
    Directory directory;
    std::error_code error;
    fs::directory_iterator entry(mPath, error);
    // One error gives up the whole listing, since a partial one would make the card look emptier
    // than it is.
    while (!error && entry != fs::directory_iterator()) {
        const std::string name = entry->path().filename();
        if (IsFileName(name) && fs::is_regular_file(entry->symlink_status(error))) {
            directory[name] = entry->file_size(error);
        }
        if (!error) entry.increment(error);
    }
    if (error) return std::nullopt;
    return directory;
}

bool CardFolder::Read(std::string_view name, std::span<std::uint8_t> buffer, std::uint32_t offset) const {
    std::ifstream file(mPath / name, std::ios::binary);
    // A read up to the exact end of the file is good; one byte more sets the fail bit and returns
    // false.
    return file.seekg(offset).read(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer)).good();
}

bool CardFolder::Remove(std::string_view name) const {
    std::error_code ignored;
    return IsWritable() && fs::remove(mPath / name, ignored);
}

bool CardFolder::Replace(std::string_view name, std::span<const std::uint8_t> contents) const {
    // If this fails, the number is -1 and WriteDraft fails in turn, which leads to the report
    // below. Closing the descriptor on return also releases the lock.
    const Descriptor folder(open(mPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Keeps a second copy of the program off the draft, on file systems that have locks.
    flock(folder.Number(), LOCK_EX);

    const std::string target(name);
    if (!WriteDraft(folder, contents) || renameat(folder.Number(), kDraftName, folder.Number(), target.c_str()) != 0) {
        const char* reason = std::strerror(errno);
        OSReport("%s: cannot be written: %s\n", (mPath / name).c_str(), reason);
        unlinkat(folder.Number(), kDraftName, 0);
        return false;
    }
    // The new file is in place whether or not the file system can sync a folder.
    fsync(folder.Number());
    return true;
}

}  // namespace platform
