/*
 * Checks how files are found and read: by path, from archives in numbered slots, from RAM copies
 * and as byte files, with the disc's error screens in between. The fixture powers on a test disc;
 * Open puts an archive on it as a loose file and opens it into a slot, and Load then reads an
 * entry back by name. Archives come either from UfsWriter or, byte by byte, from LiteralArchive,
 * so an error shared by the writer and the reader cannot hide. Slots, hooks and error flags are
 * global, so a loop that reuses an archive name releases it before the next round.
 */
#include <gtest/gtest.h>

#include "engine/foundation/files/SfArchiveSlots.h"
#include "engine/foundation/files/SfByteFile.h"
#include "engine/foundation/files/SfDiscErrors.h"
#include "engine/foundation/files/SfFile.h"
#include "engine/foundation/files/SfPath.h"
#include "engine/foundation/files/SfRamFile.h"
#include "platform/VI.h"
#include "tests/support/Damage.h"
#include "tests/support/PackableData.h"
#include "tests/support/TestDisc.h"
#include "tools/archive/UfsWriter.h"

namespace {

using tools::Bytes;
using tools::Packing;
using tools::UfsWriter;

constexpr std::pair<const char*, Packing> kEveryPacking[] = {{"raw", Packing::kRaw},
                                                             {"lzss", Packing::kLzss},
                                                             {"rnc0", Packing::kRnc0},
                                                             {"rnc1", Packing::kRnc1},
                                                             {"rnc2", Packing::kRnc2}};

// Each entry holds the same data under the name of its packing, so one expected value serves for
// them all.
Bytes ArchiveOfEveryPacking(const Bytes& data) {
    UfsWriter archive;
    for (const auto& [name, packing] : kEveryPacking) archive.Add(name, data, packing);
    return archive.Build();
}

// An archive laid out by hand, without the writer and its packers.
struct LiteralEntry {
    // Bit 0 marks an entry as valid. 0x10 selects LZSS and 0x40 RNC; with both set, as in 0x51,
    // LZSS wins.
    std::uint32_t flags = 0;
    std::string_view name;
    std::uint32_t unpackedSize = 0;
    Bytes stored;
};

// The header takes 4 + 4 + 4 + 24 = 36 bytes and each directory record 4 + 32 + 12 = 48, so with
// three entries the stored data starts at 36 + 144 = 180. A header flag of 1 is accepted and 2 is
// refused. Names may be at most 32 bytes long, or the padding length would wrap round.
Bytes LiteralArchive(const std::vector<LiteralEntry>& entries, std::uint32_t headerFlags = 1) {
    tools::ByteWriter out(std::endian::little);
    out.Text("junk").U32(entries.size()).U32(headerFlags).Text("twenty-four unused bytes");
    std::size_t offset = 36 + 48 * entries.size();
    for (const LiteralEntry& entry : entries) {
        out.U32(entry.flags).Text(entry.name).Zeros(32 - entry.name.size());
        out.U32(offset).U32(entry.stored.size()).U32(entry.unpackedSize);
        // Offsets count from the start of the archive and follow the order in which the second
        // loop appends the data, so both loops must run over the entries alike.
        offset += entry.stored.size();
    }
    for (const LiteralEntry& entry : entries) out.Append(entry.stored);
    return out.Take();
}

// Nothing means that the load failed, while an empty file gives an empty string. The bytes are
// copied out because the file data ends with this call.
std::optional<std::string> Load(std::string_view path) {
    const ScFileData file = FileLoad(path);
    if (!file) return std::nullopt;
    return std::string(file.Bytes().begin(), file.Bytes().end());
}

class Files : public testing::Test {
protected:
    void SetUp() override { mDisc.PowerOn(); }

    const UFS* Open(std::string_view name, const Bytes& archive) {
        mDisc.AddLoose(name, archive);
        return ScArchiveSlots::Open(name);
    }

    TestDisc mDisc;
};

TEST(Paths, LieBelowTheDataFolder) {
    // One leading slash or backslash is dropped, so "//x.bin" keeps its second. A path with "Root"
    // in it loses everything up to the end of the first "Root", but keeps the slash after it. That
    // cut comes before the check for "Data/GC", or "Data/GC/RootRoot.x" would stay as it is.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/UFSFILES/STARTUP.UFS", "Data/GC/UFSFILES/STARTUP.UFS"},
        {"\\Sounds\\a.dsp", "Data/GC/Sounds/a.dsp"},
        {"XRoot/Models/b.mdl", "Data/GC//Models/b.mdl"},
        {"Data/GC/RootRoot.x", "Data/GC/Root.x"},
        {"/Data/GC/a\\x.bin", "/Data/GC/a/x.bin"},
        {"//x.bin", "Data/GC//x.bin"},
    };
    for (const auto& [path, onDisc] : cases) EXPECT_EQ(SrGetAbsolutePath(path).value().c_str(), onDisc);
    // The prefix "Data/GC/" adds 8 characters: 247 + 8 = 255 still fits, and 256 does not.
    EXPECT_TRUE(SrGetAbsolutePath(std::string(247, 'x')));
    EXPECT_FALSE(SrGetAbsolutePath(std::string(248, 'x')));
}

TEST_F(Files, EveryKindOfEntryLoadsByteForByte) {
    // A mixed file, one long run, a single byte and nothing at all. The empty file must load as
    // empty and not count as a failure.
    for (const Bytes& data : {PackableData(40'000), Bytes(5000, 9), Bytes{1}, Bytes{}}) {
        ASSERT_TRUE(Open("a.ufs", ArchiveOfEveryPacking(data)));
        for (const auto& [name, packing] : kEveryPacking) {
            EXPECT_TRUE(Load(name) == std::string(data.begin(), data.end())) << name << " of " << data.size();
        }
        ScArchiveSlots::Release("a.ufs");
    }
}

TEST_F(Files, AnArchiveMadeByHandLoads) {
    // An 18-byte header goes before the packed data: the letters, the method, the length 6 and ten
    // more bytes. Those ten are plain text here, so the entries load only if the reader does not
    // check them.
    const auto rnc = [](std::uint8_t method, const Bytes& packed) {
        return tools::ByteWriter(std::endian::little)
            .Text("RNC")
            .U8(method)
            .U32(6)
            .Text("not looked")
            .Append(packed)
            .Take();
    };
    const Bytes plain = {'a', 'b', 'a', 'b', 'a', 'b'};
    // Flag bits are read from the lowest up: 1 and 1 are literals, 0 is a match. The match bytes
    // give ring position 0xFEE, where the "a" was put, and length 1 + 3 = 4, so the copy runs on
    // into its own output.
    const Bytes lzss = {0b011, 'a', 'b', 0xEE, 0xF1};
    // Code lengths 1 0 1, 0 1 and 0 0 1; two runs: 2 bytes, a match of 4 at distance 2, no bytes. The last field
    // ends within the last group, so the decoder looks ahead past the end.
    const Bytes method1 = {0x8C, 0x80, 0x10, 0x10, 0x03, 0x20, 0x04, 0x00, 0x02, 0x00, 'a', 'b'};
    // Two literals, then a match of 4 at distance 2.
    const Bytes method2 = {0b00'0'0'1000, 'a', 'b', 0b0'0000000, 1};
    // The "lzss" entry claims 100 bytes but unpacks to 6, so the loaded length must come from the
    // data and not from the directory. The last name takes all 32 bytes and leaves no room for a
    // terminating zero.
    ASSERT_TRUE(Open("a.ufs", LiteralArchive({{0x01, "raw", 6, plain},
                                              {0x11, "lzss", 100, lzss},
                                              {0x51, "both flags", 6, lzss},
                                              {0x41, "rnc0", 6, rnc(0, plain)},
                                              {0x41, "rnc1", 6, rnc(1, method1)},
                                              {0x41, "rnc2", 6, rnc(2, method2)},
                                              {0x01, "a name that fills all its bytes!", 6, plain}})));
    for (const char* name : {"raw", "lzss", "both flags", "rnc0", "rnc1", "rnc2", "a name that fills all its bytes!"}) {
        EXPECT_EQ(Load(name), "ababab") << name;
    }
}

TEST_F(Files, ValidEntriesAreFoundByBaseNameInAnyCase) {
    const UFS* archive = Open(
        "a.ufs", LiteralArchive({{1, "b", 1, {'1'}}, {0, "c", 1, {'2'}}, {1, "A", 1, {'3'}}, {1, "a2", 1, {'4'}}}));
    ASSERT_TRUE(archive);
    // The entry "c" has flags 0, so it is neither counted nor found.
    EXPECT_EQ(UFSGetFileCount(*archive), 3);
    EXPECT_EQ(Load("B"), "1");
    // The folder and the ";1" at the end are both dropped before names are compared.
    EXPECT_EQ(Load("\\Models\\a;1"), "3");
    EXPECT_EQ(Load("/elsewhere/A2"), "4");
    EXPECT_FALSE(FileExists("c"));
    EXPECT_FALSE(FileExists("x\\y/b"));  // a backslash outranks a later slash
}

// Which of two equal names loads depends on the exact swaps of the sort, so a stable sort in its
// place could change the file that is found.
TEST_F(Files, OfEqualNamesTheSortAndTheSearchChooseOne) {
    // Bringing "a" to the front swaps the first "b" to the end, so the search meets the second one first.
    Open("a.ufs", LiteralArchive({{1, "b", 1, {'1'}}, {1, "B", 1, {'2'}}, {1, "a", 1, {'3'}}}));
    EXPECT_EQ(Load("b"), "2");
}

TEST_F(Files, TheArchiveLastUsedWinsAndThenTheLastSlot) {
    Open("1.ufs", UfsWriter().Add("shared", "first").Add("own", "").Build());
    Open("2.ufs", UfsWriter().Add("shared", "second").Build());
    EXPECT_EQ(Load("shared"), "second");
    // Merely asking whether a file exists counts as use: the hit in 1.ufs puts that archive first,
    // and "shared" now comes from it.
    EXPECT_TRUE(FileExists("own"));
    EXPECT_EQ(Load("shared"), "first");

    ScArchiveSlots::Release("1.ufs");
    EXPECT_FALSE(FileExists("own"));
    Open("3.ufs", UfsWriter().Add("shared", "third").Build());  // takes the freed slot, but not its standing
    // 3.ufs was opened last but sits in the lower slot, and opening is not use, so the higher slot
    // with 2.ufs is met first.
    EXPECT_EQ(Load("shared"), "second");
}

TEST_F(Files, TheDiscIsSearchedOnlyOnRequestAndNeverLeft) {
    const TempFolder outside;
    outside.Write("secret", "text");
    mDisc.AddLoose("loose.bin", Bytes(1000, 'x'));
    EXPECT_FALSE(FileExists("loose.bin"));
    EXPECT_EQ(Load("loose.bin"), std::nullopt);

    // From here on a name that no archive holds is looked up on the disc, without regard to case.
    SearchUFSOnly(false);
    EXPECT_EQ(Load("\\LOOSE.BIN"), std::string(1000, 'x'));
    // Counted from Data/GC, two steps up reach the disc's own folder and the third its parent,
    // where the outside folder is expected. The last spelling begins with Data/GC, so it also
    // covers paths that get no prefix.
    const std::string sibling = outside.Path().filename() / "secret";
    for (const std::string& path : {"../../../" + sibling, "..\\..\\..\\" + sibling, "Data/GC/../../../" + sibling}) {
        EXPECT_FALSE(FileExists(path)) << path;
        EXPECT_EQ(Load(path), std::nullopt) << path;
    }
}

TEST_F(Files, WhatIsRefusedIsReportedInOneLineAndKeepsNothing) {
    // The entry count lies in bytes 4 to 7, lowest first, so a 0x10 in byte 7 makes it 0x10000000,
    // and 48 times that is 3 * 2^32.
    Bytes hugeDirectory = LiteralArchive({});
    hugeDirectory[7] = 0x10;  // 48 times this count is 0 in 32 bits
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Open("marked.ufs", LiteralArchive({}, 2)));
    EXPECT_FALSE(Open("huge.ufs", hugeDirectory));
    EXPECT_FALSE(ScArchiveSlots::Open("absent.ufs"));
    // The entry claims one byte unpacked but stores two.
    Open("a.ufs", LiteralArchive({{1, "overlong", 1, {1, 2}}}));
    EXPECT_EQ(Load("overlong"), std::nullopt);
    // absent.ufs has no line here: a file that does not exist is not reported, only one that is
    // refused.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "marked.ufs is refused: it is marked unusable\n"
              "huge.ufs is refused: its directory is cut short\n"
              "overlong is refused: its archive entry is damaged or does not fit in memory\n");
    // A refused archive must leave neither a slot to refer to nor a RAM copy under its name.
    EXPECT_FALSE(ScArchiveSlots::AddReference("huge.ufs"));
    EXPECT_FALSE(SrRamFile_fopen("huge.ufs"));
}

TEST_F(Files, DamagedArchivesFailCleanly) {
    const Bytes data = PackableData(200);
    const Bytes archive = ArchiveOfEveryPacking(data);
    for (const Bytes& cut : CutCopies(archive)) {
        Open("a.ufs", cut);
        for (const auto& [name, packing] : kEveryPacking) {
            const std::optional<std::string> file = Load(name);
            // A cut may spare the entries near the front, so each load gives either the whole data
            // or nothing, but no shortened or altered file.
            EXPECT_TRUE(!file || file == std::string(data.begin(), data.end()));
        }
        // "rnc2" was added last, so its data is at the end and a cut reaches it first.
        EXPECT_EQ(Load("rnc2"), std::nullopt);
        ScArchiveSlots::Release("a.ufs");
    }
    // The loaded contents are not compared here; the loads only have to return without harm.
    // Release also runs when the archive was refused, so it must accept a name that has no slot.
    for (const Bytes& flipped : FlippedCopies(archive)) {
        Open("a.ufs", flipped);
        for (const auto& [name, packing] : kEveryPacking) Load(name);
        ScArchiveSlots::Release("a.ufs");
    }
}

TEST_F(Files, NoArchiveOpensBeyondTheLastSlot) {
    // Forty-nine archives fit at once, and the next one is refused.
    for (int i = 1; i < 50; ++i) ASSERT_TRUE(Open(std::to_string(i), UfsWriter().Build()));
    EXPECT_FALSE(Open("one too many", UfsWriter().Build()));
    // The slots must be empty again, or the next refusal could come from a lack of slots instead
    // of the name. Names may have up to 63 characters.
    ScArchiveSlots::ReleaseAll();
    EXPECT_FALSE(Open(std::string(64, 'x'), UfsWriter().Build()));
    EXPECT_TRUE(Open(std::string(63, 'x'), UfsWriter().Build()));
}

TEST_F(Files, RamFilesAreCountedAndBounded) {
    mDisc.Add("f", "abcde");
    // Two preloads count twice, so one release leaves the file in memory.
    ASSERT_TRUE(SrRamFilePreLoad("f") && SrRamFilePreLoad("f"));
    SrRamFileRelease("f");
    StRamFile* const file = SrRamFile_fopen("f");
    ASSERT_TRUE(file);

    Bytes read(4, '-');
    // Three back from the end of 5 bytes is position 2, and one more is 3. The read of 4 then gets
    // only "de" and leaves the rest of the buffer as it was.
    EXPECT_TRUE(SrRamFile_fseek(*file, 3, SeSeekOrigin::kBackFromEnd));
    EXPECT_TRUE(SrRamFile_fseek(*file, 1, SeSeekOrigin::kCurrent));
    EXPECT_EQ(SrRamFile_fread(*file, read), 2);
    EXPECT_EQ(read, (Bytes{'d', 'e', '-', '-'}));
    // Position 6 lies beyond the 5 bytes, so the seek is refused and the next read still finds
    // nothing.
    EXPECT_FALSE(SrRamFile_fseek(*file, 6, SeSeekOrigin::kStart));
    EXPECT_EQ(SrRamFile_fread(*file, read), 0);

    // This gives up the last count. Opening the file did not add one, so the file is gone although
    // it was opened.
    SrRamFileRelease("f");
    EXPECT_FALSE(SrRamFile_fopen("f"));
}

TEST_F(Files, AnOpenLidHoldsALoadUntilItCloses) {
    static int screens = 0;
    gDiscHooks.showErrorScreen = [](std::span<const StDiscErrorLine> lines) {
        ++screens;
        EXPECT_TRUE(gDiscProblems && gNoLoadingAnim);
        EXPECT_EQ(lines.data(), SrDiscErrorScreen(DVDStatus::kCoverOpen).data());
        // Waiting here moves the retrace count on towards the scheduled closing of the lid;
        // without it the load could wait for ever.
        VIWaitForRetrace();
    };
    platform::ApplyEvent("disc open");
    platform::ScheduleEvent(platform::RetraceCount() + 100, "disc close");
    ASSERT_TRUE(Open("a.ufs", UfsWriter().Add("f", "text").Build()));
    EXPECT_GE(platform::RetraceCount(), 100);
    // The lid stays open for 100 retraces, so a screen is due at least at every second one.
    EXPECT_GE(screens, 50);
    EXPECT_FALSE(gDiscProblems || gNoLoadingAnim);
    EXPECT_EQ(Load("f"), "text");
}

TEST_F(Files, OnlyErrorsBringUpAScreenAndResetWorksThroughout) {
    static int resetChecks = 0;
    gDiscHooks.checkForReset = [] { ++resetChecks; };
    for (DVDStatus status : {DVDStatus::kBusy, DVDStatus::kWaiting}) {
        // The status is passed by reference and brought up to date, so a wait ends with a status
        // other than kWaiting.
        GrHandleDiskErrors(status);
        EXPECT_NE(status, DVDStatus::kWaiting);
    }
    EXPECT_FALSE(gDiscProblems);
    DVDStatus fatal = DVDStatus::kFatalError;
    // A fatal error cannot clear, so the call returns and leaves gDiscProblems set, unlike the
    // open lid, which clears it on closing.
    GrHandleDiskErrors(fatal);
    EXPECT_TRUE(gDiscProblems);
    EXPECT_EQ(resetChecks, 4);
}

TEST_F(Files, ByteFilesReadWholeValuesInEitherOrder) {
    mDisc.Add("f", Bytes{1, 2, 1, 2, 3, 4, 9});
    for (const bool swap : {false, true}) {
        StByteFile file = Load_File("f", swap, false);
        std::uint16_t word[1] = {};
        std::uint32_t longs[2] = {0, 77};
        Read_Word(file, word);
        // Five bytes are left for two values of four, so one whole value is read, the second stays
        // 77, and the odd byte remains for Read_Byte.
        EXPECT_EQ(Read_Long(file, longs), 1);
        EXPECT_EQ(word[0], swap ? 0x0201 : 0x0102);
        EXPECT_EQ(longs[0], swap ? 0x04030201 : 0x01020304);
        EXPECT_EQ(longs[1], 77);
        EXPECT_FALSE(At_Eof(file));
        std::uint8_t bytes[2] = {};
        EXPECT_EQ(Read_Byte(file, bytes), 1);
        EXPECT_TRUE(At_Eof(file));
    }
    // A file that cannot be loaded behaves like one already at its end.
    EXPECT_TRUE(At_Eof(Load_File("missing", false, false)));
}

TEST_F(Files, AWrittenByteFileGoesToTheChosenCard) {
    static Bytes saved;
    gSaveFileHooks.write = [](std::span<const std::uint8_t> data, std::uint32_t port, std::uint32_t) {
        saved.assign(data.begin(), data.end());
        // The error depends on the port, so the -5 seen later proves that the chosen port arrived
        // here.
        return port == 1 ? -5 : 0;
    };
    Set_Port_And_Slot(1, 0);
    StByteFile file = Create_File(false);
    const std::uint32_t longs[] = {0x01020304};
    Write_Long(file, longs);
    Write_Byte(file, Bytes(102400 - 7));
    Close_File(file);

    EXPECT_EQ(GetLastErrorCode(), -5);
    // 4 + 102393 = 102397: only the bytes written are handed over, not the whole buffer of 102400.
    EXPECT_EQ(saved.size(), 102400 - 3);
    saved.resize(4);
    EXPECT_EQ(saved, (Bytes{1, 2, 3, 4}));

    file = Create_File(false);
    Write_Byte(file, Bytes(102400 - 3));
    // 102397 + 4 is one byte more than the buffer holds, so nothing of the value is written.
    EXPECT_EQ(Write_Long(file, longs), 0);
    Close_File(file);
    EXPECT_EQ(GetLastErrorCode(), -102);
    // After an overflow, closing reports -102 and does not call the hook, so the four bytes kept
    // from the first file are still there.
    EXPECT_EQ(saved.size(), 4);
}

}  // namespace
