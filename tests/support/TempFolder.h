#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

// Empty if there is no such file.
std::vector<std::uint8_t> ReadHostFile(const std::filesystem::path& path);

// A folder of the test's own, removed with all that it holds when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }

    // Both make the folders on the way, and return the file's whole path.
    std::filesystem::path Write(const std::filesystem::path& name, std::span<const std::uint8_t> bytes) const;
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view text) const;

    // Empty if there is no such file.
    std::vector<std::uint8_t> Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path mPath;
};
