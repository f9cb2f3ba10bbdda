/*
 * Checks how the character director keeps its lists, reports collisions and builds arenas, by
 * running a small game world and comparing events, positions and counts afterwards. The Characters
 * tests boot the world, add fighters, props or pedestals, run frames and then take the events that
 * have gathered. The Arenas tests put an object table and a placement table on the disc, boot, and
 * add the arena by name, so that placements become characters through their kinds. The
 * DirectorTables tests read tables without the world set up. The director's state is static, so
 * tests reach it directly as well as through script calls.
 */
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "tests/game/support/WorldTest.h"
#include "tools/tables/ArenaTables.h"

namespace {

using Director = GcCharacterDirector;
using enum GeCharacterFlag;
using enum GeEvent;

constexpr ScIdentifier kCrates(0x100u);
constexpr ScIdentifier kSpares(0x200u);
constexpr ScIdentifier kBlanks(0x300u);

// An instance's id is its kind's id plus its number, so the second crate is 0x101. The kinds lie
// 0x100 apart, which leaves room for 256 instances before the next kind's ids begin. Callers that
// dereference the result need the instance to exist.
GcCharacter* Instance(ScIdentifier kind, std::uint32_t number) { return Director::Get(ScIdentifier(kind + number)); }

class Characters : public WorldTest {
protected:
    // A block of side 200 with its top at 100.
    TestCharacter Pedestal() {
        TestCharacter pedestal{.id = ScIdentifier("pede")};
        pedestal.volumes.polygons = {tools::Block({-100, 0, -100}, {100, 100, 100})};
        return pedestal;
    }

    // The kind 'pede' must already have been put in place by BootWithPedestal. The flags are
    // assigned, not merged, so anything Spawn set is replaced, and tests that need more flags add
    // them afterwards. The instance id is 'pede' as well, which is how Hide and the scripts find
    // the block.
    GcCharacter& AddPedestal(const ScPoint3d& position) {
        GcCharacter& pedestal = Spawn(ScIdentifier("pede"), ScIdentifier("pede"), false, position);
        pedestal.mFlags = kArenaPieceFlags;
        return pedestal;
    }

    void BootWithPedestal(std::string_view script = "") {
        Put(Pedestal());
        BootWorld(script);
    }

    // The fall is started after the move, so that it begins at the new height even for a fighter
    // who was standing.
    static void Drop(GcCharacter& fighter, const ScPoint3d& from) {
        fighter.MoveToPosition(from);
        fighter.Fall();
    }
};

// The second Add returns 0 because 'cnt1' is already taken, while AddAutoID finds an id of its
// own. Nobody is shown yet, so the count of humans is still 0.
TEST_F(Characters, OnlyShownHumansCountAndRemovingOneDoesNotUncountIt) {
    BootWorld();
    EXPECT_EQ(Eval("GcCharacterDirector::Add(\"a\", 'hero', 1, 'cnt1')"), 1);
    EXPECT_EQ(Eval("GcCharacterDirector::Add(\"b\", 'crat', 0, 'cnt1')"), 0);
    EXPECT_EQ(Eval("GcCharacterDirector::AddAutoID(\"c\", 'crat', 0)"), 1);
    EXPECT_EQ(Director::mNumHumans, 0);

    // Repeating Show or Hide changes nothing, and an unknown id is ignored, so the count goes from
    // 0 to 1 and back to 0 instead of to 2 or -1.
    Execute("GcCharacterDirector::Show('cnt1'); GcCharacterDirector::Show('cnt1'); GcCharacterDirector::Show('nope');");
    EXPECT_EQ(Director::mNumHumans, 1);
    EXPECT_EQ(Director::sCharacters.size(), 2);
    Execute("GcCharacterDirector::Hide('cnt1'); GcCharacterDirector::Hide('cnt1');");
    EXPECT_EQ(Director::mNumHumans, 0);

    // Removing a character that is still shown leaves the count at 1, although the id no longer
    // finds anyone. Code that needs the count to drop has to call Hide first.
    Execute("GcCharacterDirector::Show('cnt1'); GcCharacterDirector::Remove('cnt1');");
    RunFrames();
    EXPECT_EQ(Director::mNumHumans, 1);
    EXPECT_EQ(Eval("GcCharacterDirector::Get('cnt1')"), ScriptValue());
    EXPECT_EQ(Director::sCollisionCharacters.size(), 1);
}

// The script asks for its changes from within event 12 and then queries the floor at once. The
// queried point is far from the prop, so the answer depends on the arena alone.
TEST_F(Characters, RequestsInsideTheBoundaryPassWaitForItsEnd) {
    BootWorld(R"(
        var gFloorThen;
        entry OnEvent(event) {
            if (event != 12) return;
            GcCharacterDirector::Hide('aren');
            GcCharacterDirector::Hide('prp1');
            GcCharacterDirector::Show('prp1');
            gFloorThen = GcCharacterDirector::HighestFloorUnderPoint(500, 70, 500);
        })");
    GcCharacter& prop = AddProp({300, 0, 0});
    GcCharacter& hero = AddFighter(1, {0, 100, 0});
    hero.Fall();
    // The limit of 60 frames ends the loop if no landing comes, and the expectations below then
    // fail instead of the test hanging.
    for (int frame = 0; frame < 60 && TakeEvents(kLanded).empty(); ++frame) RunFrames();

    // The floor at 0 was still found after Hide('aren'), so the request had not taken effect when
    // the script asked. Once the pass is over the arena is hidden and the hero has nothing to
    // stand on.
    EXPECT_EQ(Global("gFloorThen"), 0.0f);
    EXPECT_FALSE(Arena().IsShown());
    // The prop was added before the hero, so finding it at the back shows that Hide and Show were
    // both carried out, in order, and did not cancel each other out.
    EXPECT_EQ(Director::sCharacters.back(), &prop);
    EXPECT_TRUE(hero.IsInAir());
}

TEST_F(Characters, ALandingIsReportedOnceUnlessThePlatformIsRemovedFirst) {
    BootWithPedestal(R"(
        var gRemove, gFlags;
        entry Setup() { gRemove = 0; }
        entry OnEvent(event, who) {
            if (event == 3) gFlags = GcCharacter::GetFlags(who, 1);
            if (event == 12 && gRemove) GcCharacterDirector::Remove('pede');
        })");
    GcCharacter& pedestal = AddPedestal({});
    // Both flags are added to those AddPedestal assigned, so the block keeps its role as an arena
    // piece while it reports the landing.
    pedestal.mFlags.Set({kReportsContacts, kMarksLandings});
    GcCharacter& hero = AddFighter(1, {0, 200, 0});
    hero.Fall();
    RunFrames(40);
    {
        const GameEvents landings = TakeEvents(kLandingCollision);
        ASSERT_EQ(landings.size(), 1);
        EXPECT_EQ(landings[0].values.at(0), &hero);
        EXPECT_EQ(landings[0].values.at(1), &pedestal);
        // A fall of 100 under gravity doubled reaches about sqrt(2 * 1960 * 100) = 626 a second.
        EXPECT_LT(landings[0].values.at(3).Number(), -400) << "the speed at which it came down";
        EXPECT_EQ(landings[0].values.at(4), 1);
    }
    EXPECT_NEAR(hero.mMoveInterpreter->GetPosition().y, 100, 0.1);
    // The script read the flags while event 3 was being handled and saw bit 0x1000000 of word 1
    // set. Afterwards kReportingLanding is off again, so the mark lasts no longer than the report.
    EXPECT_TRUE(Global("gFlags").Integer() & 0x1000000);
    EXPECT_FALSE(hero.HasFlag(kReportingLanding));

    // Event 12 reaches the script before the landing collision is reported. Removing the platform
    // there leaves the later report without a partner, and it is dropped.
    Execute("gRemove = 1;");
    Drop(hero, {0, 200, 0});
    RunFrames(40);
    EXPECT_EQ(Director::Get(ScIdentifier("pede")), nullptr);
    EXPECT_TRUE(TakeEvents(kLandingCollision).empty());
}

TEST_F(Characters, AJumpEndsAtACeilingAndIsReported) {
    BootWithPedestal();
    GcCharacter& ceiling = AddPedestal({0, 230, 0});
    ceiling.SetFlag(kReportsContacts);
    GcCharacter& hero = AddFighter(1);
    Settle();
    Tap(1, "Y");
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        // The ceiling's underside is at 230 and the hero is 180 tall, so the feet can rise to 50
        // at most. It is checked after every frame, because a jump that passed through the block
        // for a moment would not show in the final position.
        ASSERT_LT(hero.GetPosition().y, 230 - 180 + 0.1);
    }
    const GameEvents bumps = TakeEvents(kHeadCollision);
    ASSERT_EQ(bumps.size(), 1);
    EXPECT_EQ(bumps[0].values.at(0), &hero);
    EXPECT_EQ(bumps[0].values.at(1), &ceiling);
    EXPECT_GT(bumps[0].values.at(3).Number(), 0) << "the speed at which it rose into the ceiling";
    EXPECT_NEAR(hero.GetPosition().y, 0, 0.1);
}

TEST_F(Characters, WalkingOffABlockOrHavingItHiddenFallsToTheFloor) {
    BootWithPedestal();
    AddPedestal({});
    GcCharacter& hero = AddFighter(1, {0, 120, 0});
    hero.Fall();
    Settle();
    // The block reaches from -100 to 100 in x, so a second's worth of walking along x takes the
    // hero past its edge.
    Do("pad 1 stick 1 0");
    RunFrames(60);
    Do("pad 1 stick 0 0");
    EXPECT_EQ(TakeEvents(kLanded).size(), 1);
    EXPECT_NEAR(hero.mMoveInterpreter->GetPosition().y, 0, 0.1);

    Drop(hero, {0, 120, 0});
    Settle();
    EXPECT_NEAR(hero.mMoveInterpreter->GetPosition().y, 100, 0.1);
    // Here the hero stands still and the support vanishes, so the fall has to start without any
    // movement of its own.
    Director::Hide(ScIdentifier("pede"));
    Settle();
    EXPECT_NEAR(hero.mMoveInterpreter->GetPosition().y, 0, 0.1);
}

// The arena has a small floor and a wall on the negative side only, so a hero who walks along
// positive x drops into the open.
TEST_F(Characters, APitReportsAHumanInEveryFrameBelowTheDeathDepth) {
    mArena.volumes.polygons = {tools::Floor(100), tools::Wall({-100, -100}, {-100, 100})};
    BootWorld();
    Execute("GcCharacterDirector::SetDeathDepth(-500);");
    GcCharacter& hero = AddFighter(1);
    // The prop lies below the depth of -500 from the start, yet no event names it, neither in the
    // first 30 frames nor in the last three.
    AddProp({0, -900, 0});
    Settle();
    Do("pad 1 stick 1 0");
    RunFrames(30);
    EXPECT_TRUE(TakeEvents(kBelowDeathDepth).empty());
    RunFrames(60);
    // Reports that have gathered so far are thrown away, so that exactly one for each of the next
    // three frames is left to compare.
    TakeEvents();
    RunFrames(3);
    EXPECT_EQ(TakeEvents(kBelowDeathDepth), GameEvents(3, {kBelowDeathDepth, {&hero}}));
}

TEST_F(Characters, ASensorLetsThroughThoseThatTripItAndStopsTheRest) {
    BootWithPedestal();
    GcCharacter& sensor = AddPedestal({200, 0, 0});
    sensor.mFlags.Set({kSensor, kReportsContacts});
    GcCharacter& hero = AddFighter(1);
    Settle();
    Do("pad 1 stick 1 0");
    RunFrames(30);
    // The sensor block is centred on 200 and begins at x = 100. The hero's radius is 30, so it is
    // stopped at 70.
    EXPECT_NEAR(hero.GetPosition().x, 70, 1);
    TakeEvents();
    RunFrames();
    const GameEvents bumps = TakeEvents(kSideCollision);
    ASSERT_EQ(bumps.size(), 2);  // one for each side, though several sweeps meet the pair
    EXPECT_EQ(bumps[0].values.at(0), &hero);
    EXPECT_EQ(bumps[1], (GameEvent{kSideCollision, {&sensor, &hero, 0.0f}}));

    hero.SetFlag(kTripsSensorsBySide);
    RunFrames(2);
    // All events are compared, not just one kind, so two frames must give two touches and no side
    // collision. The position beyond 80 shows that the hero is no longer held at 70.
    EXPECT_EQ(TakeEvents(), GameEvents(2, {kSensorTouched, {&hero, &sensor}}));
    EXPECT_GT(hero.GetPosition().x, 80);
}

// Two props of radius 30 need 60 between their centres, but while both carry kObject they may stay
// 20 apart. Clearing the flag on one is enough to push them apart, and the other loses its flag in
// the process.
TEST_F(Characters, ObjectsAtRestOverlapUntilOneIsDisturbed) {
    BootWorld();
    GcCharacter& left = AddProp({0, 0, 0});
    GcCharacter& right = AddProp({20, 0, 0});
    RunFrames(5);
    EXPECT_NEAR(right.GetPosition().x - left.GetPosition().x, 20, 0.01);

    left.ClearFlag(kObject);
    RunFrames(5);
    EXPECT_GE(right.GetPosition().x - left.GetPosition().x, 59.9);
    EXPECT_FALSE(right.HasFlag(kObject));
}

TEST_F(Characters, FloorsAndCeilingsAreTheNearestSurfacesOfBlocksAndRooms) {
    mArena.volumes.polygons = {tools::Enclosure({-500, -10, -500}, {500, 800, 500}),
                               tools::Block({0, 200, 0}, {100, 300, 100})};
    BootWorld();
    AddProp({-200, 0, 0}).SetFlag(kPlatform);
    AddProp({-400, 0, 0});

    // The block spans heights 200 to 300 inside a room from -10 to 800. At 299.5 the point still
    // counts as standing on top, but at 299 it is too deep and both the top and the underside are
    // passed over. Outside the room there is no surface, so each query returns the point's own
    // height, 70. The kPlatform prop gives a floor at 60 up to its radius of 30, hence 29 finds it
    // and 31 does not. The prop without that flag is no floor at all.
    const struct {
        ScPoint3d point;
        float floor, ceiling;
    } cases[] = {
        {{50, 100, 50}, -10, 200}, {{50, 400, 50}, 300, 800}, {{50, 299.5f, 50}, 300, 800}, {{50, 299, 50}, -10, 800},
        {{900, 70, 0}, 70, 70},    {{-200, 99, 29}, 60, 800}, {{-200, 99, 31}, -10, 800},   {{-400, 99, 0}, -10, 800},
    };
    for (const auto& [point, floor, ceiling] : cases) {
        SCOPED_TRACE(testing::Message() << point.x << " " << point.y << " " << point.z);
        EXPECT_EQ(Director::HighestFloorUnderPoint(point), floor);
        EXPECT_EQ(Director::LowestCeilingAbovePoint(point), ceiling);
    }
}

TEST_F(Characters, ProjectilesAndRingsMeetABodyAtAnyHeight) {
    mProp.volumes.spheres.reset();
    BootWorld();
    GcCharacter& prop = AddProp({0, 700, 0});
    const ScriptValue hit = ScriptValue::Array({&prop});
    const ScriptValue miss = ScriptValue::Array({});

    // Radii of 30 and 40 reach as far as 50.
    const std::pair<std::string, ScriptValue> cases[] = {
        {"Collision(49, 730, 0, 40, 0, 0, 1)", hit},
        {"Collision(51, 730, 0, 40, 0, 0, 1)", miss},
        {"Collision(0, 801, 0, 40, 0, 0, 1)", miss},
        {"Collision(0, 730, 0, 40, 0, 0)", miss},
        {"BlastRingCollision(51, 700, 0, 40, 90, 10, 1)", hit},
        {"BlastRingCollision(49, 700, 0, 40, 90, 10, 1)", miss},
        {"BlastRingCollision(51, 900, 0, 40, 90, 10, 1)", miss},
    };
    // The squares of the radii add up, 900 + 1600 = 2500, so 49 hits and 51 misses. Upwards, the
    // body ends at 760 and a radius of 40 reaches 800, so 801 misses. The same shot without the
    // final 1 finds nobody. For the ring the distances swap: 51 hits while 49 lies within its
    // hollow.
    for (const auto& [call, expected] : cases)
        EXPECT_EQ(Eval("GcCharacterDirector::Projectile" + call), expected) << call;

    // A character that has a holder is passed over, even by a shot that would otherwise go
    // straight through it.
    prop.mHolder = &Arena();
    EXPECT_EQ(Eval("GcCharacterDirector::ProjectileCollision(0, 730, 0, 40, 0, 0, 1)"), miss);
}

TEST_F(Characters, TheNearestTargetIsChosenByRankBeforeDistance) {
    BootWorld();
    GcCharacter& hero = AddFighter(1);
    GcCharacter& far = AddFighter(2, {900, 0, 0});
    GcCharacter& near = AddFighter(3, {200, 0, 0});
    const auto nearest = [&] { return Director::GetNearestTarget(hero, Director::TargetKind::kOthers); };
    EXPECT_EQ(nearest(), &near);

    // An integer in the opponent's variable names nobody.
    Director::SetInputState(hero.GetID(), kAIInput);
    hero.mVars[kAIOpponentVar].Reset(CreateVariant(5));
    RunFrames();
    hero.mVars[kAIOpponentVar].Reset(CreateVariant(&near));
    RunFrames();
    // With near as the hero's own opponent, far is preferred at 900 against 200. Making far
    // invulnerable lowers it in turn, but does not rule it out, as it is chosen again once near is
    // a thug.
    EXPECT_EQ(nearest(), &far);
    far.SetFlag(kInvulnerable);
    EXPECT_EQ(nearest(), &near);
    near.SetFlag(kThug);
    EXPECT_EQ(nearest(), &far);
    far.mVars[kHealthVar].Reset(CreateVariant(0));
    // With no health left far is out altogether, and a thug is no candidate for kOthers, so nobody
    // remains.
    EXPECT_EQ(nearest(), nullptr);
    EXPECT_EQ(Director::GetNearestTarget(hero, Director::TargetKind::kThugs), &near);
}

class Arenas : public WorldTest {
protected:
    // Both tables must be on the disc before the world boots, and the arena is added after that.
    // Crates carry a flag and a variable of their own, spares start hidden, and blanks have a zero
    // character id, so placing one creates nothing.
    void BootArena(const std::vector<tools::Placement>& placements) {
        tools::ObjectKind crate{.id = kCrates, .characterID = mProp.id, .flags = GcCharacterFlagSet(kPickup)};
        crate.vars[3] = -7;
        mDisc.Add("objecttable.slb", tools::WriteObjectTable({crate,
                                                              {.id = kSpares, .characterID = mProp.id, .shown = false},
                                                              {.id = kBlanks, .characterID = ScIdentifier(0u)}}));
        mDisc.Add("yard.slb", tools::WriteArenaTable(placements));
        BootWorld();
        AddArena();
    }

    void AddArena() { Execute("GcCharacterDirector::AddArena(\"yard.slb\");"); }
};

TEST_F(Arenas, AreAddedResetRemovedAndAddedAgainWithTheSameIds) {
    BootArena({{.object = kCrates, .position = {100, 0, 200}, .pitch = 370, .yaw = 540, .roll = -90},
               {.object = ScIdentifier(0x900u)},
               {.object = kBlanks},
               {.object = kSpares},
               {.object = kCrates, .position = {-100, 0, 0}}});
    const auto expectAsPlaced = [&] {
        RunFrames(2);
        // Five placements give three characters, since 0x900 has no row and kBlanks has no
        // character. The fourth is the world's own, which is also the one left after RemoveArena.
        ASSERT_EQ(Director::sAllCharacters.size(), 4);
        const GcCharacter& crate = *Instance(kCrates, 0);
        EXPECT_TRUE(Near(crate.GetPosition(), {100, 0, 200}));
        // Angles are wrapped by whole turns, so 370 becomes 10. A yaw of 540 is half a turn, for
        // which either sign is accepted here.
        EXPECT_TRUE(Near({crate.mPitch, std::abs(crate.GetOrientation()), crate.mRoll}, {10, 180, -90}));
        EXPECT_EQ(crate.mFlags.Bits(), GrWord1(0x10) | GrWord2(0x2000));
        EXPECT_EQ(ScriptValue(crate.mVars[3]), -7);
        EXPECT_TRUE(crate.IsShown() && crate.mCollisionPhysics->HasCylinder());
        EXPECT_EQ(Instance(kCrates, 1)->GetPosition().x, -100);
        EXPECT_FALSE(Instance(kSpares, 0)->IsShown());
        EXPECT_EQ(Eval("GcCharacterDirector::GetLoadedObjectCount(0x100)"), 2);
    };
    expectAsPlaced();

    // Everything expectAsPlaced looks at is spoilt first: position, variable, flags, collision and
    // visibility. The bare kind ids passed to Hide and Show are those of instance 0.
    GcCharacter& crate = *Instance(kCrates, 0);
    crate.MoveToPosition({0, 300, 0});
    crate.mMoveInterpreter->SetVelocity({500, 0, 0});
    crate.mVars[3].Reset(CreateVariant("broken"));
    crate.SetFlag(kSensor);
    crate.mCollisionPhysics->Disable(GcCollisionPhysics::CollisionFlags::kAll);
    Director::Hide(kCrates);
    Director::Show(kSpares);
    Execute("GcCharacterDirector::ResetArena();");
    expectAsPlaced();

    // Resetting after the removal must not bring anything back. Adding the arena again then has to
    // start numbering from 0, or Instance would not find the crates.
    Execute("GcCharacterDirector::RemoveArena(); GcCharacterDirector::ResetArena();");
    RunFrames();
    EXPECT_EQ(Director::sAllCharacters.size(), 1);
    EXPECT_EQ(Director::GetLoadedObjectCount(kCrates), 0);
    AddArena();
    expectAsPlaced();
}

TEST_F(Arenas, TheTableMatchesItsLiteralBytes) {
    // clang-format off
    const tools::Bytes literal = {
        0, 0, 0, 1,  0, 0, 0, 8,
        0, 0, 1, 0,  0x42, 0xC8, 0, 0,  0, 0, 0, 0,  0x43, 0x48, 0, 0,
        0x43, 0xB9, 0, 0,  0x44, 0x07, 0, 0,  0xC2, 0xB4, 0, 0,  0, 0, 0, 2,
        4, 0, 0, 0,  1, 0, 0, 0,  0xEE, 0xFF, 0xC0, 0};
    // clang-format on
    const tools::Placement crate{
        .object = kCrates, .position = {100, 0, 200}, .pitch = 370, .yaw = 540, .roll = -90, .tier = 2};
    // The writer is held to these bytes, and the same placement is then loaded by the game, so
    // writer and reader cannot drift apart together.
    EXPECT_EQ(tools::WriteArenaTable({crate}), literal);
    BootArena({crate});
    const GcCharacter& placed = *Instance(kCrates, 0);
    EXPECT_TRUE(Near(placed.GetPosition(), {100, 0, 200}));
    EXPECT_TRUE(Near({placed.mPitch, placed.GetOrientation(), placed.mRoll}, {10, -180, -90}));
    EXPECT_EQ(placed.mTier, 2);
}

TEST_F(Arenas, AnObjectHasTheMovesOfItsOwnFiles) {
    // The move data is changed before BootArena, because the boot has to pick it up.
    mProp.moveData = tools::MoveData{.baseDamage = 7};
    BootArena({{.object = kCrates}});
    EXPECT_EQ(Instance(kCrates, 0)->mMoveInterpreter->GetData().baseDamage, 7);
}

TEST_F(Arenas, ATierIsShownOnlyAsItBecomesCurrentAndWithoutDetailInACrowd) {
    BootArena({{.object = kSpares, .tier = 1}, {.object = kSpares, .tier = 0x11}, {.object = kSpares, .tier = 2}});
    const auto shown = [] {
        std::string marks;
        for (std::uint32_t i = 0; i < 3; ++i) marks += Instance(kSpares, i)->IsShown() ? 'x' : '-';
        return marks;
    };
    Director::ShowTier(1);
    EXPECT_EQ(shown(), "xx-");
    Director::HideTier(1);
    // Tier 1 is still the current tier after HideTier, so showing it again does nothing and the
    // objects stay hidden.
    Director::ShowTier(1);
    EXPECT_EQ(shown(), "---");
    Director::mNumHumans = 5;
    Director::ShowTier(2);
    Director::ShowTier(1);
    // Going to tier 2 first makes tier 1 new again. With five humans the object of tier 0x11 is
    // left out: its low digit is the tier and 0x10 marks it as detail. Tier 2 stays visible, as
    // showing one tier does not hide another.
    EXPECT_EQ(shown(), "x-x");

    // An arena that is missing still makes tier 0 the current one.
    Director::HideTier(1);
    Execute("GcCharacterDirector::AddArena(\"missing.slb\");");
    Director::ShowTier(1);
    EXPECT_EQ(shown(), "x-x");
}

TEST_F(Arenas, InstancesNeverTakeAnotherKindsIdsAndTheBoundaryPassCopesWithThem) {
    // The 257th crate would get 0x100 + 256 = 0x200, the id of the first spare. It is not created,
    // so that id still finds the spare at x = 5. The 256 crates share one position, which also
    // puts a full pile through the boundary pass.
    std::vector<tools::Placement> placements(257, {.object = kCrates});
    placements.push_back({.object = kSpares, .position = {5, 0, 0}});
    BootArena(placements);
    RunFrames();
    EXPECT_EQ(Director::GetLoadedObjectCount(kCrates), 256);
    EXPECT_EQ(Instance(kSpares, 0)->GetPosition().x, 5);
}

using DirectorTables = GameTest;

// The layouts are spelt out here, word by word, so that they do not rest on the writers.
tools::Bytes TableOfRows(std::uint32_t count, std::vector<std::uint32_t> words) {
    tools::ByteWriter file(std::endian::big);
    // The count is given apart from the words, as a row may have any length: one object row takes
    // 35 words, a position row five.
    file.U32(count).U32(8);
    for (std::uint32_t word : words) file.U32(word);
    return file.U32(0x04000000).U32(0x01000000).U32(0xEEFFC000).Take();
}

constexpr std::uint32_t kOne = 0x3F800000;
constexpr std::uint32_t kTwo = 0x40000000;
constexpr std::uint32_t kThree = 0x40400000;
constexpr std::uint32_t kFour = 0x40800000;

TEST_F(DirectorTables, AnObjectRowAndAPlacementBuildACharacter) {
    std::vector<std::uint32_t> row = {0x100, ScIdentifier("void"), 1, 0xA, 0xB0, 0xC00, 21, 22};
    for (std::uint32_t value = 100; value < 120; ++value) row.push_back(value);
    // Neighbouring fields get different values, so that a reader that swaps two of them or slips
    // by a word fails an expectation below.
    row.insert(row.end(), {kOne, kTwo, kThree, 40, 50, kFour, 99});
    mDisc.Add("objecttable.slb", TableOfRows(1, row));
    mDisc.Add("yard.slb", TableOfRows(1, {0x100, kOne, kTwo, kThree, kFour, kThree, kTwo, 0x12}));
    Boot();
    Director::AddArena("yard.slb");

    const GcCharacter* object = Instance(kCrates, 0);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(Near(object->GetPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near({object->mPitch, object->GetOrientation(), object->mRoll}, {4, 3, 2}));
    // The third flag word is 0xC00 in the row and 0x2C00 on the character, as placing an object
    // adds 0x2000. The other two words arrive unchanged.
    EXPECT_EQ(std::tuple(object->mTier, object->GetFlags(0), object->GetFlags(1), object->GetFlags(2)),
              std::tuple(0x12, 0xA, 0xB0, 0x2C00));
    EXPECT_EQ(ScriptValue(object->mVars[19]), 119);

    const GsObjectRow& kind = *Director::GetObjectRow(*object);
    EXPECT_EQ(std::tuple(kind.throwValue, kind.dropValue, kind.shadow.limitRadius, kind.shadow.limitTransparency,
                         kind.shadow.transparencyRate),
              std::tuple(21, 22, 2.0f, 50, 4.0f));
}

TEST_F(DirectorTables, TheObjectTableKeepsItsLastComplaintAndTheFirstOfEqualRows) {
    const ScIdentifier twin("twin");
    mDisc.Add("objecttable.slb", tools::WriteObjectTable({{.id = twin, .characterID = ScIdentifier("frst")},
                                                          {.id = kCrates, .characterID = twin},
                                                          {.id = twin, .characterID = twin},
                                                          {.id = twin, .characterID = twin}}));
    Boot();
    GcObjectTable& table = *Director::sObjectTable;
    // Items are counted from 0, so the three twins are 0, 2 and 3. Only the last clash found is
    // kept, while a lookup by id returns item 0.
    EXPECT_EQ(table.GetDiagnostic(), "Object Table Duplicate! ID = twin, item #2 and #3");
    EXPECT_EQ(table.GetData(twin)->characterID, ScIdentifier("frst"));
    EXPECT_EQ(table.GetCount(ScIdentifier("lost")), 0);
    EXPECT_EQ(table.GetDiagnostic(), "Object ID not found in Global Object Table! ID = lost");
}

TEST_F(DirectorTables, TheRowsWithInstancesAreWalkedInOrder) {
    const ScIdentifier kinds[] = {ScIdentifier(0x100u), ScIdentifier(0x200u), ScIdentifier(0x300u),
                                  ScIdentifier(0x400u), ScIdentifier(0x500u)};
    std::vector<tools::ObjectKind> rows;
    for (const ScIdentifier kind : kinds) rows.push_back({.id = kind, .characterID = kind});
    mDisc.Add("objecttable.slb", tools::WriteObjectTable(rows));
    Boot();
    GcObjectTable& table = *Director::sObjectTable;
    EXPECT_EQ(table.GetFirstCount(), nullptr);

    // Kinds are counted out of order and one of them twice, yet the walk follows the rows and
    // visits each counted row once. The table holds the place of the walk, and GetData in between
    // does not disturb it.
    for (const ScIdentifier kind : {kinds[4], kinds[1], kinds[4]}) table.IncCount(kind);
    EXPECT_EQ(table.GetFirstCount(), table.GetData(kinds[1]));
    EXPECT_EQ(table.GetNextCount(), table.GetData(kinds[4]));
    EXPECT_EQ(table.GetData(kinds[4])->count, 2u);
    EXPECT_EQ(table.GetNextCount(), nullptr);
    EXPECT_EQ(table.GetNextCount(), nullptr);
}

TEST_F(DirectorTables, APositionFileAnswersWithTheFirstRowOrWithZero) {
    mDisc.Add("spots.slb", TableOfRows(2, {7, kOne, kTwo, kThree, kFour, 7, 0, 0, 0, 0}));
    mDisc.Add("written.slb", tools::WritePositionTable({{ScIdentifier(7u), {1, 2, 3}, 4}}));
    BootScript(R"(
        entry Look(name, id) {
            var f = GcPositionFile::Create(name);
            return [GcPositionFile::IsNULL(f), GcPositionFile::PositionIdExist(f, id),
                    GcPositionFile::GetPositionX(f, id), GcPositionFile::GetPositionY(f, id),
                    GcPositionFile::GetPositionZ(f, id), GcPositionFile::GetOrientation(f, id)];
        })");
    // Two rows share id 7 and the first wins. An unknown id or a missing file also reads as zeros,
    // so a script must ask PositionIdExist or IsNULL to tell those from a real row at the origin.
    EXPECT_EQ(Call("Look", "spots.slb", 7), ScriptValue::Array({0, 1.0f, 1.0f, 2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(Call("Look", "written.slb", 7), Call("Look", "spots.slb", 7));
    EXPECT_EQ(Call("Look", "spots.slb", 8), ScriptValue::Array({0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Call("Look", "missing.slb", 7), ScriptValue::Array({1, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
}

}  // namespace
