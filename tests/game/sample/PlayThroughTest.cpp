// The sample played by the program itself, as a person would: from the movie to the tally, and again after a restart.

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/game/support/Program.h"
#include "tests/support/Picture.h"
#include "tests/support/Sound.h"
#include "tests/support/TempFolder.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// By retrace. Pad 1 skips the movie, leaves the title, makes its own fighter the computer's (person, nobody,
// computer), so that the fight ends by itself, and cuts the scene before the fight short.
constexpr const char* kSkipTheMovie = "10 pad 1 press A\n14 pad 1 release A\n";
constexpr const char* kOnToTheFight =
    "110 pad 1 press START\n114 pad 1 release START\n"
    "170 pad 1 press UP\n174 pad 1 release UP\n"
    "180 pad 1 press UP\n184 pad 1 release UP\n"
    "200 pad 1 press START\n204 pad 1 release START\n"
    "220 pad 1 press START\n224 pad 1 release START\n";
constexpr int kFramesToTheFight = 321;
constexpr int kFramesToTheTitle = 100;
constexpr int kFramesToTheResult = 60 * 60 * 2;  // the fight takes less than a minute and a half

struct Box {
    int left, top, right, bottom;
    int Area() const { return (right - left) * (bottom - top); }
};
constexpr Box kWholeScreen{0, 0, 640, 480};
constexpr Box kHeading{60, 60, 580, 108};
constexpr Box kWinsLine{160, 462, 480, 478};  // below the title's prompt
constexpr Box kRubyHealth{20, 12, 285, 28};   // the first fighter's, at the top left
constexpr Box kAquaHealth{355, 12, 620, 28};  // and the second's, at the top right

bool IsDark(Rgb pixel) { return std::max({pixel.red, pixel.green, pixel.blue}) < 24; }
bool IsPale(Rgb pixel) { return std::min({pixel.red, pixel.green, pixel.blue}) > 200; }
bool IsEmber(Rgb pixel) { return pixel.red > 180 && pixel.green > 120 && pixel.blue < 110; }
bool IsRuby(Rgb pixel) { return pixel.red > 150 && pixel.green < 80 && pixel.blue < 80; }
bool IsAqua(Rgb pixel) { return pixel.blue > 150 && pixel.red < 80; }

// A screenshot, as ffmpeg reads it.
class Screenshot {
public:
    Screenshot(const TempFolder& folder, const char* name) : mRgb(FfmpegPictures(name, folder.Read(name))) {}

    bool IsWhole() const { return std::ssize(mRgb) == kWholeScreen.Area() * 3; }

    // Right and bottom edges excluded.
    int Count(Box box, bool (*isWanted)(Rgb)) const {
        int count = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) count += isWanted(At(x, y));
        }
        return count;
    }

private:
    Rgb At(int x, int y) const {
        const auto at = static_cast<std::size_t>((y * kWholeScreen.right + x) * 3);
        return {mRgb[at], mRgb[at + 1], mRgb[at + 2]};
    }

    tools::Bytes mRgb;
};

// In the folder, whose cards it keeps.
void Play(const TempFolder& folder, const std::string& events, std::vector<std::string> switches) {
    switches.insert(switches.end(), {"--cards", folder.Path() / "cards", "--events", folder.Write("events", events)});
    const ProgramResult result = RunProgram(switches);
    EXPECT_EQ(result.status, 0) << result.report;
    EXPECT_THAT(result.report, Not(HasSubstr("OSI Error")));
}

std::string Screenshots(const TempFolder& folder) {
    const auto at = [&](const char* frame, const char* name) {
        return std::string(frame) + " screenshot " + (folder.Path() / name).string() + "\n";
    };
    return at("100", "title.png") + at("160", "select.png") + at("320", "fight.png");
}

bool IsFullScale(int sample) { return sample <= -32767 || sample >= 32767; }

TEST(PlayThrough, FromTheMovieToTheTallyAndBackAfterARestart) {
    const TempFolder folder;
    const std::string wayToTheFight = std::string(kSkipTheMovie) + kOnToTheFight;
    Play(folder, wayToTheFight + Screenshots(folder), {"--headless", "--frames", std::to_string(kFramesToTheFight)});
    const Screenshot title(folder, "title.png"), select(folder, "select.png"), fight(folder, "fight.png");
    ASSERT_TRUE(title.IsWhole() && select.IsWhole() && fight.IsWhole());
    EXPECT_LT(title.Count(kWholeScreen, IsDark), kWholeScreen.Area() / 10) << "the courtyard is lit";
    EXPECT_GT(title.Count(kHeading, IsEmber), kHeading.Area() / 10) << "the game's name";
    EXPECT_EQ(title.Count(kWinsLine, IsPale), 0) << "nobody has won yet";
    EXPECT_GT(select.Count(kHeading, IsEmber), kHeading.Area() / 40) << "its heading";
    EXPECT_GT(fight.Count(kRubyHealth, IsRuby), kRubyHealth.Area() / 3);
    EXPECT_GT(fight.Count(kAquaHealth, IsAqua), kAquaHealth.Area() / 3);

    // The same again, to the fight's end and the result, which saves the win.
    const auto wave = folder.Path() / "sound.wav";
    Play(folder, wayToTheFight, {"--no-video", "--frames", std::to_string(kFramesToTheResult), "--audio-out", wave});
    const tools::StereoSamples sound = FfmpegSound("sound.wav", ReadHostFile(wave));
    for (const tools::Samples& channel : {sound.left, sound.right}) {
        EXPECT_GT(Loudness(channel), 500) << "music and blows";
        EXPECT_EQ(std::ranges::count_if(channel, IsFullScale), 0) << "clipped";
    }

    const auto restarted = folder.Path() / "restarted.png";
    Play(folder, kSkipTheMovie,
         {"--headless", "--frames", std::to_string(kFramesToTheTitle), "--screenshot", restarted});
    EXPECT_GT(Screenshot(folder, "restarted.png").Count(kWinsLine, IsPale), 100) << "the title tells who has won";
}

}  // namespace
