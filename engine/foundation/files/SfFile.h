// Whole-file loading: from the preloaded archives, and from the disc only while that is allowed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

void FileRelease(void* data);

// The bytes of one file on the engine heap, given back when the owner goes. False if there is no file; a file that
// is merely empty is true.
class ScFileData {
public:
    constexpr ScFileData() = default;
    ScFileData(ScFileData&& other) noexcept
        : mData(std::exchange(other.mData, nullptr)), mSize(std::exchange(other.mSize, 0)) {}
    ScFileData& operator=(ScFileData other) noexcept {
        std::swap(mData, other.mData);
        std::swap(mSize, other.mSize);
        return *this;
    }
    ~ScFileData() { FileRelease(mData); }

    // The bytes are not initialised. False if the heap has no room.
    static ScFileData Allocate(std::size_t size);

    explicit operator bool() const { return mData != nullptr; }
    std::size_t Size() const { return mSize; }
    std::span<const std::uint8_t> Bytes() const { return {mData, mSize}; }
    std::span<std::uint8_t> WritableBytes() { return {mData, mSize}; }

    void Truncate(std::size_t size) {
        if (size < mSize) mSize = size;
    }

private:
    std::uint8_t* mData = nullptr;
    std::size_t mSize = 0;
};

// Archives are searched by base name, whatever the folder and letter case. A missing file is not reported.
[[nodiscard]] ScFileData FileLoad(std::string_view path);
bool FileExists(std::string_view path);

// Reads a file of the disc itself, waiting out drive errors. The path is taken as it stands.
[[nodiscard]] ScFileData SrLoadFromDisc(const char* discPath);

// On from the start: the disc's own files are looked at only while an archive is being preloaded.
void SearchUFSOnly(bool archivesOnly);

// The one line of report with which every decoder turns a file down; its owner then acts as if the file were missing.
void SrRefuseFile(std::string_view path, const char* reason = "it is cut short or damaged");
