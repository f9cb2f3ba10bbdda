// Writes the sample disc.   usage: make_sample_disc SCRIPTS FOLDER

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "sample/Disc.h"
#include "sample/audio/Audio.h"
#include "sample/fight/Fight.h"
#include "sample/front/Front.h"
#include "sample/screens/Screens.h"
#include "tools/script/ScriptCompiler.h"

namespace sample {
namespace {

// The reader supplies the source of game.ember, and the compiled image goes in packed, as
// game.osi.
void AddMainScript(Disc& disc, const tools::ScriptReader& scripts) {
    const tools::NamedFile image{"game.osi", tools::CompileScriptFile("game.ember", scripts)};
    disc.Add(kStartUpArchive, image, tools::Packing::kLzss);
}

// The two tables go in the archive that the game loads unasked, so they do not depend on what the
// scripts preload.
void AddFight(Disc& disc) {
    disc.Add(kStartUpArchive, ObjectTable());
    disc.Add(kStartUpArchive, FuzzySetTable());
    disc.Add(kFightArchive, FighterFiles(), tools::Packing::kRnc1);
    disc.Add(kFightArchive, OpponentFiles());
    disc.Add(kFightArchive, ArenaFiles());
    disc.Add(kFightArchive, PoolFiles());
    disc.Add(kFightArchive, OpeningFiles());
    disc.Add(kFightArchive, FireballTexture());
    disc.Add(kFightArchive, EffectFiles());
}

void AddScreens(Disc& disc) {
    disc.Add(kScreensArchive, FontFiles(), tools::Packing::kRnc2);
    disc.Add(kScreensArchive, SwatchFiles());
}

// A line for each part of the disc.
Disc MakeDisc(const tools::ScriptReader& scripts) {
    // Steps may share an archive: an Add with a path already in use joins the archive begun there,
    // as AddFight does with the one AddMainScript starts.
    Disc disc;
    AddMainScript(disc, scripts);
    AddFight(disc);
    AddScreens(disc);
    AddSoundEffects(disc);
    AddTunes(disc);
    AddIntroMovie(disc);
    AddLoadingPicture(disc);
    AddCardIcon(disc);
    AddStandInTexture(disc);
    return disc;
}

}  // namespace
}  // namespace sample

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: make_sample_disc SCRIPTS FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        // Write empties the data folder, and it runs only once MakeDisc has returned. A script
        // that fails to compile with an exception therefore ends the run before Write has removed
        // anything.
        sample::MakeDisc(tools::ScriptFolderReader(argv[1])).Write(argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_sample_disc: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
