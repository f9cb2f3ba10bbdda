/*
 * Saves and loads script values through a memory card whose contents lie in a temporary host
 * folder, so the tests can read, damage or replace the stored file directly. A save is one file
 * made of a header that ends in a checksum, then a payload of tagged values, padded to whole
 * sectors. Many tests store an old value, make a later write fail and load again to prove that the
 * old save survived. The script's Save gives 2 on success and a negative number on failure.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "engine/foundation/card/SfMemCard.h"
#include "game/shell/GfGame.h"
#include "platform/card/Cards.h"
#include "platform/system/Device.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/Program.h"
#include "tests/support/Damage.h"
#include "tools/script/ScriptCompiler.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using tools::Bytes;

constexpr const char* kSaveFile = "A/EMBERQUILLON";
// Two texts of 32 bytes, an icon of 12288 and a checksum of 4 make 12356; the payload follows.
constexpr std::size_t kHeaderSize = 12356;

// The two names differ, yet Load finds what Save wrote, because the name does not select the file.
const std::string kScript = R"(
    entry Save(value) { return ScSLOSIFileIO::SaveOSIObjectToMemCard("any", value, 0, 0); }
    entry Load() { return ScSLOSIFileIO::LoadOSIObjectFromMemCard("other", 0, 0); })";

class Saves : public GameTest {
protected:
    Saves() { mOptions.cards = mCards.Path(); }

    Bytes Payload(std::size_t count) const {
        const Bytes file = mCards.Read(kSaveFile);
        // A file that is too short gives empty bytes, so that a comparison fails instead of
        // reading past the end.
        return file.size() < kHeaderSize + count ? Bytes() : Bytes(&file[kHeaderSize], &file[kHeaderSize] + count);
    }

    static std::int32_t Store(const Bytes& payload) { return GcGame::mMemCard.WriteFile(payload, 0); }

    TempFolder mCards;
};

TEST_F(Saves, FileHasCommentsIconChecksumAndWholeSectors) {
    mDisc.Add("mcicon.ico", Bytes(12288, 7));
    BootScript(kScript);
    EXPECT_EQ(Eval(R"(GcGame::MemCardSetIconImage(0, "ignored"))"), 0);
    // 12356 + 4028 is 16384, exactly two sectors of 8192, and one byte more takes a third. Going
    // back to 300 bytes must shrink the file again.
    for (const auto& [payload, length] : {std::pair(4028u, 16384u), {4029u, 24576u}, {300u, 16384u}}) {
        EXPECT_EQ(Store(Bytes(payload, 0xFF)), 0);
        EXPECT_EQ(mCards.Read(kSaveFile).size(), length);
    }
    tools::ByteWriter expected(std::endian::big);
    // The checksum is the sum of the payload bytes, 300 * 255 = 76500, stored big-endian.
    expected.FixedText("Emberquillon", 32).FixedText("save data", 32).Append(Bytes(12288, 7)).U32(300 * 255);
    EXPECT_TRUE(mCards.Read(kSaveFile) == expected.Append(Bytes(300, 0xFF)).Align(8192).Data());
}

TEST_F(Saves, OversizeIconIsLeftOut) {
    mDisc.Add("mcicon.ico", Bytes(30000, 7));
    BootScript(kScript);
    Execute(R"(GcGame::MemCardSetIconImage(0, "");)");
    EXPECT_THAT(TakeReport(), testing::Contains(HasSubstr("mcicon.ico")));
    EXPECT_EQ(Call("Save", 1), 2);
    // Byte 64 is the first after the two texts, where the icon would begin. An icon of 30000 bytes
    // does not fit the 12288 and leaves zero there.
    EXPECT_EQ(mCards.Read(kSaveFile).at(64), 0);
}

TEST_F(Saves, ValuesHaveTheirStoredForm) {
    BootScript(kScript + "class P { var x; }");
    // A value is a two-byte tag and its data, big-endian: 5 is tag 0x10 and four bytes. A string
    // ends in a zero, an array has a four-byte count before its elements, and nothing is the bare
    // tag 0x0F.
    const std::pair<std::string, Bytes> cases[] = {
        {"5", {0, 0x10, 0, 0, 0, 5}},
        {"1.0", {0, 0x12, 0x3F, 0x80, 0, 0}},
        {"#01020304", {0, 0x15, 1, 2, 3, 4}},
        {R"("abc")", {0, 0x16, 'a', 'b', 'c', 0}},
        {"[1, nothing]", {0, 5, 0, 0, 0, 2, 0, 0x10, 0, 0, 0, 1, 0, 0x0F}},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(Eval("Save(" + value + ")"), 2);
        EXPECT_EQ(Payload(bytes.size()), bytes) << value;
        EXPECT_EQ(Call("Load"), Eval(value));
    }
    Execute("Save(new P());");
    EXPECT_THAT(Payload(10), ElementsAre(0, 1, 'P', 0, 0, 1, 'x', 0, 0, 0x0F));
    Execute("Save([GcGame::GetMainView(), 3]);");
    // The view cannot be stored; it loads as nothing and leaves the element after it intact.
    EXPECT_THAT(Call("Load").Elements(), ElementsAre(ScriptValue(), 3));
    Execute(R"(ScSLOSIFileIO::SaveOSIObject("any", 5);)");
    // SaveOSIObject writes to the same card file, but with the low byte first.
    EXPECT_THAT(Payload(6), ElementsAre(0x10, 0, 5, 0, 0, 0));
}

TEST_F(Saves, NestedObjectOutlivesTheProcessAndChangesToItsClass) {
    TestDisc older;
    // Runs as a program of its own on the same cards, so nothing but the file carries over. Its
    // Gone class does not exist for the loader, which still has to read past that object's data to
    // reach the Hero after it.
    older.Add("game.osi", tools::CompileScript(kScript + R"(
        class Gone { var list; }
        class Hero { var lost, name, friend; }
        entry Setup() {
            var hero = new Hero();
            hero.lost = new Gone();
            hero.lost.list = [1, "two"];
            hero.name = "Ash";
            hero.friend = new Hero();
            hero.friend.name = [2.5, "Flint"];
            Save([hero.lost, hero]);
        })",
                                               tools::ScriptFolderReader(SAMPLE_SCRIPTS)));
    ASSERT_EQ(RunProgram({"--no-video", "--frames", "30", "--disc", older.Master(), "--cards", mCards.Path()}).status,
              0);

    BootScript(kScript + "class Hero { var friend, gained, name; }");
    // Variables are matched by name, not position: lost is dropped, gained starts as nothing, and
    // name is found although it moved.
    EXPECT_THAT(Execute("var all = Load(), hero = all[1];"
                        "return [all[0], hero.name, hero.gained, hero.friend.name, hero.friend.friend];")
                    .Elements(),
                ElementsAre(ScriptValue(), "Ash", ScriptValue(), ScriptValue::Array({2.5f, "Flint"}), ScriptValue()));
}

TEST_F(Saves, FailureAtAnyStepOfAWriteKeepsTheOldSave) {
    BootScript(kScript);
    constexpr int kSteps = 9;  // probe, mount, check, create, write, its end, two of status, close
    Call("Save", "old");
    for (int step = 0; step < kSteps; ++step) {
        for (const auto& [fault, result] : {std::pair(CARDResult::kIOError, -5), {CARDResult::kNoCard, -102}}) {
            // Counts the card calls from zero and fails the given one once, so the Load after it
            // works.
            platform::FailCardCall(step, fault);
            EXPECT_EQ(Call("Save", "new"), result) << step;
            EXPECT_EQ(Call("Load"), "old") << step;
        }
    }
    // Call 9 would be the tenth, which a save does not make, so this one succeeds and proves that
    // kSteps covers them all.
    platform::FailCardCall(kSteps);
    EXPECT_EQ(Call("Save", "new"), 2);
}

TEST_F(Saves, CardThatCannotTakeTheSaveKeepsTheOldOne) {
    BootScript(kScript);
    Call("Save", "old");
    const std::filesystem::path card = mCards.Path() / "A";
    permissions(card, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    EXPECT_EQ(Call("Save", "new"), -5);
    permissions(card, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);

    DoAfter(1, "card A remove");
    EXPECT_EQ(Call("Save", "new"), -102);
    Do("card A insert");

    // The card has 251 free sectors when empty. The old save takes two and the filler the other
    // 249, and 12356 + 5000 bytes would need three.
    mCards.Write("A/FILLER", Bytes(249 * 8192));
    EXPECT_EQ(Store(Bytes(5000)), -102);
    EXPECT_EQ(Call("Load"), "old");
    EXPECT_EQ(Call("Save", "as big as the old"), 2);
}

TEST_F(Saves, ValueThatCannotBeSavedKeepsTheOldOne) {
    BootScript(kScript +
               "function Numbers(count) { var all = []; while (len(all) < count) append(all, 1); return all; }");
    Call("Save", "old");
    EXPECT_EQ(Eval("Save(Numbers(17066))"), -102);  // 6 + 6 * 17066 = 102402 bytes
    // An array that holds itself twice has no finite form, so the save has to give up. The removes
    // undo the cycle before the script ends.
    EXPECT_EQ(Execute("var loop = []; append(loop, loop); append(loop, loop); var result = Save(loop);"
                      "remove(loop, 0); remove(loop, 0); return result;"),
              -102);
    // 10241 writes of ten characters make 102410 bytes, too much for a save.
    Execute(
        R"(var file = ScSLOSIFileIO::Create(""); for (var i in Numbers(10241)) ScSLOSIFileIO::Write(file, "0123456789");)");
    EXPECT_EQ(Call("Load"), "old");
    EXPECT_EQ(Eval("Save(Numbers(17065))"), 2);
    EXPECT_EQ(Eval("len(Load())"), 17065);
}

TEST_F(Saves, ValueNestedAsDeepAsTheFileHoldsComesBack) {
    BootScript(kScript + R"(class B { var v; }
        function Nest(pairs) {
            var v = 7;
            while (pairs > 0) { var b = new B(); b.v = [v]; v = b; pairs--; }
            return v;
        }
        function Depth(v) {
            var depth = 0;
            while (!(v is int)) { if (v is array) v = v[0]; else v = v.v; depth++; }
            return [depth, v];
        })");
    // A pair of levels takes 14 bytes, 0001 'B' 00 0001 'v' 00 and 0005 00000001, and the 7 at the bottom 6.
    EXPECT_EQ(Eval("Save(Nest(7313))"), 2);  // 102388 bytes
    EXPECT_THAT(Eval("Depth(Load())").Elements(), ElementsAre(2 * 7313, 7));
    EXPECT_EQ(Eval("Save(Nest(7314))"), -102);  // 102402 bytes
    EXPECT_THAT(Eval("Depth(Load())").Elements(), ElementsAre(2 * 7313, 7));
}

TEST_F(Saves, KillDuringAWriteKeepsTheOldSaveButAResetWaitsForIt) {
    struct Killer final : platform::Device {
        void OnRetrace() override { std::raise(SIGKILL); }
    } killer;
    BootScript(kScript);
    Call("Save", "old");
    // EXPECT_EXIT runs this in a child process, which dies at the first retrace of the save. This
    // process lives on and reads the card folder the child left.
    EXPECT_EXIT((platform::Attach(killer), Call("Save", "new")), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Call("Load"), "old");

    // Reset is held down during the save and let go after it. The child must exit with 0 and leave
    // the new value complete.
    const auto saveWithResetDown = [] {
        Do("reset press");
        Call("Save", "new");
        Do("reset release");
        RunFrames(2);
    };
    EXPECT_EXIT(saveWithResetDown(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Call("Load"), "new");
}

TEST_F(Saves, DamagedFileGivesItsError) {
    BootScript(kScript);
    EXPECT_EQ(Call("Load"), -103);
    Call("Save", 5);
    Bytes file = mCards.Read(kSaveFile);
    // Calls 5 to 36 are 32 pieces, which makes 512 bytes each for a file of 16384.
    for (int call : {0, 1, 2, 3, 4, 5, 36}) {  // probe, mount, check, open, status, the first piece and the last
        platform::FailCardCall(call);
        EXPECT_EQ(Call("Load"), -103) << call;
    }
    // Turns the stored 5 into a 4, so the sum no longer agrees with the checksum.
    file.at(kHeaderSize + 5) ^= 1;
    mCards.Write(kSaveFile, file);
    EXPECT_EQ(Call("Load"), -1002);
    mCards.Write(kSaveFile, std::span(file).first(kHeaderSize - 1));
    EXPECT_EQ(Call("Load"), -103);
}

TEST_F(Saves, DamagedValuesLoadAsFarAsTheyGo) {
    // Reads the value from the disc, where no checksum stops the damaged bytes before they are
    // decoded.
    BootScript(kScript + R"(class P { var x, y; } entry FromDisc() { return ScSLOSIFileIO::LoadOSIObject("value"); })");
    const auto load = [&](const Bytes& bytes) {
        mDisc.Add("value", bytes);
        return Call("FromDisc");
    };
    // Three elements are claimed but the data ends inside the second number: the first is kept and
    // the others are nothing.
    EXPECT_THAT(load({0, 5, 0, 0, 0, 3, 0, 0x10, 0, 0, 0, 1, 0, 0x10, 0}).Elements(),
                ElementsAre(1, ScriptValue(), ScriptValue()));

    tools::ByteWriter endless(std::endian::big);
    for (int i = 0; i < 17000; ++i) endless.U16(5).U32(1);
    load(endless.Data());
    tools::ByteWriter vast(std::endian::big);
    for (int i = 0; i < 1000; ++i) vast.U16(5).U32(0xFFFFFFFF);
    EXPECT_EQ(load(vast.Data()).Elements().size(), 51200u);

    Execute(R"(var p = new P(); p.x = [new P(), "text"]; p.y = 1.5; Save(p);)");
    // No result is checked; the test is that damaged data leaves the process running.
    for (const Bytes& copy : FlippedCopies(Payload(50), 40)) load(copy);
}

TEST_F(Saves, TextFilesAreReadByLineAndWrittenToTheCard) {
    mDisc.Add("lines", "ab\n" + std::string(300, 'c') + "\nd");
    Boot();
    // A line keeps its newline and gets another. The row of 300 is cut at 255 and its rest
    // skipped, so the next Read starts at d.
    EXPECT_THAT(Execute(R"(var file: ScSLOSIFileIO = ScSLOSIFileIO::Open("lines"); file.Write("ignored");
                           return [file.Read(), file.Read(), file.IsEOF(), file.Read(), file.IsEOF(),
                                   ScSLOSIFileIO::DoesFileExist("lines"), ScSLOSIFileIO::RunEXE("lines")];)")
                    .Elements(),
                ElementsAre("ab\n\n", std::string(255, 'c'), 0, "d\n", 1, 0, 0));
    EXPECT_THAT(mCards.Read(kSaveFile), IsEmpty());
    Execute(R"(ScSLOSIFileIO::Write(ScSLOSIFileIO::Create("any"), "hi");)");
    EXPECT_THAT(Payload(3), ElementsAre('h', 'i', 0));
}

TEST_F(Saves, ScriptAsksAboutTheCard) {
    BootScript(kScript + R"(function Ask(c) {
        return [GcGame::MemCardGetFreeMem(c, 0), GcGame::MemCardGetType(c, 0), GcGame::MemCardIsFormatted(c, 0),
                GcGame::MemCardHasSavedGame(c, 0), GcGame::MemCardGetBlockSize(c, 0), GcGame::MemCardGetNumSlots(c),
                GcGame::MemCardFormat(c, 0)]; })");
    Call("Save", 1);
    // Format stands last in the list, so the first Ask still sees the save, which takes two of the
    // 251 sectors, and the second sees the emptied card.
    EXPECT_THAT(Eval("Ask(0)").Elements(), ElementsAre(249 * 8192, 0, 1, 1, 8192, 1, 0));
    EXPECT_THAT(Eval("Ask(0)").Elements(), ElementsAre(251 * 8192, 0, 1, 0, 8192, 1, 0));
    for (const char* noCard : {"Ask(1)", "Ask(2)", "Ask(-1)"}) {
        EXPECT_THAT(Eval(noCard).Elements(), ElementsAre(-3, -3, -3, -103, 0, 1, -14));
    }

    // A card found broken reads as unformatted and can still be formatted, while an I/O error at
    // the same call makes formatting fail.
    const std::tuple<int, CARDResult, const char*, int> faults[] = {
        {0, CARDResult::kBusy, "IsFormatted", 1},   {1, CARDResult::kEncoding, "Format", 0},
        {2, CARDResult::kBroken, "IsFormatted", 0}, {2, CARDResult::kBroken, "Format", 0},
        {2, CARDResult::kIOError, "Format", -14},   {3, CARDResult::kIOError, "Format", -5},
    };
    for (const auto& [call, fault, function, result] : faults) {
        platform::FailCardCall(call, fault);
        EXPECT_EQ(Eval("GcGame::MemCard" + std::string(function) + "(0, 0)"), result) << function << call;
    }
}

TEST_F(Saves, ScriptHearsOfCardsOnlyWhilePolling) {
    Boot();
    const auto eventsAfter = [&](const char* action) {
        Do(action);
        RunFrames(4);
        return TakeEvents();
    };
    EXPECT_THAT(eventsAfter("card A insert"), IsEmpty());
    Execute("GcGame::MemCardPoll(true);");
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // Card A went in before polling began and is reported now, ahead of card B.
    EXPECT_THAT(eventsAfter("card B insert"),
                ElementsAre(GameEvent{GeEvent(47), {0, 0}}, GameEvent{GeEvent(47), {1, 0}}));
    EXPECT_THAT(eventsAfter("card B remove"), ElementsAre(GameEvent{GeEvent(46), {1, 0}}));

    Do("card A remove");
    Execute("GcGame::MemCardPoll(false);");
    EXPECT_THAT(TakeEvents(), ElementsAre(GameEvent{GeEvent(46), {0, 0}}));
    EXPECT_THAT(eventsAfter("card A insert"), IsEmpty());
}

TEST_F(Saves, SampleTallyAddsWinsThatMissedTheCardToTheCardsOwn) {
    BootScript(R"(include "tally.ember";)");
    Execute("LoadTally();");
    EXPECT_THAT(Global("gWins").Elements(), Each(0));
    EXPECT_EQ(Eval("RecordWin(1)"), true);
    Do("card A remove");
    EXPECT_EQ(Eval("RecordWin(3)"), false);
    Do("card A insert");
    platform::FailCardCall(5);  // the first piece that is read
    // The win cannot be added to a total that could not be read, so it waits with the one for 3
    // until the next success.
    EXPECT_EQ(Eval("RecordWin(0)"), false);
    EXPECT_EQ(Eval("RecordWin(1)"), true);
    // Clearing both globals leaves the card as the source: 1 won twice, 0 and 3 once, although the
    // wins of 0 and 3 were first refused.
    Execute("gWins = nothing; gUnsavedWins = nothing; LoadTally();");
    EXPECT_THAT(Global("gWins").Elements(), ElementsAre(1, 2, 0, 1));
}

}  // namespace
