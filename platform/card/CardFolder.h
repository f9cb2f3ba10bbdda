#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// A memory card on the host: a folder, with a plain file for each card file. One that its owner may not write to is a
// read-only card. Every name given to it must pass IsFileName.
class CardFolder {
public:
    using Directory = std::map<std::string, std::uintmax_t, std::less<>>;  // lengths by name

    // An empty path is a card that does not exist and cannot be made.
    explicit CardFolder(std::filesystem::path path) : mPath(std::move(path)) {}

    // True of a name that a card can hold, and that cannot lead out of the folder.
    static bool IsFileName(std::string_view name);

    bool Exists() const;
    bool IsWritable() const;
    void Make() const;

    // Empty if the folder cannot be read. Links and folders are not card files.
    std::optional<Directory> List() const;

    bool Read(std::string_view name, std::span<std::uint8_t> buffer, std::uint32_t offset) const;
    bool Remove(std::string_view name) const;

    // The file holds either its old contents or all of the new ones, however this fails and even if the host crashes.
    bool Replace(std::string_view name, std::span<const std::uint8_t> contents) const;

private:
    std::filesystem::path mPath;
};

}  // namespace platform
