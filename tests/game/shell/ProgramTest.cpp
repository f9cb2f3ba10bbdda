/*
 * Runs the whole program with given switches and judges it by its exit status, its report and the
 * files it writes. Input comes from event files whose lines give a time, a device and an action.
 * The runs cover the sample disc, bad switches and discs, a reset during a disc error, and whether
 * two equal runs agree.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/game/support/Program.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestDisc.h"

namespace {

using testing::HasSubstr;

TEST(Program, RunsTheSampleDiscHeadless) {
    const ProgramResult result = RunProgram({"--headless", "--frames", "360"});
    EXPECT_EQ(result.status, 0) << result.report;
    EXPECT_THAT(result.report, testing::Not(HasSubstr("OSI Error")));
}

TEST(Program, BadInputGivesOneLineAndItsStatus) {
    const TempFolder folder;
    // Gives the disc folder a file, so that it is the missing STARTUP.UFS that gets reported and
    // not a missing folder.
    folder.Write("blank/Data/GC/other", "");
    TestDisc noScript, badScript;
    badScript.Add("game.osi", "damaged");
    const struct {
        std::vector<std::string> switches;
        int status;
        const char* mention;
    } cases[] = {
        {{"--no-video", "--turbo"}, 2, "--turbo"},
        {{"--no-video", "--events", folder.Write("bad.txt", "1 pad 1 press A\n\n9 pad 1 press Q\n")}, 2, "bad.txt:3"},
        {{"--no-video", "--disc", folder.Path() / "nowhere"}, 1, "nowhere"},
        {{"--no-video", "--disc", folder.Path() / "blank"}, 1, "STARTUP.UFS"},
        {{"--no-video", "--disc", noScript.Master()}, 1, "game.osi"},
        {{"--no-video", "--disc", badScript.Master()}, 1, "game.osi"},
    };
    for (const auto& [switches, status, mention] : cases) {
        const ProgramResult result = RunProgram(switches);
        EXPECT_EQ(result.status, status) << mention;
        EXPECT_THAT(result.report, HasSubstr(mention));
        EXPECT_EQ(std::ranges::count(result.report, '\n'), 1) << result.report;
    }
}

TEST(Program, ResetReachesThroughADiscErrorScreen) {
    const TempFolder folder;
    // The disc is not closed again, so the error screen is still up when reset is pressed and
    // released.
    const auto events = folder.Write("events", "10 disc open\n20 reset press\n30 reset release\n");
    const ProgramResult result = RunProgram({"--no-video", "--frames", "100", "--events", events});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.report, HasSubstr("OS_RESET_HOTRESET\n"));
}

}  // namespace

namespace {

TEST(Program, TwoHeadlessRunsGiveTheSameReportPictureAndSound) {
    const TempFolder folder;
    const auto events = folder.Write("events",
                                     "5 pad 1 press A\n7 pad 1 release A\n60 pad 1 press START\n"
                                     "62 pad 1 release START\n90 pad 1 press RIGHT\n92 pad 1 release RIGHT\n");
    std::vector<std::vector<std::uint8_t>> outputs;
    for (const char* run : {"first", "second"}) {
        const auto picture = folder.Path() / (std::string(run) + ".png");
        const auto sound = folder.Path() / (std::string(run) + ".wav");
        const ProgramResult result = RunProgram(
            {"--headless", "--frames", "150", "--events", events, "--screenshot", picture, "--audio-out", sound});
        EXPECT_EQ(result.status, 0) << result.report;
        outputs.emplace_back(result.report.begin(), result.report.end());
        outputs.push_back(ReadHostFile(picture));
        outputs.push_back(ReadHostFile(sound));
    }
    // Two empty pictures would compare equal, so the first run's is checked for content.
    EXPECT_FALSE(outputs[1].empty());
    EXPECT_GT(outputs[2].size(), 44u) << "no sound beyond the header";
    // A run adds its report, picture and sound in that order, so i + 3 is the same output of the
    // second run.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(outputs[i] == outputs[i + 3]) << "output " << i << " differs";
}

}  // namespace
