#pragma once

#include <map>
#include <string>

#include "platform/Console.h"
#include "tests/support/TempFolder.h"
#include "tools/NamedFile.h"

// A game disc of the test's own, and a headless console to put it in:
//
//     TestDisc disc;
//     disc.Add("hero.mdl", model).Add("hero.tng", materials).PowerOn();
//     ... FileLoad("/Models/hero.mdl") ...
class TestDisc {
public:
    static constexpr std::string_view kStartUpArchive = "/UFSFILES/STARTUP.UFS";

    // Puts a file in the start-up archive, under its base name and in place of any of that name. With the console
    // on, the game sees the change at once.
    TestDisc& Add(std::string_view name, std::span<const std::uint8_t> bytes);
    TestDisc& Add(std::string_view name, std::string_view text);
    TestDisc& Add(const tools::NamedFiles& files);

    // Puts a file on the disc itself, below Data/GC/: another archive, a music stream, the movie.
    TestDisc& AddLoose(std::string_view path, std::span<const std::uint8_t> bytes);

    // Powers the console on with this disc and preloads the start-up archive, which takes one retrace.
    void PowerOn(platform::Options options = {});

    // Writes the disc out and returns its folder, for a test that starts the game itself.
    std::string Master();

private:
    TempFolder mFolder;
    std::map<std::string, tools::Bytes> mFiles;
};
