/*
 * Checks the console around the game: switches, the events file, power, reset, clock, interrupts,
 * video, language and disc drive. Time is simulated and moves only when the code waits, so the
 * tests can demand exact ticks and retraces. Events are either applied at once or scheduled for a
 * retrace, and take effect as later waits reach it. Whatever ends the process runs in a death
 * test, which matches its exit status and its error output: status 2 for bad switches or events, 1
 * for a panic, 0 for an ordinary switch-off.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Console.h"
#include "platform/DVD.h"
#include "platform/OS.h"
#include "platform/VI.h"
#include "platform/system/Clock.h"
#include "platform/system/Device.h"
#include "platform/system/Video.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using testing::ExitedWithCode;

// Puts a program name in front, since the parser receives its arguments in the form main() does.
Options Parse(std::vector<const char*> switches) {
    switches.insert(switches.begin(), "emberquillon");
    return ParseOptions(static_cast<int>(switches.size()), switches.data());
}

void WaitRetraces(int count) {
    for (int i = 0; i < count; ++i) VIWaitForRetrace();
}

TEST(Switches, GiveTheOptionsOrTheirDefaults) {
    setenv("XDG_DATA_HOME", "/data", true);
    const Options plain = Parse({});
    EXPECT_EQ(plain.display, Display::kWindow);
    EXPECT_EQ(plain.cards, "/data/emberquillon");
    EXPECT_TRUE(plain.disc.ends_with("/disc"));
    EXPECT_FALSE(plain.frames);

    const Options given = Parse({"--headless", "--frames", "600", "--disc", "there"});
    EXPECT_EQ(given.display, Display::kOffscreen);
    EXPECT_EQ(given.frames, 600u);
    EXPECT_EQ(given.disc, "there");
    // The later --headless does not bring the display back.
    EXPECT_EQ(Parse({"--no-video", "--headless"}).display, Display::kNone);
}

// The pattern is anchored at both ends and allows a single newline, so a second line of output
// would fail it.
TEST(Switches, ABadOneIsNamedInOneLine) {
    const std::vector<const char*> cases[] = {{"--fast"},         {"--frames"},      {"--frames", "many"},
                                              {"--frames", "-1"}, {"--frames", "0"}, {"--disc", ""}};
    for (const auto& switches : cases) {
        EXPECT_EXIT(Parse(switches), ExitedWithCode(2), "^[^\n]*" + std::string(switches[0]) + "[^\n]*\n$");
    }
}

// The text also mixes in what a parser may trip over: comments, an empty line, a leading tab, a
// CRLF ending, a space inside a path, and a last line with a trailing space and no newline. Ports
// and slots count from 1 or A in the file but from 0 in the event, so pad 4 becomes port 3 and
// card B slot 1.
TEST(EventsFile, EveryVerbIsUnderstood) {
    const TempFolder folder;
    const auto events = ReadEventsFile(folder.Write("events",
                                                    "# a comment\n\n"
                                                    "120 pad 2 press START  # another\n"
                                                    "\t130 pad 4 cstick -1 0.5\r\n"
                                                    "300 card B remove\n"
                                                    "400 disc unreadable\n"
                                                    "500 reset press\n"
                                                    "600 screenshot the fight.png "));
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[1].retrace, 130u);
    EXPECT_EQ(std::get<PadEvent>(events[0].event).button, PadEvent::Button::kStart);
    const auto& stick = std::get<PadEvent>(events[1].event);
    EXPECT_EQ(std::tuple(stick.port, stick.action, stick.x, stick.y),
              std::tuple(3, PadEvent::Action::kCStick, -1.0f, 0.5f));
    EXPECT_EQ(std::get<CardEvent>(events[2].event).slot, 1);
    EXPECT_FALSE(std::get<CardEvent>(events[2].event).inserted);
    EXPECT_EQ(std::get<DiscEvent>(events[3].event), DiscEvent::kUnreadable);
    EXPECT_TRUE(std::get<ResetEvent>(events[4].event).down);
    EXPECT_EQ(std::get<ScreenshotEvent>(events[5].event).path, "the fight.png");
}

// Each faulty line comes third, after a good line and an empty one, so the reported number also
// proves that empty lines are counted. "nothing" is what is found when a line ends too early. A
// stick value of nan needs its own case because every ordered comparison with it is false.
TEST(EventsFile, AFaultIsReportedWithItsLineAndWord) {
    const std::pair<std::string, std::string> cases[] = {
        {"soon disc open", "\"soon\""},     {"-1 disc open", "\"-1\""},
        {"5 dance", "\"dance\""},           {"5 pad 5 plug", "\"5\""},
        {"5 pad 1 press Q", "\"Q\""},       {"5 pad 1 stick 0", "nothing"},
        {"5 pad 1 stick 0 1.5", "\"1.5\""}, {"5 pad 1 stick nan 0", "\"nan\""},
        {"5 card C insert", "\"C\""},       {"5 reset press twice", "\"twice\""},
        {"5 screenshot", "nothing"}};
    const TempFolder folder;
    for (const auto& [line, found] : cases) {
        const std::string path = folder.Write("events", "1 disc open\n\n" + line);
        EXPECT_EXIT(PowerOn({.events = path}), ExitedWithCode(2), "events:3: expected .*; found " + found) << line;
    }
    EXPECT_EXIT(PowerOn({.events = folder.Path() / "none"}), ExitedWithCode(2), "none: No such file");
    // A folder exists and may even open, so this failure can come as late as the first read.
    EXPECT_EXIT(PowerOn({.events = folder.Path()}), ExitedWithCode(2), "Is a directory");
}

// Claims to need power until retrace savedAt, and prints the retrace at which it is switched off
// for the death test to match.
struct SavingDevice final : Device {
    bool NeedsPower() const override { return RetraceCount() < savedAt; }
    void OnSwitchOff() override { OSReport("closed at %u", RetraceCount()); }

    std::uint32_t savedAt = 0;
};

void RunTenFrames(std::uint32_t savedAt) {
    SavingDevice device;
    device.savedAt = savedAt;
    PowerOn({.frames = 10});
    Attach(device);
    // One second is about 60 retraces, well past both switch-off times; the process must end
    // inside this wait.
    WaitTicks(kOSTicksPerSecond);
}

TEST(Power, GoesOffAfterTheLastFrameButNotDuringASave) {
    EXPECT_EXIT(RunTenFrames(0), ExitedWithCode(0), "^closed at 10$");
    // The ten frames are over at retrace 10, but the device holds the power until 13.
    EXPECT_EXIT(RunTenFrames(13), ExitedWithCode(0), "^closed at 13$");
}

TEST(Power, APanicIsOneLineAndStatusOne) {
    EXPECT_EXIT(OSPanic("No %s", "movie"), ExitedWithCode(1), "^No movie\n$");
    // A message that already ends its line gets no second newline.
    EXPECT_EXIT(OSPanic("No memory\n"), ExitedWithCode(1), "^No memory\n$");
}

// One character is noted per retrace. The press at 2 is seen at 2 and 3 and gone at 4. Press and
// release both fall on 6, and the button must still read as down for that one retrace.
TEST(Reset, TheButtonFollowsItsEventsAndNoTapIsMissed) {
    PowerOn({});
    ScheduleEvent(2, "reset press");
    ScheduleEvent(4, "reset release");
    ScheduleEvent(6, "reset press");
    ScheduleEvent(6, "reset release");
    std::string seen;
    for (int retrace = 1; retrace <= 7; ++retrace) {
        VIWaitForRetrace();
        seen += OSGetResetButtonState() ? 'x' : '.';
    }
    EXPECT_EQ(seen, ".xx..x.");
    EXPECT_EXIT(OSResetSystem(OSResetKind::kRestart), ExitedWithCode(0), "^$");
}

TEST(Clock, MovesOnlyByWaitsAndWraps) {
    EXPECT_EQ(OSGetTick(), 0u);
    WaitRetraces(60);
    // 40,540,500 / 60 gives 675,675 ticks per retrace.
    EXPECT_EQ(OSGetTick(), 40'540'500u);  // 1.001 s
    // Brings the total to 2^32 + 7, of which the 32-bit tick count keeps 7.
    WaitTicks(0x1'0000'0000 - 40'540'500 + 7);
    EXPECT_EQ(OSGetTick(), 7u);
}

TEST(Interrupts, ComeInOrderWhileTheGameWaitsWithThemEnabled) {
    std::string order;
    const auto raise = [&order](char name, Ticks delay) {
        // OSDisableInterrupts returns the previous state, so a '!' in the order would mean that a
        // handler ran with interrupts still enabled.
        RaiseInterrupt([&order, name] { order += OSDisableInterrupts() ? '!' : name; }, delay);
    };
    raise('d', 2 * kTicksPerRetrace + 1);
    raise('c', 5);
    raise('a', 0);
    raise('b', 0);

    // Although a, b and c fall due during this wait, none may run, and restoring the interrupts
    // does not deliver them either: order is still empty afterwards.
    const bool enabled = OSDisableInterrupts();
    VIWaitForRetrace();
    OSRestoreInterrupts(enabled);
    EXPECT_EQ(order, "");

    VIWaitForRetrace();
    // By due time first, and by order of raising where the times are equal, as for a and b.
    EXPECT_EQ(order, "abc");
    // The interrupt d is due one tick after the second retrace, and yielding moves the clock just
    // that far.
    OSYieldThread();
    EXPECT_EQ(order, "abcd");
    EXPECT_EQ(Now(), 2 * kTicksPerRetrace + 1);
}

// The first retrace comes before the flush and must change nothing. The flush alone changes
// nothing either; only the retrace after it shows the new buffer and lifts the black.
TEST(Video, SettingsShowAtTheRetraceAfterAFlush) {
    const char buffer = 0;
    VISetNextFrameBuffer(&buffer);
    VISetBlack(false);
    VIWaitForRetrace();
    VIFlush();
    EXPECT_TRUE(ShownVideo().black);
    VIWaitForRetrace();
    EXPECT_FALSE(ShownVideo().black);
    EXPECT_EQ(ShownVideo().frameBuffer, &buffer);
}

// Retraces 3, 4 and 5 pass with interrupts disabled and collapse into one call, which carries the
// latest count, 5.
TEST(Video, RetracesWithInterruptsDisabledMakeOneCallback) {
    static std::vector<std::uint32_t> calls;
    VISetPostRetraceCallback([](std::uint32_t count) { calls.push_back(count); });
    WaitRetraces(2);
    const bool enabled = OSDisableInterrupts();
    WaitRetraces(3);
    OSRestoreInterrupts(enabled);
    WaitRetraces(1);
    EXPECT_EQ(calls, (std::vector<std::uint32_t>{1, 2, 5, 6}));
}

// An empty LC_ALL counts as unset, so LANG decides and gives French. The language frp merely
// begins like fr and must fall back to English.
TEST(Language, FollowsTheHostsLocale) {
    unsetenv("LC_MESSAGES");
    setenv("LANG", "fr_CA.UTF-8", true);
    const std::pair<const char*, OSLanguage> cases[] = {
        {"", OSLanguage::kFrench}, {"de", OSLanguage::kGerman}, {"frp_FR", OSLanguage::kEnglish}};
    for (const auto& [all, language] : cases) {
        setenv("LC_ALL", all, true);
        EXPECT_EQ(OSGetLanguage(), language) << all;
    }
}

// The folder on the host spells its names in other cases than the game does, and a file named
// secret lies just outside the disc.
class DiscDrive : public testing::Test {
protected:
    DiscDrive() {
        mFolder.Write("secret", "not on the disc");
        mFolder.Write("disc/DATA/gc/Hello.txt", "hello");
        PowerOn({.disc = mFolder.Path() / "disc"});
    }

    // Reads six bytes from a file of five into a buffer of seven, so one read shows the data, the
    // filling past the end and whether the byte after it is left alone.
    void StartRead(std::uint32_t offset) {
        DVDFileInfo file;
        ASSERT_TRUE(DVDOpen("/Data/GC/hELLO.TXT", file));
        EXPECT_EQ(file.length, 5u);
        DVDReadAsyncPrio(file, mBuffer.data(), 6, offset, 2);
    }

    // The loop does nothing but ask for the status, so that call itself has to let time pass.
    static void WaitUntilIdle() {
        while (DVDGetDriveStatus() != DVDStatus::kIdle) continue;
    }

    TempFolder mFolder;
    std::string mBuffer = "-------";
};

TEST_F(DiscDrive, AnOpenLidHoldsAReadUntilItCloses) {
    StartRead(1);
    EXPECT_EQ(DVDGetDriveStatus(), DVDStatus::kBusy);
    ApplyEvent("disc open");
    WaitRetraces(5);
    EXPECT_EQ(DVDGetDriveStatus(), DVDStatus::kCoverOpen);
    EXPECT_EQ(mBuffer, "-------");

    ScheduleEvent(30, "disc close");
    WaitUntilIdle();
    EXPECT_EQ(RetraceCount(), 31u);
    // From offset 1 four bytes remain; two zeros fill up the six asked for, and the last dash is
    // untouched.
    EXPECT_EQ(mBuffer, std::string("ello\0\0-", 7));
}

// The steps build on one another in a single drive, so their order matters. Closing the lid clears
// the retry state but not the fatal error.
TEST_F(DiscDrive, OnlyAFatalErrorLasts) {
    const std::pair<const char*, DVDStatus> steps[] = {
        {"disc remove", DVDStatus::kNoDisc},    {"disc unreadable", DVDStatus::kRetry},
        {"disc close", DVDStatus::kIdle},       {"disc fatal", DVDStatus::kFatalError},
        {"disc close", DVDStatus::kFatalError},
    };
    for (const auto& [event, status] : steps) {
        ApplyEvent(event);
        EXPECT_EQ(DVDGetDriveStatus(), status) << event;
        EXPECT_EQ(DVDCheckDisk(), status == DVDStatus::kIdle) << event;
    }
}

TEST_F(DiscDrive, NoNameLeavesTheDisc) {
    const std::string secret = mFolder.Path() / "secret";
    std::filesystem::create_symlink(secret, mFolder.Path() / "disc/link");
    std::filesystem::create_directory_symlink(mFolder.Path(), mFolder.Path() / "disc/up");
    // Besides paths that climb out, these try links inside the disc that point out of it, a
    // folder, an empty name and a file used as a folder.
    for (const char* path : {"../secret", "Data/GC/../../../secret", secret.c_str(), "link", "up/secret", "Data", "",
                             "Data/GC/Hello.txt/more"}) {
        EXPECT_EQ(DVDConvertPathToEntrynum(path), kDVDNoEntry) << path;
    }
}

TEST_F(DiscDrive, AnUnusableDiscIsNamed) {
    EXPECT_EXIT(PowerOn({.disc = mFolder.Path() / "none"}), ExitedWithCode(1), "none: no disc here");
    EXPECT_EXIT(PowerOn({.disc = mFolder.Path()}), ExitedWithCode(1), "has no folder Data/GC");

    StartRead(0);
    // The file shrinks to two bytes after the read was started for its known length of five. That
    // has to stop the game rather than pass for a normal end of file.
    mFolder.Write("disc/DATA/gc/Hello.txt", "he");
    EXPECT_EXIT(WaitUntilIdle(), ExitedWithCode(1), "Hello.txt: cannot be read");
}

}  // namespace
}  // namespace platform
