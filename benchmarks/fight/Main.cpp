// How long the sample's frames take while four computer fighters fight it out, with nothing drawn and drawn offscreen;
// how soon the first picture shows, and how much memory the process holds. The game is left alone at the title, so it
// starts its demonstration fights, as a person would see them. A process is switched on only once, so each display is
// measured in a child process of its own.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "engine/script/SfOSISystem.h"
#include "game/shell/GfAppMain.h"
#include "game/shell/GfStartup.h"
#include "platform/Console.h"
#include "platform/graphics/Statistics.h"
#include "platform/system/Device.h"
#include "platform/system/Video.h"
#include "tests/support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kFramesPerSecond = 60;
constexpr std::int32_t kAttractState = 6;  // game.ember's state of a demonstration fight

struct Run {
    platform::Display display;
    const char* name;
    int fightSeconds;  // of game time, through as many fights as it takes
};

// A frame without a picture takes a fraction of a millisecond, so a rare slow one is worth the long search.
constexpr Run kRuns[] = {{platform::Display::kNone, "no video", 600}, {platform::Display::kOffscreen, "headless", 60}};

// Notes the moment that the television first shows a picture.
class FirstPicture final : public platform::Device {
public:
    void OnRetrace() override {
        if (!mShown && !platform::ShownVideo().black) mShown = Clock::now();
    }

    std::optional<Clock::time_point> mShown;
};

std::int32_t SampleState() {
    return ScOSISystem::Get().GetGlobalVariable(ScOSISystem::GetToken("gState"))->AsInteger();
}

std::filesystem::path SampleDisc() { return std::filesystem::read_symlink("/proc/self/exe").replace_filename("disc"); }

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // ru_maxrss is in KiB
}

// The frame times of the fights. A frame in which the screen changed loads what the next one shows. A frame that
// compiles a shader or decodes a texture or a display list for the first time is steady, but counted apart.
struct FightFrames {
    std::vector<double> steady;  // ms
    double longestLoad = 0;      // ms
    double longestFirstUse = 0;  // ms
    int firstUses = 0;
    double seconds = 0;  // of real time, loads included
    int count = 0;
};

double Percentile(std::vector<double> frames, double fraction) {
    if (frames.empty()) return 0;
    const auto at = frames.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(frames.size() - 1));
    std::nth_element(frames.begin(), at, frames.end());
    return *at;
}

// Runs until that many seconds of fighting have passed.
FightFrames WatchFights(int fightSeconds) {
    FightFrames fights;
    std::int32_t state = SampleState();
    while (fights.count < fightSeconds * kFramesPerSecond) {
        const platform::GraphicsStatistics before = platform::gGraphicsStatistics;
        const Clock::time_point begun = Clock::now();
        GrRunFrame();
        const double took = Milliseconds(Clock::now() - begun).count();
        const std::int32_t previous = std::exchange(state, SampleState());
        if (state != kAttractState) continue;
        ++fights.count;
        fights.seconds += took / 1000;
        if (previous != state) {
            fights.longestLoad = std::max(fights.longestLoad, took);
            continue;
        }
        fights.steady.push_back(took);
        if (platform::gGraphicsStatistics != before) {
            ++fights.firstUses;
            fights.longestFirstUse = std::max(fights.longestFirstUse, took);
        }
    }
    return fights;
}

void Measure(const Run& run) {
    const Clock::time_point start = Clock::now();
    const TempFolder cards;
    static FirstPicture firstPicture;
    platform::PowerOn({.disc = SampleDisc(), .cards = cards.Path(), .display = run.display});
    platform::Attach(firstPicture);
    // Skips the movie, which plays while the first frame waits.
    platform::ScheduleEvent(5, "pad 1 press A");
    platform::ScheduleEvent(7, "pad 1 release A");
    GrStartUp();
    GrBeginGame();
    GrRunFrame();
    const double firstFrame = Milliseconds(Clock::now() - start).count();
    const double firstPictureAt = firstPicture.mShown ? Milliseconds(*firstPicture.mShown - start).count() : -1;

    const FightFrames fights = WatchFights(run.fightSeconds);
    const double longestSteady = fights.steady.empty() ? 0 : *std::ranges::max_element(fights.steady);
    std::printf("%s: first picture %.0f ms after power-on, first frame (the movie until skipped) done %.0f ms\n",
                run.name, firstPictureAt, firstFrame);
    std::printf("%s: %d fight frames, %.0f a second\n", run.name, fights.count, fights.count / fights.seconds);
    std::printf("%s: frame median %.3f ms, 99th percentile %.3f ms, longest %.3f ms, longest load %.3f ms\n", run.name,
                Percentile(fights.steady, 0.5), Percentile(fights.steady, 0.99), longestSteady, fights.longestLoad);
    std::printf("%s: %d frames first used a shader, texture or display list, the longest %.3f ms\n", run.name,
                fights.firstUses, fights.longestFirstUse);
    std::printf("%s: peak resident %.1f MiB\n", run.name, PeakResidentMiB());
    std::fflush(nullptr);
}

}  // namespace

int main() {
    int status = EXIT_SUCCESS;
    for (const Run& run : kRuns) {
        const pid_t child = fork();
        if (child == 0) {
            Measure(run);
            std::_Exit(EXIT_SUCCESS);
        }
        int childStatus = 0;
        waitpid(child, &childStatus, 0);
        if (!WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != EXIT_SUCCESS) status = EXIT_FAILURE;
    }
    return status;
}
