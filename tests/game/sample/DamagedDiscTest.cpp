// The sample played from a disc with one of its files cut short or with bits flipped.

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "tests/game/sample/SampleTest.h"
#include "tests/support/Damage.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr std::size_t kCutCopies = 3;
constexpr std::size_t kFlippedCopies = 5;

// A damaged file may be refused, or make the console stop with a line of report: it may not crash or hang.
constexpr int kFindingStatus = 86;
constexpr int kNoFightStatus = 3;
constexpr unsigned kLongestRun = 120;  // seconds

class DamagedSampleDisc : public SampleTest, public testing::WithParamInterface<const char*> {
protected:
    // Plays the title, the selection and a fight in a process of its own, and gives how that process ended.
    int PlayInAChild(const std::filesystem::path& disc) {
        const pid_t child = fork();
        if (child == 0) {
#ifdef __SANITIZE_ADDRESS__
            __sanitizer_set_death_callback([] { std::_Exit(kFindingStatus); });
#endif
            alarm(kLongestRun);
            std::_Exit(Play(disc) ? EXIT_SUCCESS : kNoFightStatus);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

private:
    // Whether the fight began.
    bool Play(const std::filesystem::path& disc) {
        BootSample({}, disc);
        DoAfter(5, "pad 1 press A");
        RunFrames();
        Do("pad 1 release A");
        RunFrames(kFramesPerSecond);
        GetToTheFight();
        const bool fights = IsIn("kFightState");
        for (const char* button : {"A", "B", "X", "Y", "RIGHT", "A"}) Tap(1, button, kFramesPerSecond / 2);
        RunFrames(2 * kFramesPerSecond);
        TakeScriptErrors();
        return fights;
    }
};

TEST_P(DamagedSampleDisc, IsRefusedOrPlayedButNeverCrashes) {
    const std::filesystem::path damaged = std::filesystem::path("Data/GC") / GetParam();
    const std::vector<std::uint8_t> file = ReadHostFile(SampleDisc() / damaged);
    ASSERT_FALSE(file.empty());
    std::vector<tools::Bytes> copies = CutCopies(file, kCutCopies);
    std::ranges::move(FlippedCopies(file, kFlippedCopies), std::back_inserter(copies));

    const TempFolder folder;
    const std::filesystem::path disc = folder.Path() / "disc";
    std::filesystem::copy(SampleDisc(), disc, std::filesystem::copy_options::recursive);
    const int intact = PlayInAChild(disc);
    ASSERT_TRUE(WIFEXITED(intact) && WEXITSTATUS(intact) == EXIT_SUCCESS)
        << "the intact disc gives no fight: " << intact;
    for (std::size_t copy = 0; copy < copies.size(); ++copy) {
        folder.Write(disc / damaged, copies[copy]);
        const int status = PlayInAChild(disc);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != kFindingStatus)
            << "copy " << copy << ": " << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "sanitizer finding");
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedSampleDisc,
                         testing::Values("UFSFILES/STARTUP.UFS", "UFSFILES/SCREENS.UFS", "UFSFILES/FIGHT.UFS",
                                         "UFSFILES/SOUNDS.SFX", "Streams/title.adp", "Streams/fight.adp",
                                         "Movie/intro.thp"),
                         [](const auto& file) {
                             std::string name = std::filesystem::path(file.param).filename().string();
                             std::erase(name, '.');
                             return name;
                         });

}  // namespace
