/*
 * Checks which archives are open after GcGame is told to preload or release a name. Each test puts
 * small archives on a test disc, powers it on, and then asks whether the file inside an archive
 * can be found, which works only while that archive is open. Some names stand for other archives
 * than the one they spell, so the tests look at the companions as well as at the name itself. In
 * every test the disc is filled before it is powered on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "engine/foundation/files/SfFile.h"
#include "engine/render/animation/SfBKDAnimation.h"
#include "game/shell/GfGame.h"
#include "tests/support/TestDisc.h"
#include "tools/animation/AnimationWriter.h"
#include "tools/archive/UfsWriter.h"

namespace {

class Archives : public testing::Test {
protected:
    // Each archive holds one file, named after it, that shows whether it is open.
    void PowerOnWith(const std::vector<std::string>& names) {
        // The inner file is empty because only its name is ever asked for: "A.UFS" holds "in
        // A.UFS".
        for (const std::string& name : names) mDisc.AddLoose(name, tools::UfsWriter().Add("in " + name, "").Build());
        mDisc.PowerOn();
    }
    static bool IsOpen(const std::string& name) { return FileExists("in " + name); }

    TestDisc mDisc;
};

// Two preloads of "/A.UFS" count 2 and the first release leaves 1. "A.UFS" without the slash is
// another name and changes nothing, so the archive is still open. The last release brings the
// count to 0 and closes it.
TEST_F(Archives, PreloadsAreCountedByExactName) {
    PowerOnWith({"A.UFS"});
    GcGame::UFSFilePreLoad("/A.UFS");
    GcGame::UFSFilePreLoad("/A.UFS");
    GcGame::UFSFileRelease("/A.UFS");
    GcGame::UFSFileRelease("A.UFS");
    EXPECT_TRUE(IsOpen("A.UFS"));
    GcGame::UFSFileRelease("/A.UFS");
    EXPECT_FALSE(IsOpen("A.UFS"));
}

// The last character of the name gives way to Z0 and Z1, and the archive that the name spells
// stays closed. The pair is counted like a single archive, so two preloads need two releases.
TEST_F(Archives, CharacterSelectIsAPair) {
    PowerOnWith({"CHRSEL.UFS", "CHRSEL.UFZ0", "CHRSEL.UFZ1"});
    GcGame::UFSFilePreLoad("CHRSEL.UFS");
    GcGame::UFSFilePreLoad("CHRSEL.UFS");
    GcGame::UFSFileRelease("CHRSEL.UFS");
    EXPECT_TRUE(IsOpen("CHRSEL.UFZ0") && IsOpen("CHRSEL.UFZ1"));
    EXPECT_FALSE(IsOpen("CHRSEL.UFS"));
    GcGame::UFSFileRelease("CHRSEL.UFS");
    EXPECT_FALSE(IsOpen("CHRSEL.UFZ0") || IsOpen("CHRSEL.UFZ1"));
}

// The preload opens the archive as spelled, but the release of the same name goes to
// QUESTTXT.UFZ1. That one was preloaded by its own name and closes, while QUESTTXT.UFS stays open
// until everything is released.
TEST_F(Archives, QuestTextIsAPairOnlyOnRelease) {
    PowerOnWith({"QUESTTXT.UFS", "QUESTTXT.UFZ0", "QUESTTXT.UFZ1"});
    GcGame::UFSFilePreLoad("QUESTTXT.UFS");
    EXPECT_FALSE(IsOpen("QUESTTXT.UFZ0"));
    GcGame::UFSFilePreLoad("QUESTTXT.UFZ1");
    GcGame::UFSFileRelease("QUESTTXT.UFS");
    EXPECT_FALSE(IsOpen("QUESTTXT.UFZ1"));
    EXPECT_TRUE(IsOpen("QUESTTXT.UFS"));
    GcGame::UFSFileReleaseAll();
    EXPECT_FALSE(IsOpen("QUESTTXT.UFS"));
}

TEST_F(Archives, AMoveArchiveVisitsItsCompanionsOnce) {
    mDisc.AddLoose("X.CMOV1", tools::Bytes{0});  // damaged, so that each visit is reported
    PowerOnWith({"X.MOV", "X.CMOV0"});
    testing::internal::CaptureStderr();
    GcGame::UFSFilePreLoad("X.MOV");
    GcGame::UFSFilePreLoad("X.MOV");
    // One message for two preloads: the second finds X.MOV open already and leaves the companions
    // alone. X.CMOV0, which is sound, was opened and closed again during the first.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "X.CMOV1 is refused: its directory is cut short\n");
    EXPECT_TRUE(IsOpen("X.MOV"));
    EXPECT_FALSE(IsOpen("X.CMOV0"));
}

TEST_F(Archives, MoveArchivesLeaveTheirAnimationsInTheCache) {
    const tools::Bytes file = tools::WriteAnimation({.frames = 30});
    mDisc.AddLoose("X.MOV", tools::UfsWriter().Add("walk.bkd", file).Add("note.txt", file).Build())
        .AddLoose("X.CMOV0", tools::UfsWriter().Add("jump.bkd", file).Build())
        .AddLoose("X.CMOV1", tools::UfsWriter().Add("roll.bkd", file).Build())
        .AddLoose("X.UFS", tools::UfsWriter().Add("idle.bkd", file).Build())
        .PowerOn();
    GcGame::UFSFilePreLoad("X.MOV");
    GcGame::UFSFilePreLoad("X.UFS");
    GcGame::UFSFileReleaseAll();

    // No archive is open any more, so an animation that still loads must come from the cache. The
    // note has the same bytes as the walk but another extension, and idle.bkd lies in an archive
    // that is no MOV; neither was cached.
    for (const char* name : {"walk.bkd", "jump.bkd", "roll.bkd"}) EXPECT_TRUE(ScBKDAnimation::Create(name)->IsLoaded());
    for (const char* name : {"note.txt", "idle.bkd"}) EXPECT_FALSE(ScBKDAnimation::Create(name)->IsLoaded());
}

// The mark is searched for in the whole name, but the end of the name is what gets replaced.
// "XCHRSEL.UFSA" loses its A and gains Z0 or Z1. "X.MOVIES" loses three characters, IES, and gains
// CMOV0 or CMOV1, which gives "X.MOVCMOV0".
TEST_F(Archives, AMarkAnywhereInANameMakesAPairInPlaceOfItsLastCharacters) {
    mDisc.AddLoose("X.MOVCMOV1", tools::Bytes{0});  // damaged, so that its visit is reported
    const std::vector<std::string> archives = {
        "XCHRSEL.UFSA", "XCHRSEL.UFSZ0", "XCHRSEL.UFSZ1", "CHRSEL.UFS.OLD",   "CHRSEL.UFS.OLZ0",  "CHRSEL.UFS.OLZ1",
        "chrsel.ufs",   "X.MOVIES",      "X.MOVCMOV0",    "QUESTTXT.UFS.OLD", "QUESTTXT.UFS.OLZ1"};
    PowerOnWith(archives);
    // The result keeps the order of `archives`, so the expected lists must be written in that
    // order too.
    const auto openArchives = [&] {
        std::vector<std::string> open;
        std::ranges::copy_if(archives, std::back_inserter(open), IsOpen);
        return open;
    };

    // A name, and what is open while it is preloaded. The marks go by letter case.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"XCHRSEL.UFSA", {"XCHRSEL.UFSZ0", "XCHRSEL.UFSZ1"}},
        {"CHRSEL.UFS.OLD", {"CHRSEL.UFS.OLZ0", "CHRSEL.UFS.OLZ1"}},
        {"chrsel.ufs", {"chrsel.ufs"}},
        {"X.MOVIES", {"X.MOVIES"}},  // with X.MOVCMOV0 and X.MOVCMOV1 opened and closed on the way
    };
    testing::internal::CaptureStderr();
    for (const auto& [name, open] : cases) {
        SCOPED_TRACE(name);
        GcGame::UFSFilePreLoad(name);
        EXPECT_EQ(openArchives(), open);
        GcGame::UFSFileRelease(name);
        EXPECT_EQ(openArchives(), std::vector<std::string>{});
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "X.MOVCMOV1 is refused: its directory is cut short\n");

    // As with the plain name, the release goes to the Z1 archive and the one that was preloaded
    // under this name stays open.
    GcGame::UFSFilePreLoad("QUESTTXT.UFS.OLD");
    GcGame::UFSFilePreLoad("QUESTTXT.UFS.OLZ1");
    GcGame::UFSFileRelease("QUESTTXT.UFS.OLD");
    EXPECT_EQ(openArchives(), std::vector<std::string>{"QUESTTXT.UFS.OLD"});
}

}  // namespace
