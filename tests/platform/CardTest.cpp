/*
 * Runs the memory card calls against a temporary host folder, in which slot A's file SAVE is
 * A/SAVE. Save() performs a complete save, from mount to unmount, and the tests disturb it with
 * failing calls, card events, a full card, host limits or bad names. They then compare its result
 * with the bytes in the folder: a save that fails must leave the old contents whole. The fixture
 * first stores two sectors of 'o', so the three sectors of 'n' that follow differ in both length
 * and content. Cases that must end the process run in a child.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/CARD.h"
#include "platform/Console.h"
#include "platform/OS.h"
#include "platform/card/Cards.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using enum CARDResult;
using Bytes = std::vector<std::uint8_t>;

// Heeds no error after the mount, as the most careless of callers would.
CARDResult Save(const Bytes& contents, std::string_view name = "SAVE") {
    if (const CARDResult mounted = CARDMount(0); mounted != kReady) return mounted;
    CARDFileInfo file;
    CARDResult result = CARDCreate(0, name, static_cast<std::uint32_t>(contents.size()), file);
    if (result == kReady) {
        // Static, so that the callback can reach it without a capture. A refused write sets it to
        // false, and the loop then waits for no callback.
        static bool sWriting = false;
        sWriting = CARDWriteAsync(file, contents, 0, [](std::uint32_t, CARDResult) { sWriting = false; }) == kReady;
        while (sWriting) OSYieldThread();
        CARDStat status;
        CARDGetStatus(file, status);
        status.appearance.iconAddress = 64;
        CARDSetStatus(file, status);
        // The results of the write and of both status calls are dropped above, so an error in them
        // reaches the caller only if CARDClose reports it.
        result = CARDClose(file);
    }
    CARDUnmount(0);
    return result;
}

// Changes only the soft limit. The kernel answers a write beyond it with SIGXFSZ, or with an error
// if that signal is ignored.
void LimitFileSize(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

class Card : public testing::Test {
protected:
    void SetUp() override {
        PowerOn({.cards = mCards.Path()});
        CARDInit();
        ASSERT_EQ(Save(mOld), kReady);
    }

    Bytes Saved() const { return mCards.Read("A/SAVE"); }

    TempFolder mCards;
    const Bytes mOld = Bytes(2 * kCARDSectorSize, 'o');
    const Bytes mNew = Bytes(3 * kCARDSectorSize, 'n');
};

TEST_F(Card, SavesReadsCountsAndFormats) {
    ASSERT_EQ(Save(mNew), kReady);
    EXPECT_EQ(Saved(), mNew);

    CARDFileInfo file;
    EXPECT_EQ(CARDOpen(0, "SAVE", file), kNoCard);
    ASSERT_EQ(CARDMount(0), kReady);
    ASSERT_EQ(CARDOpen(0, "SAVE", file), kReady);
    CARDStat status;
    EXPECT_EQ(CARDGetStatus(file, status), kReady);
    EXPECT_EQ(status.length, 24576u);
    EXPECT_EQ(status.appearance.iconAddress, 64u);
    Bytes piece(512);
    // 24064 + 512 = 24576 ends exactly at the file's length; starting one byte later crosses it.
    EXPECT_EQ(CARDRead(file, piece, 24064), kReady);
    EXPECT_EQ(piece, Bytes(512, 'n'));
    EXPECT_EQ(CARDRead(file, piece, 24065), kPastEnd);
    EXPECT_EQ(CARDClose(file), kReady);

    std::uint32_t bytes = 0, files = 0;
    EXPECT_EQ(CARDFreeBlocks(0, bytes, files), kReady);
    // The three sectors of SAVE and these 248 make 251 in all.
    EXPECT_EQ(bytes, 248 * 8192u);
    EXPECT_EQ(files, 126u);
    EXPECT_EQ(CARDFormat(0), kReady);
    EXPECT_EQ(CARDOpen(0, "SAVE", file), kNoFile);
}

TEST_F(Card, FollowsTheEvents) {
    std::uint32_t sectorSize = 0;
    EXPECT_EQ(CARDProbeEx(0, &sectorSize), kReady);
    EXPECT_EQ(sectorSize, 8192u);
    EXPECT_EQ(CARDProbeEx(1), kNoCard);
    ApplyEvent("card B insert");
    EXPECT_EQ(CARDProbeEx(1), kReady);
    EXPECT_EQ(CARDProbeEx(2), kNoCard);

    // The removal falls due at the next retrace, while Save() is already under way.
    ScheduleEvent(RetraceCount() + 1, "card A remove");
    EXPECT_EQ(Save(mNew), kNoCard);
    EXPECT_EQ(CARDProbeEx(0), kNoCard);
    ApplyEvent("card A insert");
    // Out and in again within one retrace: the slot is ready afterwards, yet the save begun before
    // must not carry on.
    ScheduleEvent(RetraceCount() + 1, "card A remove");
    ScheduleEvent(RetraceCount() + 1, "card A insert");
    EXPECT_EQ(Save(mNew), kNoCard);
    EXPECT_EQ(CARDProbeEx(0), kReady);
    EXPECT_EQ(Saved(), mOld);
}

TEST_F(Card, KeepsTheOldSaveWhicheverCallFails) {
    constexpr int kCallsInASave = 7;
    for (int call = 0; call < kCallsInASave; ++call) {
        FailCardCall(call);
        EXPECT_EQ(Save(mNew), kIOError) << call;
        EXPECT_EQ(Saved(), mOld) << call;
    }
    // One past the last call of a save. Success here shows that the loop above left no call
    // untried.
    FailCardCall(kCallsInASave);
    EXPECT_EQ(Save(mNew), kReady);
}

TEST_F(Card, KeepsTheOldSaveWhenFullOrReadOnly) {
    // 249 + 2 sectors fill the card. Even with the old save's two given back, three do not fit,
    // but two do.
    mCards.Write("A/OTHER", Bytes(249 * kCARDSectorSize));
    EXPECT_EQ(Save(mNew), kNoSpace);
    EXPECT_EQ(Save(mOld), kReady);  // into the room of the file that it replaces

    fs::permissions(mCards.Path() / "A", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(Save(Bytes(kCARDSectorSize)), kIOError);
    CARDMount(0);
    EXPECT_EQ(CARDFormat(0), kIOError);
    fs::permissions(mCards.Path() / "A", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Saved(), mOld);
}

TEST_F(Card, KeepsTheOldSaveWhenTheHostFailsOrDiesHalfWay) {
    // Runs only in the child of a death test, so the limit and the signal handler never reach this
    // process. Results are negative, hence the minus sign: exit status 5 stands for a result of
    // -5.
    const auto saveInLittleRoom = [&](sighandler_t whenOutOfRoom) {
        std::signal(SIGXFSZ, whenOutOfRoom);
        LimitFileSize(kCARDSectorSize);
        std::_Exit(-static_cast<int>(Save(mNew)));
    };
    EXPECT_EXIT(saveInLittleRoom(SIG_IGN), testing::ExitedWithCode(5), "SAVE: cannot be written");
    EXPECT_EQ(Saved(), mOld);
    // SIGKILL cannot be caught, so the child gets no chance to tidy up after one of its three
    // sectors.
    EXPECT_EXIT(saveInLittleRoom([](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Saved(), mOld);

    EXPECT_EQ(Save(mNew), kReady);
    // Whatever the killed child left behind must be gone after the next full save.
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(mCards.Path() / "A")), 1);
}

TEST_F(Card, NamesNeverLeaveTheFolder) {
    const fs::path outside = mCards.Write("secret", "kept");
    // An absolute path would replace the folder it is appended to, and a C string call would cut
    // the last name at its zero byte and hit SAVE.
    for (const std::string& name : {outside.string(), std::string("../secret"), std::string(".."), std::string(),
                                    std::string(33, 'x'), std::string("SAVE\0x", 6)}) {
        EXPECT_EQ(Save(mNew, name), kBadName) << name;
    }
    fs::create_symlink(outside, mCards.Path() / "A/LINK");
    CARDMount(0);
    CARDFileInfo file;
    EXPECT_EQ(CARDOpen(0, "../secret", file), kNoFile);
    EXPECT_EQ(CARDOpen(0, "LINK", file), kNoFile);
    // Saving replaces the link itself; following it would overwrite the four bytes of "kept".
    EXPECT_EQ(Save(mNew, "LINK"), kReady);
    EXPECT_EQ(fs::file_size(outside), 4u);
}

TEST(CardPower, StaysOnUntilASaveIsComplete) {
    const TempFolder cards;
    const auto run = [&] {
        // Power is due to go off after one frame, before the save is through. The wait in this
        // function gives the switch-off time to happen; returning from it would fail the test.
        PowerOn({.cards = cards.Path(), .frames = 1});
        CARDInit();
        Save(Bytes(kCARDSectorSize, 'n'));
        WaitTicks(kOSTicksPerSecond);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(cards.Read("A/SAVE"), Bytes(kCARDSectorSize, 'n'));
}

}  // namespace
}  // namespace platform
