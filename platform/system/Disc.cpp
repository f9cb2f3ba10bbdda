#include "platform/system/Disc.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>

#include "platform/Console.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDataFolder = "Data/GC";

std::string sRoot;  // canonical; empty for a blank disc

// Only names that the folder lists can match, which "." and ".." never are. Of names that differ in case alone the
// exact one wins, else the first in byte order, so the choice does not depend on the host's file system.
std::optional<fs::path> FindInFolder(const fs::path& folder, const fs::path& name) {
    std::optional<fs::path> best;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
        const fs::path candidate = entry->path().filename();
        if (candidate == name) return entry->path();
        if (strcasecmp(candidate.c_str(), name.c_str()) == 0 && (!best || entry->path() < *best)) best = entry->path();
    }
    return best;
}

bool IsOnDisc(const fs::path& canonical) {
    const fs::path root = sRoot;
    return std::ranges::mismatch(root, canonical).in1 == root.end();
}

std::optional<fs::path> Find(std::string_view path, fs::file_type type) {
    if (sRoot.empty()) return std::nullopt;
    std::optional<fs::path> found = sRoot;
    for (const fs::path& name : fs::path(path).relative_path()) {
        found = FindInFolder(*found, name);
        if (!found) return std::nullopt;
    }

    // A symbolic link on the way may have led outside.
    std::error_code error;
    const fs::path canonical = fs::canonical(*found, error);
    if (error || !IsOnDisc(canonical) || fs::status(canonical, error).type() != type) return std::nullopt;
    return canonical;
}

}  // namespace

void InsertDisc(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code error;
    sRoot = fs::canonical(folder, error);
    if (error) Fail(ExitStatus::kFailure, "%s: no disc here: %s", folder.c_str(), error.message().c_str());
    if (!Find(kDataFolder, fs::file_type::directory)) {
        Fail(ExitStatus::kFailure, "%s: not a disc: it has no folder %s", folder.c_str(), kDataFolder);
    }
}

std::optional<std::string> FindDiscFile(std::string_view path) { return Find(path, fs::file_type::regular); }

}  // namespace platform
