/*
 * Checks the tables that the move code is built on, from bytes to lookups. A list spelled out word
 * by word is decoded by the game's loader, and the tools' writer must produce the same bytes,
 * which ties both sides to one layout. The tests of the roles then go through that writer: moves
 * are written, put on the test disc, loaded and filed one by one, and only then asked for by role
 * or reaction.
 */
#include <gtest/gtest.h>

#include "game/combat/moves/GfMoveData.h"
#include "game/combat/moves/GfMoveRoles.h"
#include "tests/support/TestDisc.h"
#include "tools/tables/MoveTables.h"
#include "tools/tables/SlbWriter.h"

namespace {

using enum GeMoveType;
using Id = ScIdentifier;

// Big-endian words, then a trailer that names the pointers among them.
tools::Bytes TableOfWords(std::vector<std::uint32_t> words, std::vector<std::uint32_t> pointerOffsets) {
    // The two parts differ in byte order. The trailer lists the offsets first and then their count
    // and an end word, so that the count sits at a fixed distance from the end of the file.
    tools::ByteWriter file(std::endian::big), trailer(std::endian::little);
    for (std::uint32_t word : words) file.U32(word);
    for (std::uint32_t offset : pointerOffsets) trailer.U32(offset);
    trailer.U32(static_cast<std::uint32_t>(pointerOffsets.size())).U32(0x00C0FFEE);
    return file.Append(trailer.Data()).Take();
}

// The bit patterns of the floats 1, 2 and -1, for use among integer words.
constexpr std::uint32_t kOne = 0x3F800000, kTwo = 0x40000000, kMinusOne = 0xBF800000;

// clang-format off
tools::Bytes LiteralMoveList() {
    // The head holds a count and an offset for each of four kinds: basic, attack, block and
    // reaction. It takes 9 words, so the first move starts at 36; its 14 words end at 92, where
    // its single row begins, and the row's 6 words end at 116, where the attack starts. A word
    // added anywhere shifts the offsets after it. The pointers at 8, 16, 24 and 32 are those of
    // the head, and 88 is the idle move's pointer to its row.
    return TableOfWords({
        Id("????"), 1, 36, 1, 116, 1, 196, 1, 256,
        Id("idle"), Id("next"), 0, 0, 0x3, 0x1001, 0, 0xA0, 0x40, 0x4, 0, kOne, 1, 92,
        14, Id("run1"), kOne, kTwo, kMinusOne, 0x0E000000,
        Id("jab1"), Id("idle"), 0, 0, 0, 0x2, 0, 0, 0, 0, 0, 0, 0, 0,
            0x00110200, kTwo, 0x00040001, 0x00030000, 0x00040002, 0x00070000,
        Id("blok"), Id("idle"), 0, 0, 0, 0x8, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        Id("idle"), Id("idle"), 0, 0, 0, 0x4, 0, 0, 0, 0, 0, 0, 0, 0, 0x000F0102, Id("hero"),
    }, {8, 88, 16, 24, 32});
}
// clang-format on

class MoveTables : public testing::Test {
protected:
    void SetUp() override { mDisc.PowerOn(); }

    // The file must be on the disc before the game asks for it by name. A table that is refused
    // gives an empty pointer.
    ScAutoRefPtr<GcCharacterMoveList> Load(const tools::Bytes& file) {
        mDisc.Add("movelist.slb", file);
        return GcCharacterMoveList::GetSLKFile("movelist.slb");
    }

    GcMoveRoles Register(const std::vector<tools::Move>& moves) {
        // The list is kept in the fixture because the roles hand out pointers to its entries; a
        // local one would leave them dangling.
        mList = Load(tools::WriteMoveList(moves));
        GcMoveRoles roles;
        for (const GcMoveListBasicEntry& move : mList->GetEntries()) roles.Register(move);
        return roles;
    }

    TestDisc mDisc;
    // Declared after the disc, so it is released before the disc is destroyed.
    ScAutoRefPtr<GcCharacterMoveList> mList;
};

TEST_F(MoveTables, ListDecodesEachKindAndPrefersTheBasicOneOfTwoWithAnId) {
    const auto list = Load(LiteralMoveList());
    ASSERT_TRUE(list);
    const auto moves = list->GetEntries();
    ASSERT_EQ(moves.size(), 4u);
    EXPECT_EQ(list->LookUp(Id("idle")), &moves[0]);
    EXPECT_EQ(list->LookUp(Id("blok")), &moves[2]);
    // An id that appears only as a follow-up is not an entry of its own.
    EXPECT_EQ(list->LookUp(Id("next")), nullptr);

    EXPECT_EQ(moves[0].followUp, Id("next"));
    EXPECT_EQ(std::tuple(moves[0].flags.Bits(), moves[0].type.Bits(), moves[0].enabledButtons.Bits(),
                         moves[0].aiFlags1.Bits(), moves[0].aiFlags2.Bits(), moves[0].minimumDistance),
              std::tuple(0x3u, 0x1001u, 0xA0u, 0x40u, 0x4u, 1.0f));
    // The last word of the row is 0x0E000000. The low three bits of its top byte, 110, are the
    // states 0x6, and the bit above them is the row gate.
    const GsMoveTransition& row = moves[0].transitions.at(0);
    EXPECT_EQ(std::tuple(row.condition, row.move, row.windowStart, row.windowEnd, row.switchTime, row.states.Bits(),
                         row.needsRowGate),
              std::tuple(GeKeyAction::kRun, Id("run1"), 1.0f, 2.0f, -1.0f, 0x6, true));

    // In the file the hit values do not stand in the order 1, 2, 3, 4, so the loader has to sort
    // them into their fields. The word 0x00110200 holds the reaction in its upper half and the
    // direction in the byte after it.
    EXPECT_EQ(std::tuple(moves[1].reaction, moves[1].direction, moves[1].hitHeight, moves[1].attackFlags.Bits(),
                         moves[1].hitValues, moves[1].magic),
              std::tuple(GeReaction::kFrontGrab, GeHitDirection::kLeft, 2.0f, 0x4, GsHitValues{1, 2, 3, 4}, 7));
    EXPECT_EQ(std::tuple(moves[3].reaction, moves[3].direction, moves[3].level, moves[3].partner),
              std::tuple(GeReaction::kGrabbedFromBehind, GeHitDirection::kBack, GeHitLevel::kHigh, Id("hero")));
}

TEST_F(MoveTables, WriterMakesTheLiteralList) {
    // The literal list has 0 in the word for the enabled buttons of three moves, so they say so
    // explicitly instead of relying on the default.
    const ScFlags<GeButtonMask> none;
    // The moves are given in the reverse of their order in the file, so the writer has to sort
    // them by kind. The switch time kSwitchAtOnce comes out as the float -1.
    EXPECT_EQ(tools::WriteMoveList({
                  {.id = Id("idle"),
                   .followUp = Id("idle"),
                   .type = kReaction,
                   .enabledButtons = none,
                   .reaction = GeReaction::kGrabbedFromBehind,
                   .direction = GeHitDirection::kBack,
                   .level = GeHitLevel::kHigh,
                   .partner = Id("hero")},
                  {.id = Id("blok"), .followUp = Id("idle"), .type = kBlock, .enabledButtons = none},
                  {.id = Id("jab1"),
                   .followUp = Id("idle"),
                   .type = kAttack,
                   .enabledButtons = none,
                   .reaction = GeReaction::kFrontGrab,
                   .direction = GeHitDirection::kLeft,
                   .hitHeight = 2,
                   .attackFlags = GeAttackFlag::kJuggles,
                   .hitValues = {1, 2, 3, 4},
                   .magic = 7},
                  {.id = Id("idle"),
                   .followUp = Id("next"),
                   .type = kIdle,
                   .flags = {GeMoveFlag::kStickMoves, GeMoveFlag::kStickTurns},
                   .enabledButtons = {GeButtonMask::kGrab, GeButtonMask::kAttack1},
                   .aiFlags1 = GeMoveAIFlag1::kClosesRowGate,
                   .aiFlags2 = GeMoveAIFlag2::kStrike3,
                   .minimumDistance = 1,
                   .transitions = {{GeKeyAction::kRun,
                                    Id("run1"),
                                    {GeButtonState::kPressed, GeButtonState::kDown},
                                    1,
                                    2,
                                    kSwitchAtOnce,
                                    true}}},
              }),
              LiteralMoveList());
}

TEST_F(MoveTables, ListWithMoreMovesThanBytesIsRefused) {
    // A basic move takes 14 words, or 56 bytes, so 1000 of them need 56000, while only 8 bytes of
    // words follow offset 36.
    EXPECT_FALSE(Load(TableOfWords({0, 1000, 36, 0, 0, 0, 0, 0, 0, 0, 0}, {8})));
}

TEST_F(MoveTables, DataIsReadAndWrittenInItsFieldOrder) {
    tools::SlbWriter literal;
    literal.U32(Id("????"));
    // The values differ from one another, so two swapped fields would be noticed. The 0 after the
    // 10 fills a word that none of the fields below reads, and the damage of 11 is an integer in
    // the upper half of its word.
    for (float value : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}) literal.F32(value);
    literal.U32(0x000B0000).F32(12).F32(13).F32(14).F32(15);
    EXPECT_EQ(tools::WriteMoveData({1, 2, 3, 4, {5, 6, 7}, 8, 9, 10, 11, 12, 13, 14, 15}), literal.Finish());

    mDisc.Add("movedata.slb", literal.Finish());
    // The data is copied out, so it does not depend on how long the loaded table lives.
    const GsMoveData data = GcCharacterMoveData::GetSLKFile("movedata.slb")->mData;
    EXPECT_EQ((std::vector<float>{data.walkSpeed, data.runSpeed, data.jumpSpeed, data.dashSpeed, data.extraSpeeds[0],
                                  data.extraSpeeds[1], data.extraSpeeds[2], data.climbSpeed, data.turnRate,
                                  data.hangSpeed, float(data.baseDamage), data.poleDistance, data.hangDrop,
                                  data.dropDistanceAsItem, data.dropDistanceAsHolder}),
              (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST_F(MoveTables, StandardMovesAreFiledByTypeAndItem) {
    using enum GeMoveFlag;
    using Role = GeStandardMove;
    const GcMoveRoles roles = Register({
        {.id = Id("idl1"), .type = kIdle},
        {.id = Id("idl2"), .type = {kIdle, kWalk}},
        {.id = Id("idl3"), .type = {kIdle, kHolding}},
        {.id = Id("fidg"), .type = kIdle, .flags = kIdleAlternative},
        {.id = Id("wlk1"), .type = kWalk},
        {.id = Id("wlk2"), .type = kWalk},
        {.id = Id("fall"), .type = {kFall, kHolding}, .flags = {kWithSwingie2, kWithThug}},
        {.id = Id("stl0"), .type = kSteal},
        {.id = Id("back"), .type = {kAttack, kRun}, .reaction = GeReaction::kBackGrab},
    });

    const auto find = [&](Role role, GeItemClass item = GeItemClass::kNone) {
        return roles.GetStandardMove(role, item);
    };
    // Of two plain idles the later is found, but of two plain walks the earlier. The second idle
    // also has the walk type and comes first, yet is not filed as a walk.
    EXPECT_EQ(find(Role::kIdle), Id("idl2"));
    EXPECT_EQ(find(Role::kIdleAlternative), Id("fidg"));
    EXPECT_EQ(find(Role::kWalk), Id("wlk1"));
    EXPECT_EQ(find(Role::kFall, GeItemClass::kSwingie2), Id("fall"));
    EXPECT_EQ(find(Role::kBackGrab), Id("back"));
    // A fall made for items does not serve empty hands, a steal without an item flag is filed
    // nowhere, and the back grab does not double as a run although its type says so.
    for (Role empty : {Role::kFall, Role::kSteal, Role::kRun}) EXPECT_EQ(find(empty), kNoAnimation);
    // The move has the flags of two item classes but is filed under the first of them only.
    EXPECT_EQ(find(Role::kFall, GeItemClass::kThug), kNoAnimation);
}

TEST_F(MoveTables, ReactionsAreFiledByHitAndThoseOutOfRangeAreDropped) {
    using enum GeReaction;
    using enum GeHitDirection;
    using enum GeHitLevel;
    const GcMoveRoles roles = Register({
        {.id = Id("stun"), .type = kReaction, .direction = kBack, .level = kHigh},
        {.id = Id("thug"),
         .type = {kReaction, kHolding},
         .flags = GeMoveFlag::kWithThug,
         .direction = kBack,
         .level = kHigh},
        {.id = Id("blok"), .type = {kReaction, kBlock}, .reaction = kBlocked, .direction = kBack, .level = kHigh},
        {.id = Id("shld"), .type = {kReaction, kHolding}, .flags = GeMoveFlag::kWithThug, .reaction = kBlocked},
        {.id = Id("held"), .type = kReaction, .reaction = kPickedUp, .partner = Id("hero")},
        {.id = Id("coil"), .type = kReaction, .reaction = kRecoil},
        {.id = Id("odd1"), .type = kReaction, .reaction = GeReaction{30}},
        {.id = Id("odd2"), .type = kReaction, .level = GeHitLevel{3}},
    });

    EXPECT_EQ(roles.GetReaction(kStun, kBack, kHigh, GeItemClass::kNone), Id("stun"));
    EXPECT_EQ(roles.GetReaction(kStun, kBack, kHigh, GeItemClass::kThug), Id("thug"));
    // A block is found whatever is carried. The one meant for a carrier does not replace it and
    // has a lookup of its own, by direction.
    EXPECT_EQ(roles.GetReaction(kBlocked, kBack, kHigh, GeItemClass::kThug), Id("blok"));
    // The recoil was given no direction or level, and is found although the hit came from the
    // left.
    EXPECT_EQ(roles.GetReaction(kRecoil, kLeft, kLow, GeItemClass::kNone), Id("coil"));
    EXPECT_EQ(roles.GetHeldBlockReaction(kFront), Id("shld"));
    EXPECT_EQ(roles.FindPartnerReaction(kPickedUp, Id("hero")), mList->LookUp(Id("held")));
    EXPECT_EQ(roles.FindPartnerReaction(kPickedUp, Id("foe1")), nullptr);
    // The move with level 3 lies one above kHigh, which the literal list stores as 2. It must be
    // dropped and not spill into a neighbouring place, so a slot that was left empty still answers
    // with no animation.
    EXPECT_EQ(roles.GetReaction(kStun, kBack, kLow, GeItemClass::kNone), kNoAnimation);
    EXPECT_EQ(roles.GetSpecialReaction(GeReaction{30}), kNoAnimation);
}

}  // namespace
