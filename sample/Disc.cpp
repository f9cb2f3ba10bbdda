/*
 * Gathers the files of a disc in memory, some in archives and some loose, and writes them out in
 * one go. Nothing touches the folder before Write, which replaces its data folder as a whole.
 */
#include "sample/Disc.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace sample {
namespace {

void WriteFile(const std::filesystem::path& path, const tools::Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Flushing pushes out the buffered bytes, so a failed open, write or flush shows up in this
    // one test.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void Disc::Add(const std::string& archive, const tools::NamedFile& file, tools::Packing packing) {
    // Only the last part of the name is kept: "Models/a/b.x" goes in as "b.x".
    mArchives[archive].Add(std::filesystem::path(file.name).filename().string(), file.bytes, packing);
}

void Disc::Add(const std::string& archive, const tools::NamedFiles& files, tools::Packing packing) {
    for (const tools::NamedFile& file : files) Add(archive, file, packing);
}

void Disc::AddLoose(const std::string& path, tools::Bytes bytes) { mLooseFiles.push_back({path, std::move(bytes)}); }

void Disc::Write(const std::string& folder) const {
    const std::filesystem::path data = std::filesystem::path(folder) / "Data/GC";
    std::filesystem::remove_all(data);
    for (const auto& [path, archive] : mArchives) WriteFile(data / path, archive.Build());
    for (const auto& [path, bytes] : mLooseFiles) WriteFile(data / path, bytes);
}

}  // namespace sample
