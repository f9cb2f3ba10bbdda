/*
 * Checks how a computer's fighter decides, from the parts alone (fuzzy sets, move categories, file
 * layouts and path finding) up to whole fights. For the fights, Start writes fuzzy sets and rules
 * to the disc, boots the world, places a target and the computer's fighter, and then switches on
 * the AI by script, so a test has to make its changes to the moves and the arena before that. A
 * test then either runs frames, or calls Think for a single decision with a chosen time step and
 * nothing moving in between. The outcome is read from the senses, from the buttons and stick that
 * the AI holds, or from the events that the game reports.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "engine/foundation/input/SfAIController.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/ai/GfCharacterAI.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/effects/projectiles/GfProjectile.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfGame.h"
#include "tests/game/support/WorldTest.h"
#include "tools/tables/AITables.h"

namespace {

using enum GeAIInput;
using enum GeAITactic;
using Key = GeKeyAction;
using Rules = std::vector<GcRule>;
using testing::ElementsAre;

// These number the sets that FuzzySets fills, and rules refer to them by these numbers. The first
// four judge an input, the last two say what an action is worth.
enum : std::uint16_t { kAny, kTrue, kNear, kFar, kGood, kBetter };

// A set has samples at steps of 0.1 and is read in between by interpolation. A distance of 50 is
// 0.05 as an input, so it is half near and half far. The peaks at samples 5 and 8 make kGood worth
// 0.5 and kBetter 0.8, while idling peaks at 0.1 and so loses to either.
std::vector<GsFuzzySamples> FuzzySets() {
    std::vector<GsFuzzySamples> sets(kIdleFuzzySet + 1);
    sets[kAny].fill(1);
    sets[kTrue].fill(1), sets[kTrue][0] = 0;
    sets[kNear][0] = 1;  // up to 100
    sets[kFar] = sets[kTrue];
    sets[kIdleFuzzySet][1] = sets[kGood][5] = sets[kBetter][8] = 1;
    return sets;
}

// The set kAny is 1 over its whole range, so the rule applies at each decision whatever the input
// says.
constexpr GcRule Always(GsAIAction action, std::uint16_t worth = kGood) { return {kScriptValue, kAny, action, worth}; }

// Striking is worth more than closing in, so a fighter that is near enough for both rules prefers
// the strike.
const Rules kBrawler{{kTargetDistance, kFar, kCloseDistanceFast, kGood},
                     {kTargetDistance, kNear, GeMoveCategory::kStrike1, kBetter}};

class AITest : public WorldTest {
protected:
    // The computer's fighter and its target, who has a pad.
    void Start(const Rules& rules, const ScPoint3d& own, const ScPoint3d& target, std::string_view script = "") {
        // A rule that asks for a category finds its moves by these flags; without them the strike
        // rule would have no move to pick.
        mFighter.Move(kPunchMove).aiFlags2 = {GeMoveAIFlag2::kStrike1, GeMoveAIFlag2::kFacesOpponent};
        // The fighter arrives at a run, so the punch has to be reachable from the run too.
        mFighter.Move(kRunMove).transitions.push_back({Key::kAttack1, kPunchMove});
        mFighter.info = tools::CharacterInfo{.weight = 5};
        mProp.info = tools::CharacterInfo{};
        mDisc.Add(kFuzzySetsFile, tools::WriteFuzzySets(FuzzySets())).Add("rules.slb", tools::WriteRuleSet(rules));
        // The script looks the fighter up by name at each call, so tests can use Own() in any
        // later piece of script.
        BootWorld(std::string("function Own(): GcCharacter { return GcCharacterDirector::Get('cnt2'); }") +
                  std::string(script));
        Look({0, 300, 2500});

        mTarget = &AddFighter(1, target);
        mOwn = &AddFighter(2, own);
        Settle();
        // The AI takes over only once both fighters have settled, so that they still stand where
        // the test put them. The variable mVar19 holds the target.
        Execute(R"(Own().SetInputState('aiin');
                   Own().LoadAIRuleSet("rules.slb");
                   Own().mVar19 = GcCharacterDirector::Get('cnt1');)");
    }

    static void Look(const ScPoint3d& from) {
        GcGame::sMainCamera->SetCameraPosition(from);
        GcGame::sMainCamera->SetTargetPosition(kZeroPoint3d);
    }

    // False if it does not come true in ten seconds.
    static bool RunUntil(auto condition) {
        // The condition is tried before the first frame and once more after the loop, so it has to
        // give the same answer when asked again.
        for (int frame = 0; frame < 600 && !condition(); ++frame) RunFrames();
        return condition();
    }

    bool Plays(ScIdentifier move) const { return mOwn->GetCurrentMove().id == move; }
    float Distance() const { return SrDistanceBetweenPoints(mOwn->GetPosition(), mTarget->GetPosition()); }

    GcCharacterAI& AI() const { return *mOwn->mAI; }
    float Input(GeAIInput input) const { return AI().mPerception.Get(input); }
    // One decision is made without running a frame: positions stay as they are, and only the time
    // passed in counts for pauses and limits.
    void Think(float deltaTime = 0.25f) { AI().ProcessRules({}, deltaTime); }

    StButton Button(GeButton button) const { return mOwn->mAIController->GetButton(static_cast<std::size_t>(button)); }
    std::pair<int, int> Stick() const { return {Button(GeButton::kStickX).value, Button(GeButton::kStickY).value}; }

    GcCharacter* mOwn = nullptr;
    GcCharacter* mTarget = nullptr;
};

// The stick goes from 0 to 254 on each axis, with 127 in the middle.
constexpr std::pair kCentred(127, 127);

TEST(FuzzySet, InterpolatesCutsAndFindsItsCentroid) {
    const GcFuzzySet set({0.2f, 0.6f, 0, 0, 0, 0, 0, 0, 0, 1, 0.5f});
    // Values outside 0 to 1 take the nearest end sample, and NAN takes the first. In between, 0.05
    // lies halfway from 0.2 to 0.6, which is 0.4, and 0.95 halfway from 1 to 0.5, which is 0.75.
    for (const auto& [x, degree] : {std::pair(-3.0f, 0.2f), {NAN, 0.2f}, {0.05f, 0.4f}, {0.95f, 0.75f}, {7, 0.5f}}) {
        EXPECT_NEAR(set.InSet(x), degree, 1e-5f) << x;
    }
    // The largest float below 1 belongs to the last pair of samples and must not reach past the
    // end of the set.
    EXPECT_NEAR(set.InSet(std::nextafter(1.0f, 0.0f)), 0.5f, 1e-5f);

    GcFuzzySet sum;
    sum.CalcDeFuzzy();
    // The samples of an empty set add up to zero, so its centroid is set to 0 instead of being
    // divided out.
    EXPECT_EQ(sum.GetDeFuzzy(), 0);
    sum.UnionCut(set, 0.4f);
    sum.CalcDeFuzzy();
    // The cut turns 0.6, 1 and 0.5 into 0.4 and leaves 0.2. Each sample is weighted by its place:
    // 0.1 × 0.4 + 0.9 × 0.4 + 1 × 0.4, over a sum of 1.4. The 0.2 at place 0 adds only to the sum.
    EXPECT_NEAR(sum.GetDeFuzzy(), (0.04f + 0.36f + 0.4f) / 1.4f, 1e-6f);

    // The centroid of a level set is its middle, and stays until it is worked out again.
    sum.SetAll(0.3f);
    EXPECT_NEAR(sum.GetDeFuzzy(), (0.04f + 0.36f + 0.4f) / 1.4f, 1e-6f);
    sum.CalcDeFuzzy();
    EXPECT_NEAR(sum.GetDeFuzzy(), 0.5f, 1e-6f);
}

TEST(MoveCategory, EachHasItsBits) {
    // The codes run from 49 to 69 in this order. Code 66 is the one with two bits, 0x80000200.
    const std::uint32_t flags1[] = {0x20000, 0x40000,  0x80000,  0x100000,   0x1,       0x2,       0x4,
                                    0x8,     0x400000, 0x800000, 0x4000000,  0x8000000, 0x2000000, 0x1000000,
                                    0x40,    0x80,     0x100,    0x80000200, 0x20,      0x800,     0x400};
    for (std::uint32_t i = 0; i < std::size(flags1); ++i) {
        EXPECT_EQ(GrCategoryFlags(GeMoveCategory{49 + i}).flags1.Bits(), flags1[i]) << 49 + i;
    }
    for (const auto& [code, bits] :
         {std::pair(19u, 0u), {37, 0x20000}, {38, 0x80000}, {48, 0x4000000}, {70, 0x400000}}) {
        EXPECT_EQ(GrCategoryFlags(GeMoveCategory{code}).flags2.Bits(), bits) << code;
    }
}

TEST(AIFiles, HaveTheseBytes) {
    const tools::Bytes rules = tools::WriteRuleSet({{kTargetDistance, 3, ScIdentifier("pnch"), 0x104}});
    // The file is big-endian. After the count comes 12 twice, with different meanings: first the
    // offset of the rules, then the number of the input kTargetDistance. Two bytes of padding fill
    // the rule up to 12 bytes.
    EXPECT_THAT(std::span(rules).first(24),
                testing::ElementsAreArray<std::uint8_t>(
                    {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 12, 0, 12, 0, 3, 'p', 'n', 'c', 'h', 1, 4, 0, 0}));

    const tools::Bytes sets = tools::WriteFuzzySets({{1}, {2}});
    EXPECT_THAT(std::span(sets).first(10), ElementsAre(0, 0, 0, 2, 0, 0, 0, 8, 0x3F, 0x80));
    // The sets are 48 bytes apart, so the second one starts here, with the first byte of 2.0f.
    EXPECT_EQ(sets.at(8 + 48), 0x40);

    tools::Bytes path(48 + 36);
    // Path files are little-endian. The portal's two points are 16 bytes apart, so the 1 ends at
    // byte 3 and the 2, a z, at byte 27. The node's own number follows at 32 and the neighbour's
    // at 36.
    path[2] = 0x80, path[3] = 0x3F, path[27] = 0x40, path[32] = 7, path[36] = 9;
    // A closing record holds -8 where a portal has its node's number, and stops right after the
    // neighbour's.
    path[80] = 0xF8, path[81] = path[82] = path[83] = 0xFF;
    EXPECT_EQ(tools::WriteAip({7, {{{1, 0, 0}, {0, 0, 2}, 9}}}), path);
}

TEST(PathFind, ReadsOnlySoundPortals) {
    // The first portal leads to a neighbour numbered 200, which is out of range. It is dropped
    // without failing the file, and the second portal is still read.
    tools::Bytes bytes = tools::WriteAip({7, {{.neighbour = 200}, {{1, 2, 3}, {4, 5, 6}, 9}}});
    bytes.resize(2 * 48);  // no terminator
    ScByteReader file(bytes, std::endian::little);
    const GsPathNode node = GcPathFind::ReadNode(file);
    EXPECT_TRUE(file.Ok());
    ASSERT_EQ(node.portals.size(), 1);
    EXPECT_EQ(node.portals[0].GetMiddle(), ScPoint3d(2.5f, 3.5f, 4.5f));

    // This is the node's own number, which was 7. A bad neighbour costs one portal, but a bad node
    // fails the file.
    bytes[32] = 200;
    GcPathFind::ReadNode(file);
    EXPECT_FALSE(file.Ok());
}

// Node 0 has doors to the east (1), north (2) and south (3). Only 2 and 3 lead on, to 4.
TEST(PathFind, GoesStraightIfItCanAndElseByTheNearestPortalThatLeadsThere) {
    const GsPathNode start{
        0, {{{10, 0, -5}, {10, 0, 5}, 1}, {{-5, 0, -10}, {5, 0, -10}, 2}, {{-5, 0, 10}, {5, 0, 10}, 3}}};
    const GsPathNode north{2, {{.mNeighbour = 0}, {.mNeighbour = 4}}}, south{3, {{.mNeighbour = 4}}};
    // The edges are kept in one table for all nodes, and a route from node 0 can only be found
    // once the nodes beyond it are in there too.
    for (const GsPathNode* node : {&start, &north, &south}) GcPathFind::RegisterEdges(*node);
    const auto headFor = [](std::int32_t goal, ScPoint3d place, std::int32_t avoid = GcPathFind::kNoNode) {
        return GcPathFind::ComputeDirection(0, kZeroPoint3d, goal, place, avoid);
    };

    // The straight line crosses z = -10 at x = 0.11, inside the north door. That door leads on to
    // 4, so the goal's own place is returned.
    EXPECT_EQ(headFor(4, {1, 0, -90}), ScPoint3d(1, 0, -90));
    // The straight line would go through the east door, which is a dead end. The other two doors
    // are equally far from the start, but the middle of the south one is nearer to the goal, whose
    // z is 1.
    EXPECT_EQ(headFor(4, {90, 0, 1}), ScPoint3d(0, 0, 10));
    EXPECT_EQ(headFor(4, {90, 0, 1}, 3), ScPoint3d(0, 0, -10));
    // A goal that is itself to be avoided has no way to it, even though it is next door.
    EXPECT_EQ(headFor(1, {90, 0, 1}, 1), std::nullopt);
    EXPECT_EQ(headFor(0, {1, 0, 1}), std::nullopt);

    GcPathFind::UnregisterEdges(south);
    // With the edges of 3 gone and 2 avoided, nothing leads to 4 any more.
    EXPECT_EQ(headFor(4, {90, 0, 1}, 2), std::nullopt);
}

TEST_F(AITest, CrossesTheFloorUnderATurnedCameraAndLandsAHit) {
    // Rules that name no input or no set are passed over.
    Rules rules{{GeAIInput{85}, kAny, kBlock, kBetter}, {kHealth, 28, kBlock, kBetter}, Always(kBlock, 28)};
    rules.insert(rules.end(), kBrawler.begin(), kBrawler.end());
    Start(rules, {-600, 0, 400}, {300, 0, -200});
    // The stick works relative to the camera. Looking from another side than Start does shows that
    // the AI turns its direction to match.
    Look({2000, 300, -1500});

    GameEvents hits;
    // RunUntil may ask once more after success. Without the first half of the condition, that
    // second call would overwrite the hits with an empty list.
    ASSERT_TRUE(RunUntil([&] { return !hits.empty() || !(hits = TakeEvents(GeEvent::kAttackHit)).empty(); }));
    EXPECT_EQ(hits[0].values[0], mOwn);
    EXPECT_EQ(hits[0].values[1], mTarget);
}

TEST_F(AITest, BlocksAnAttackButRestsAfterFourSecondsOfBlocking) {
    Start({{kTargetAttacks, kTrue, kBlock, kGood}}, {0, 0, 70}, {0, 0, 0});
    // The fighter stands at z = 70 and has to turn round to face its target at the origin.
    mOwn->SetOrientation(180);
    RunFrames(5);
    EXPECT_TRUE(Plays(kIdleMove));
    Tap(1, "A");
    RunFrames(12);
    // The third value of a hit says that it was blocked.
    EXPECT_EQ(TakeEvents(GeEvent::kAttackHit).at(0).values[2], true);

    // The first step uses up the four seconds and the second goes just past them, which starts the
    // rest. It still holds after another 4.9 seconds and is over after 5.1, so it lasts about
    // five.
    Think(4);
    Think(0.01f);
    Think(4.9f);
    EXPECT_EQ(Input(kShouldNotBlock), 1);
    Think(0.2f);
    EXPECT_EQ(Input(kShouldNotBlock), 0);
}

TEST_F(AITest, FetchesACrateAndThrowsItAtItsTarget) {
    constexpr ScIdentifier kPick("pick"), kCarry("carr"), kThrow("thrw");
    const ScFlags<GeMoveType> holding(GeMoveType::kHolding);
    // The crate may be reached standing or running, so both moves lead on to picking it up.
    for (ScIdentifier move : {kIdleMove, kRunMove})
        mFighter.Move(move).transitions.push_back({Key::kPickUpThrowie, kPick});
    mFighter.moves.push_back({.id = kPick, .followUp = kCarry, .enabledButtons = {}});
    // Carrying follows itself and so lasts until the second attack button ends it with the throw.
    mFighter.moves.push_back({.id = kCarry,
                              .followUp = kCarry,
                              .type = holding | GeMoveType::kIdle,
                              .flags = GeMoveFlag::kWithThrowie,
                              .transitions = {{Key::kAttack2, kThrow}}});
    mFighter.moves.push_back({.id = kThrow, .followUp = kIdleMove, .type = GeMoveType::kAttack});
    mFighter.events.push_back({kPick, {{Grab_Event, 0.1f}}});
    mFighter.events.push_back({kThrow, {{Throw_Event, 0.1f}}});
    // Throwing is worth more than picking up, so once the fighter holds a crate it does not go for
    // another.
    Start({{kThrowieCloseness, kTrue, kPickupThrowie, kGood}, {kHoldsThrowie, kTrue, kThrowieAttack, kBetter}},
          {300, 0, 0}, {-300, 0, -700});
    GcCharacter& crate = AddProp({-400, 0, 0});
    RunFrames(2);
    // The crate is 700 away, and 1 - 700 / 1000 = 0.3.
    EXPECT_NEAR(Input(kThrowieCloseness), 0.3f, 0.01f);

    ASSERT_TRUE(RunUntil([&] { return crate.mThrower == mOwn; }));
    // The way to the crate runs along -x, but the target stands off to -z. The fighter has to turn
    // before it throws, and 0.99 allows about 8 degrees of error.
    const ScVector toTarget = (mTarget->GetPosition() - mOwn->GetPosition()).Normalized();
    EXPECT_GT(SrDotProduct(mOwn->GetForwardVector(), toTarget), 0.99f);
}

TEST_F(AITest, ReportsOpponentsThatCrossItsRadius) {
    Start({}, {0, 0, 0}, {400, 0, 0});
    mOwn->mTargetingRadius = 300;
    const auto eventsWithTargetAt = [&](float x) {
        mTarget->MoveToPosition({x, 0, 0});
        RunFrames(6);
        GameEvents events = TakeEvents();
        // Moving the target can raise other events as well; those with lower numbers are left out.
        std::erase_if(events, [](const GameEvent& event) { return event.number < GeEvent::kTargetEnteredRadius; });
        return events;
    };
    EXPECT_THAT(eventsWithTargetAt(301), ElementsAre());
    EXPECT_THAT(eventsWithTargetAt(299), ElementsAre(GameEvent{GeEvent::kTargetEnteredRadius, {mOwn, mTarget}}));
    EXPECT_THAT(eventsWithTargetAt(301), ElementsAre(GameEvent{GeEvent::kTargetLeftRadius, {mOwn, mTarget}}));
    // The target was outside just before, so coming in to 200 would be reported if it could be
    // hurt.
    mTarget->SetFlag(GeCharacterFlag::kInvulnerable);
    EXPECT_THAT(eventsWithTargetAt(200), ElementsAre());
}

TEST_F(AITest, ReportsADefeatedTargetAtEachDecisionAndSurvivesWhatTheScriptDoesThen) {
    Start(kBrawler, {0, 0, 0}, {400, 0, 0}, R"(
        var gReports;
        entry Setup() { gReports = 0; }
        entry OnEvent(event) {
            if (event != 34) return;
            gReports++;
            if (gReports < 3) return;
            Own().mVar19 = nothing;
            GcCharacterDirector::Remove('cnt1');
            GcCharacterDirector::Remove('cnt2');
        })");
    mTarget->mVars[kHealthVar].Reset(ScOSIVariant::Integer(0));
    RunFrames(4);
    // This would also pass on an empty list, so the count from the script is checked as well.
    EXPECT_THAT(TakeEvents(GeEvent::kAITargetDefeated), testing::Each(GameEvent{GeEvent::kAITargetDefeated, {mOwn}}));
    EXPECT_EQ(Global("gReports"), 2);
    gEventListener = nullptr;  // it would keep the two alive
    RunFrames(10);
    // The count stays at 3, as there is nobody left to report anything.
    EXPECT_EQ(Global("gReports"), 3);
}

TEST_F(AITest, StandsStillWithoutATargetOrHealthUnlessItIsSentSomewhere) {
    Start({Always(kCloseDistanceFast)}, {0, 0, 0}, {600, 0, 0});
    Think();
    EXPECT_NE(Stick(), kCentred);
    // The second change gives the health back first, so that only the missing target can be what
    // stops the fighter.
    for (const char* change : {"Own().mVar10 = 0.0;", "Own().mVar10 = 1.0; Own().mVar19 = Own().GetGepetto();"}) {
        Execute(change);
        Think();
        EXPECT_EQ(Stick(), kCentred) << change;
    }
    // An order to go to a point counts even without a target: the stick goes fully left, towards x
    // = -500.
    mOwn->SetFlag(GeCharacterFlag::kGoToTransitionPoint);
    mOwn->mTransitionTargetPoint = {-500, 0, 0};
    Think();
    EXPECT_LE(Stick().first, 1);

    // A character that has no AI ignores its settings.
    Execute(
        R"(var c: GcCharacter = GcCharacterDirector::Get('cnt1'); c.LoadAIRuleSet("rules.slb"); c.SetPauseDelay(1.0);)");
}

TEST_F(AITest, SensesItselfAndItsTarget) {
    Start({}, {0, 0, 0}, {0, 0, 250}, "entry AIProcess(own) { return [own]; }");
    AddFighter(3, {-200, 0, 0});
    AddProp({0, 201, -100}).SetPosition({0, 201, -100});
    Execute(R"(var own = Own(); own.mVar0 = 0.25; own.mVar9 = 2; own.mVar10 = 0.75; own.mVar13 = 0.5; own.mVar15 = 0x14;
               var target: GcCharacter = own.mVar19; target.mVar10 = 0.25; target.mVar14 = 3.0; target.mVar15 = 0x80;)");
    // The move usage is set by hand, since no move has been played often enough here to fill it.
    mOwn->mMoveUsage = {3, 1, 0, 0, 0, 0, 1, 0, 3};
    RunFrames(3);

    std::map<int, float> expected{{0, 0.25f},  {2, 0.75f},  {5, 0.5f},   {12, 0.25f}, {13, 0.25f}, {14, 0.75f},
                                  {37, 3},     {39, 1},     {54, 1},     {59, 1},     {61, 1},     {66, 1},
                                  {70, 0.25f}, {72, 0.75f}, {74, 0.75f}, {75, 0.25f}};
    // Looking up a number that is not in the map gives 0, so the loop also checks that the other
    // inputs stay silent. The target's distance of 250 shows as 0.25 at input 12.
    for (std::uint16_t i = 0; i < kNumAIInputs; ++i) EXPECT_NEAR(Input(GeAIInput{i}), expected[i], 1e-3f) << i;
}

TEST_F(AITest, SensesATargetAboveOrBelow) {
    Start({}, {0, 0, 0}, {0, 0, 0});
    mOwn->MoveToPosition(kZeroPoint3d);
    GcMoveInterpreter& mover = *mTarget->mMoveInterpreter;
    const auto sense = [&](ScPoint3d place, GeAIInput input) {
        mTarget->SetPosition(mOwn->GetPosition() + place);
        Think();
        return Input(input);
    };
    EXPECT_NEAR(sense({30, 200, 0}, kTargetOverhead), 0.8f, 1e-3f);
    EXPECT_EQ(sense({300, -250, 0}, kDiveLinedUp), 1);
    // The flag is set by hand, so no pole is needed. A climber 299 up counts as above and one 301
    // up as higher, with the border between the two at about 300.
    mover.mClimbing = true;
    EXPECT_EQ(sense({0, 159, 0}, kTargetClimbsAbove), 0);
    EXPECT_EQ(sense({0, 299, 0}, kTargetClimbsAbove), 1);
    EXPECT_EQ(sense({0, 301, 0}, kTargetClimbsHigher), 1);

    mTarget->ForgetFloor();
    // Once the target has no floor, its height counts for more: 200 straight up reads as 0.5 and
    // not as 0.2.
    EXPECT_NEAR(sense({0, 200, 0}, kTargetDistance), 0.5f, 1e-3f);
    EXPECT_EQ(sense({300, 100, 0}, kTargetAJumpAway), 1);
}

TEST_F(AITest, SteersWithTheStick) {
    Start({}, {0, 0, 0}, {600, 0, 600});
    const auto to = [&](float x, float z = 0) { return mOwn->mMoveInterpreter->GetPosition() + ScVector(x, 0, z); };
    // 127 + 127 * (0.65, 1, 0.75, 200 / 450, 0.65)
    for (const auto& [distance, x] : {std::pair(300, 209), {500, 254}, {300, 222}, {200, 183}, {300, 209}}) {
        AI().CloseDistance(to(distance));
        EXPECT_EQ(Stick(), std::pair(x, 127)) << distance;
    }
    AI().CloseDistanceSlow(to(0, -900));
    EXPECT_EQ(Stick(), std::pair(127, 45));
    AI().GainDistance(to(40));
    EXPECT_EQ(Stick(), std::pair(0, 127));
    AI().CloseDistanceFast(to(20, 20));
    // The point is only 28 away, which counts as having arrived.
    EXPECT_EQ(Stick(), kCentred);

    mOwn->mFlags.Set({GeCharacterFlag::kSteerAroundRequest, GeCharacterFlag::kHopRequest});
    AI().SetObstaclePoint(to(50, 10));
    AI().CloseDistanceFast(to(500));
    // The obstacle lies a little to the +z side, so the stick turns 45 degrees to the other one:
    // 127 × 0.707 is cut to 89, giving 127 + 89 and 127 - 89.
    EXPECT_EQ(Stick(), std::pair(216, 38));
    EXPECT_TRUE(Button(GeButton::kJump).pressed);
    AI().ResetController();
    AI().CloseDistanceFast(to(500));
    // Both requests are gone by the next call, so the fighter runs straight on and lets go of the
    // jump button.
    EXPECT_EQ(Stick(), std::pair(254, 127));
    EXPECT_TRUE(Button(GeButton::kJump).released);
}

TEST_F(AITest, HopsOverALowWall) {
    // The wall stands at x = 0, between the two, and reaches 1000 to either side, so the way leads
    // over it.
    mArena.volumes.polygons.push_back(tools::Wall({0, -1000}, {0, 1000}, 80));
    Start({Always(kCloseDistanceFast)}, {-300, 0, 0}, {700, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return Distance() < 100; }));
}

TEST_F(AITest, CountersDodgesAndMountsByTheRightButtons) {
    Start({}, {0, 0, 0}, {150, 0, 0});
    const auto run = [&](GeAITactic tactic) {
        // Buttons from the tactic before would otherwise still be held and count for this one.
        AI().ResetController();
        AI().RunTactic(tactic, 0);
    };
    Tap(1, "A");
    RunFrames(2);
    run(kCounter);
    EXPECT_TRUE(Button(GeButton::kAttack1).pressed && Button(GeButton::kBlock1).pressed);
    run(kMountPole);
    EXPECT_TRUE(Button(GeButton::kJump).pressed);
    run(kCeilingAttack);
    EXPECT_TRUE(Button(GeButton::kGrab).pressed);

    mTarget->mMoveInterpreter->mClimbing = true;
    mTarget->SetPosition({0, 300, 0});
    run(kPoleAttack);
    EXPECT_EQ(Stick(), std::pair(127, 0));

    // The crate will pass on the side of +z.
    GcCharacter& crate = AddProp({-400, 0, 0});
    AI().mPerception.mThrownObject = &crate;
    run(kDodge);
    // A crate that does not move is no threat, whatever the tactic says.
    EXPECT_EQ(Stick(), kCentred);
    // At 900 along x the crate needs 400 / 900 of a second to arrive and has drifted 22 towards +z
    // by then, so the fighter steps to -z.
    crate.mMoveInterpreter->SetVelocity({900, 0, 50});
    run(kDodge);
    EXPECT_LE(Stick().second, 1);
}

TEST_F(AITest, DodgesItsTargetsProjectilesThatAreOnTheirWay) {
    Start({{kProjectileThreat, kTrue, kDodge, kBetter}}, {0, 0, 0}, {600, 0, 0});
    constexpr std::int32_t kHop = 0x200, kSidestep = 0x400;
    const struct {
        const char* firer;
        std::int32_t flags;
        float x;
        bool threatens;
    } shots[] = {
        {"cnt1", kSidestep, 300, true},   {"cnt1", kHop, 300, true}, {"cnt1", 0, 300, false},  // not to be dodged
        {"cnt2", kSidestep, 300, false},                                                       // its own
        {"cnt1", kSidestep, -100, false},                                                      // gone past
    };
    for (const auto& [firer, flags, x, threatens] : shots) {
        SCOPED_TRACE(testing::Message() << firer << " " << flags << " at " << x);
        // A shot left over from the round before would still be on its way and could be sensed
        // again.
        GcProjectile::KillAll();
        Execute(std::string("var p: GcProjectile = GcProjectile::Create(5.0, 0, ") + std::to_string(flags) +
                "); p.mVar = [GcCharacterDirector::Get('" + firer + "')]; p.SetCurrentPostTranslation(" +
                std::to_string(x) + ", 100.0, 50.0); p.SetCurrentPostTranslationVelocity(-400.0, 0.0, 0.0);");
        AI().ResetController();
        Think();
        EXPECT_EQ(Input(kProjectileThreat), threatens ? 1 : 0);
        EXPECT_EQ(AI().mPerception.mIncomingProjectile != nullptr, threatens);
        EXPECT_EQ(Button(GeButton::kJump).pressed, threatens && flags == kHop);
        if (!threatens) continue;
        // Away from the side that it passes on, which is the camera's; or at the target, and over the shot.
        EXPECT_LE(flags == kSidestep ? Stick().second : 254 - Stick().first, 5);
    }
}

// A threat that it saw before is let go once the projectile has gone, even while it no longer looks at its target.
TEST_F(AITest, DodgesNoProjectileThatHasGone) {
    // The rule always asks for a dodge, so whether the fighter really moves depends only on the
    // projectile that its senses still hold.
    Start({Always(kDodge, kBetter)}, {0, 0, 0}, {600, 0, 0});
    constexpr std::int32_t kHop = 0x200;
    const ScriptValue shot = Execute("var p: GcProjectile = GcProjectile::Create(5.0, 0, " + std::to_string(kHop) +
                                     R"(); p.mVar = [GcCharacterDirector::Get('cnt1')];
                                        p.SetCurrentPostTranslation(300.0, 100.0, 50.0); return p;)");
    Think();
    ASSERT_EQ(AI().mPerception.mIncomingProjectile.Get(), shot.As<GcProjectile>());
    ASSERT_TRUE(Button(GeButton::kJump).pressed);

    shot.As<GcProjectile>()->Kill();
    mTarget->mVars[kHealthVar].Reset(ScOSIVariant::Integer(0));  // no threats are looked for
    AI().ResetController();
    // The first dodge may have left a request to hop, which would press the button again without
    // any projectile.
    mOwn->ClearFlag(GeCharacterFlag::kHopRequest);
    Think();
    EXPECT_EQ(AI().mPerception.mIncomingProjectile, nullptr);
    EXPECT_FALSE(Button(GeButton::kJump).pressed);
    EXPECT_EQ(Stick(), kCentred);
}

TEST_F(AITest, BlundersAsOftenAsItsStupiditySays) {
    Start({Always(kBlock, kBetter), Always(kLetGo), Always(kPunchMove)}, {0, 0, 0}, {600, 0, 0});
    const auto countPresses = [&](int stupidity, GeButton button) {
        Execute("Own().SetStupidityPercentage(" + std::to_string(stupidity) + ");");
        int count = 0;
        for (int i = 0; i < 1000; ++i) {
            Think();
            count += Button(button).pressed;
        }
        return count;
    };
    EXPECT_EQ(countPresses(0, GeButton::kBlock1), 1000);
    // A percentage above 100 is not taken as more stupidity: the fighter blunders as little as at
    // 0.
    EXPECT_EQ(countPresses(101, GeButton::kBlock1), 1000);
    // The chance of a blunder is 40 in 101, which leaves 604 of 1000 decisions for the best rule.
    // The spread of such a count is about 15, so 60 leaves ample room for luck.
    EXPECT_NEAR(countPresses(40, GeButton::kBlock1), 604, 60);
    EXPECT_NEAR(countPresses(100, GeButton::kAttack1), 495, 60);  // the two that tie share the blunders
}

// Any fighter's rules may hand it the boss's set piece, which nothing makes it blunder out of. Without the arches the
// piece only sets itself up, and that puts the wall under the fighter.
TEST_F(AITest, PlaysTheBossSetPieceWhateverItsStupidity) {
    Start({Always(kBoss, kBetter), Always(kBlock)}, {0, 0, 0}, {600, 0, 0});
    // The wall starts well away from the fighter, so finding it below him proves that the piece
    // has moved it.
    const GcCharacter& wall = Spawn(mProp.id, ScIdentifier("z02\0"), false, {300, 0, -300});
    // An ordinary best rule would give way to the block in nearly each decision at this setting.
    Execute("Own().SetStupidityPercentage(100);");
    int blocks = 0;
    for (int i = 0; i < 200; ++i) {
        Think();
        blocks += Button(GeButton::kBlock1).pressed;
    }
    EXPECT_EQ(blocks, 0);
    EXPECT_TRUE(Near(wall.GetPosition(), mOwn->GetPosition() - ScVector(0, 100, 0), 0.01f));
}

TEST_F(AITest, PausesBeforeAnAttackUntilItsRulesAreCleared) {
    Start({Always(kPunchMove)}, {0, 0, 0}, {600, 0, 0});
    const auto countTurnsUntilAttack = [&] {
        int turns = 0;
        do {
            // Each turn is a quarter of a second, so three turns make 0.75 and cover the minimum
            // of 0.7. A result of 20 means that no attack came at all.
            Think();
        } while (++turns < 20 && !Button(GeButton::kAttack1).pressed);
        return turns;
    };
    // The maximum is below the minimum, so each pause is the minimum: three turns.
    Execute("Own().SetPauseBeforeAttack(0.7, 0.6); Own().SetPauseDelay(0.3);");
    EXPECT_EQ(countTurnsUntilAttack(), 1);
    EXPECT_EQ(countTurnsUntilAttack(), 4);

    Execute(R"(Own().ClearAIRuleSet(); Own().LoadAIRuleSet("missing.slb");)");
    EXPECT_EQ(countTurnsUntilAttack(), 20);
    Execute(R"(Own().LoadAIRuleSet("rules.slb");)");
    // The attack comes at once again, though the last one would have called for a pause: clearing
    // the rules has dropped the pauses too.
    EXPECT_EQ(countTurnsUntilAttack(), 1);
}

TEST_F(AITest, StopsForBreathOnALongRun) {
    Start({Always(kCloseDistanceFast)}, {-900, 0, 0}, {900, 0, 0});
    // The fighter runs for one second and rests for half a second, so it stands from about frame
    // 60 to frame 90. The checks fall at frames 55, 80 and 110.
    Execute("Own().SetMovementPause(1.0, 1.0, 0.5, 0.5);");
    RunFrames(55);
    EXPECT_TRUE(Plays(kRunMove));
    RunFrames(25);
    EXPECT_TRUE(Plays(kIdleMove));
    RunFrames(30);
    EXPECT_TRUE(Plays(kRunMove));
}

// Three squares in an L, with nothing in the fourth corner.
TEST_F(AITest, GoesRoundACornerByThePortalsAndOutlivesItsArena) {
    // Each portal is the shared edge of two squares, and it is listed in the nodes of both so that
    // it can be passed either way.
    const tools::Portal west{{0, 0, 0}, {0, 0, 600}}, north{{0, 0, 0}, {600, 0, 0}};
    const auto square = [](float x, float z, tools::PathNode node) {
        tools::CollisionPolygon polygon = tools::Block({x, -200, z}, {x + 600, 0, z + 600});
        polygon.path = std::move(node);
        return polygon;
    };
    mArena.volumes.polygons = {square(-600, 0, {0, {{west.start, west.end, 1}}}),
                               square(0, 0, {1, {{west.start, west.end, 0}, {north.start, north.end, 2}}}),
                               square(0, -600, {2, {{north.start, north.end, 1}}})};
    // The straight line leaves the first square at x = -400 and crosses the missing corner, so a
    // fighter that simply ran at its target would fall.
    Start({Always(kCloseDistance)}, {-500, 0, 100}, {100, 0, -500});

    std::set<int> floors;
    EXPECT_TRUE(RunUntil([&] {
        // Being in the air counts as -1. The exact list below therefore shows that the fighter set
        // foot on all three squares and never left the ground.
        floors.insert(mOwn->mStandingOn ? mOwn->mStandingPolygon : -1);
        return Distance() < 200;
    }));
    EXPECT_THAT(floors, ElementsAre(0, 1, 2));

    // Back at the start, the fighter is on its way through the portals again when the arena is
    // taken from under it.
    mOwn->MoveToPosition({-500, 0, 100});
    RunFrames(10);
    TakeEvents();
    GcCharacterDirector::Remove(mArena.id);
    RunFrames(30);
    // Node 1 led straight to node 2 before, so no answer here means that the arena has taken its
    // edges out of the table.
    EXPECT_EQ(GcPathFind::ComputeDirection(1, {}, 2, {}, 0), std::nullopt);
}

}  // namespace
