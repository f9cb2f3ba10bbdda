/*
 * Collects the start-up archive's files in a map and builds the whole archive afresh from it each
 * time the disc is mastered; PowerOn does so before it starts the console and opens the archive.
 */
#include "tests/support/TestDisc.h"

#include "engine/foundation/files/SfArchiveSlots.h"
#include "engine/foundation/files/SfPath.h"
#include "tools/archive/UfsWriter.h"

TestDisc& TestDisc::Add(std::string_view name, std::span<const std::uint8_t> bytes) {
    mFiles[std::string(SrArchiveEntryName(name))].assign(bytes.begin(), bytes.end());
    // With this disc in the console, the archive is released before its file is rewritten and
    // opened again afterwards, so that the game reads the new contents.
    if (platform::GetOptions().disc == mFolder.Path()) {
        ScArchiveSlots::Release(kStartUpArchive);
        Master();
        ScArchiveSlots::Open(kStartUpArchive);
    }
    return *this;
}

TestDisc& TestDisc::Add(std::string_view name, std::string_view text) {
    return Add(name, tools::Bytes(text.begin(), text.end()));
}

TestDisc& TestDisc::Add(const tools::NamedFiles& files) {
    for (const auto& [name, bytes] : files) Add(name, bytes);
    return *this;
}

TestDisc& TestDisc::AddLoose(std::string_view path, std::span<const std::uint8_t> bytes) {
    mFolder.Write(SrGetAbsolutePath(path).value().c_str(), bytes);
    return *this;
}

void TestDisc::PowerOn(platform::Options options) {
    // Whatever disc the caller's options name is replaced by this one.
    options.disc = Master();
    platform::PowerOn(options);
    ScArchiveSlots::Open(kStartUpArchive);
}

std::string TestDisc::Master() {
    tools::UfsWriter archive;
    for (const auto& [name, bytes] : mFiles) archive.Add(name, bytes);
    AddLoose(kStartUpArchive, archive.Build());
    return mFolder.Path();
}
