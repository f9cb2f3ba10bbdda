/*
 * Turns the paths that game code uses into disc paths under the data folder, and cuts a path down
 * to the bare name that archives know.
 */
#include "engine/foundation/files/SfPath.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kDataFolder = "Data/GC/";
constexpr std::string_view kRootMark = "Root";  // in a path from an artist's machine, where the game's data begins

}  // namespace

std::optional<ScPath> SrGetAbsolutePath(std::string_view path) {
    std::string_view prefix = kDataFolder;
    if (const std::size_t root = path.find(kRootMark); root != path.npos) {
        path.remove_prefix(root + kRootMark.size());
    } else if (path.find(kDataFolder) != path.npos) {
        // A path that already names the data folder gets no second prefix.
        prefix = {};
    } else if (path.starts_with('/') || path.starts_with('\\')) {
        path.remove_prefix(1);
    }
    // Checked before the copies, since nothing below bounds their writes to the buffer.
    if (prefix.size() + path.size() > kMaxPathLength) return std::nullopt;

    std::array<char, kMaxPathLength> text;
    char* end = std::ranges::copy(prefix, text.data()).out;
    end = std::ranges::replace_copy(path, end, '\\', '/').out;
    return ScPath(std::string_view(text.data(), end));
}

std::string_view SrArchiveEntryName(std::string_view path) {
    std::size_t separator = path.rfind('\\');
    // A forward slash counts only where there is no backslash: "a/b\c.bin;1" gives "c.bin".
    if (separator == path.npos) separator = path.rfind('/');
    if (separator != path.npos) path.remove_prefix(separator + 1);
    return path.substr(0, path.find(';'));
}
