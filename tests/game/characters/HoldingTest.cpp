// Picking up, throwing, climbing, hanging and landing.
#include <algorithm>

#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "tests/game/support/WorldTest.h"
#include "tools/tables/ArenaTables.h"

namespace {

// Drives fighters through lifting, carrying, throwing, climbing, hanging and landing, then checks
// the events, positions, flags and mutual links that result. The fixture's constructor writes the
// extra moves into the fighter table, and Start then boots a world from those tables and sets
// mHero, so a test changes the tables first and touches characters afterwards. Some tests press
// pad buttons and let the move transitions do the work. Others set a target field and call Pickup,
// Climb or Hang directly, which skips the search for a target. Events collect until TakeEvents
// empties them, so tests clear them before the step they measure.
constexpr ScIdentifier kLiftMove("lift");
constexpr ScIdentifier kCarryMove("cary");
constexpr ScIdentifier kThrowMove("thrw");
constexpr ScIdentifier kPlantMove("plnt");
constexpr ScIdentifier kClimbMove("clmb");
constexpr ScIdentifier kHangMove("hang");
// Four different numbers, so a test can tell which one arrives where: the hit event of a thrown
// crate carries the first, and a thrown thug receives the whole set as its reaction parameters.
constexpr GsHitValues kThrowValues = {5, 6, 7, 8};

constexpr ScIdentifier kPole("pole");
constexpr ScIdentifier kLedge("ledg");
constexpr float kLedgeBottom = 330;
// A fighter who lets go of the ledge starts to fall from 330 - 170 = 160.
constexpr float kHangDrop = 170;

// X picks up, climbs, hangs and lets go. With a crate in hand, A throws it and B plants it.
class Holding : public WorldTest {
protected:
    // Runs before the test body, so a test can still add moves or events of its own to mFighter
    // before it calls Start. The distances differ from each other so that a position shows which
    // one was used: a drop lands 70 from the holder, a climber circles 50 from the pole's axis.
    Holding() {
        AddHoldingMoves();
        AddClimbingMoves();
        mFighter.moveData->dropDistanceAsHolder = 70;
        mFighter.moveData->hangDrop = kHangDrop;
        mFighter.moveData->poleDistance = 50;
        (*mFighter.targeting)[GeTargetKind::kHangFrom] = {.bandBottom = 280, .bandTop = 290};
    }

    // Must follow the changes to mFighter and come before the first use of mHero, which is null
    // until then. It puts the tables of the pole and the ledge in place before the boot but spawns
    // neither; a test that needs one calls AddFixture or AddPole.
    void Start(std::string_view script = "") {
        Put({.id = kPole, .volumes = {.body = tools::CylinderTable{.radius = 10, .height = 1000}}});
        tools::CollisionPolygon ledge = tools::Block({-200, kLedgeBottom, -200}, {200, 700, 200});
        ledge.flags.Set(GePolygonFlag::kHangable);
        Put({.id = kLedge, .volumes = {.polygons = {ledge}}});
        BootWorld(script);
        mHero = &AddFighter(1);
        Settle();
    }

    // Replaces the whole flag set after the spawn, so the fixture keeps no flag but its kind and
    // kObject. The one identifier serves for both of Spawn's identifiers, so a second fixture with
    // the same identifier would clash with the first.
    GcCharacter& AddFixture(ScIdentifier id, GeCharacterFlag kind, const ScPoint3d& position) {
        GcCharacter& fixture = Spawn(id, id, false, position);
        fixture.mFlags = GcCharacterFlagSet(kind, GeCharacterFlag::kObject);
        return fixture;
    }
    // The pole stands 60 in front of the hero, who starts at the origin, and a climber's distance
    // is 50, so mounting it from there needs a move of just 10.
    GcCharacter& AddPole() { return AddFixture(kPole, GeCharacterFlag::kClimbable, {0, 0, 60}); }

    // Picks the item up at once, without the lift move and its grab event, and throws away the
    // events so far, so that the next TakeEvents shows what came after the pickup. Returns the
    // item so that a call can wrap AddProp.
    GcCharacter& Lift(GcCharacter& item) {
        mHero->mPickupTarget = &item;
        mHero->Pickup();
        TakeEvents();
        return item;
    }

    // Links the hero to the pole without a jump or a button. Climb makes the link and the switch
    // that follows puts the hero in the looping climb move, as the transition would.
    void Mount(GcCharacter& pole) {
        mHero->mClimbTarget = &pole;
        mHero->Climb();
        mHero->SwitchAnimation(kClimbMove);
    }

    // Those of the given numbers.
    static GameEvents Take(std::initializer_list<GeEvent> numbers) {
        // Empties the whole queue before it filters, so events of other numbers are lost and a
        // later Take can't find them. The order of those that stay is kept, which lets tests check
        // the sequence.
        GameEvents events = TakeEvents();
        std::erase_if(events, [&](const GameEvent& event) { return std::ranges::count(numbers, event.number) == 0; });
        return events;
    }

    GcCharacter* mHero = nullptr;

private:
    void AddHoldingMoves() {
        mFighter.Move(kIdleMove).transitions.push_back({GeKeyAction::kPickUpThrowie, kLiftMove});
        // The lift flows into the carry, which follows itself and so loops until A or B leaves it.
        // The throw and the plant both go back to idle.
        mFighter.moves.insert(
            mFighter.moves.end(),
            {{.id = kLiftMove, .followUp = kCarryMove},
             {.id = kCarryMove,
              .followUp = kCarryMove,
              .type = {GeMoveType::kIdle, GeMoveType::kHolding},
              .flags = GeMoveFlag::kWithThrowie,
              .transitions = {{GeKeyAction::kAttack1, kThrowMove}, {GeKeyAction::kAttack2, kPlantMove}}},
             {.id = kThrowMove, .followUp = kIdleMove, .type = GeMoveType::kAttack, .hitValues = kThrowValues},
             {.id = kPlantMove, .followUp = kIdleMove}});
        // The moves alone neither take nor release the item: that happens when their event is
        // reached at 0.1. A test that only switches to one of these moves must therefore run
        // frames before it looks at the result.
        mFighter.events.insert(mFighter.events.end(), {{kLiftMove, {{Grab_Event, 0.1f}}},
                                                       {kThrowMove, {{Throw_Event, 0.1f}}},
                                                       {kPlantMove, {{Plant_Event, 0.1f}}}});
    }

    void AddClimbingMoves() {
        // Climbing and hanging start from the jump and the fall, not from idle, which is why the
        // tests press Y before X. The assignment replaces the transitions that these two moves
        // had.
        for (const ScIdentifier move : {kJumpMove, kFallMove}) {
            mFighter.Move(move).transitions = {{GeKeyAction::kClimb, kClimbMove}, {GeKeyAction::kHang, kHangMove}};
        }
        // Both moves follow themselves, so the fighter stays on the pole or the ledge until kLetGo
        // sends it into the fall, where it could take hold again.
        for (const ScIdentifier move : {kClimbMove, kHangMove}) {
            mFighter.moves.push_back({.id = move,
                                      .followUp = move,
                                      .flags = {GeMoveFlag::kStickMoves, GeMoveFlag::kStickTurns},
                                      .transitions = {{GeKeyAction::kLetGo, kFallMove}}});
        }
    }
};

using Climbing = Holding;

TEST_F(Holding, AFighterLiftsACrateCarriesItAndThrowsItAtAnother) {
    // The throw gives the crate no target here; the script's answer to event 8 sends it along z at
    // 600, towards the rival at z = 400.
    Start(R"(entry OnEvent(event, item: GcCharacter) { if (event == 8) item.SetVelocity(0, 0, 600); })");
    GcCharacter& crate = AddProp({0, 0, 80});
    GcCharacter& rival = AddFighter(2, {0, 0, 400}, 180);
    Settle();

    Tap(1, "X");
    RunFrames(30);
    EXPECT_EQ(TakeEvents(GeEvent::kPickedUp), (GameEvents{{GeEvent::kPickedUp, {mHero, &crate}}}));
    EXPECT_EQ(mHero->GetCurrentMove().id, kCarryMove);
    // In the hand, the crate is placed by the holder's pose: 100 up and 60 in front, not at the
    // spot where it was spawned.
    EXPECT_TRUE(Near(crate.ComputeRigidMatrix(false).GetTranslation(), {0, 100, 60}, 0.5f));
    EXPECT_FALSE(crate.mCollisionPhysics->HasCylinder());

    Tap(1, "A");
    RunFrames(60);
    // The order matters below: the throw is reported first, then the end of the hold, then the hit
    // on the rival.
    const GameEvents events = Take({GeEvent::kThrown, GeEvent::kHoldEnded, GeEvent::kAttackHit});
    ASSERT_EQ(events.size(), 3u);
    // The second value is 0 because this crate has no entry in an object table. With one, it would
    // be the entry's throwValue, as in EachReleaseHasItsPlaceAndItsEvent.
    EXPECT_EQ(events[0], (GameEvent{GeEvent::kThrown, {&crate, 0, mHero}}));
    EXPECT_EQ(events[1], (GameEvent{GeEvent::kHoldEnded, {mHero, &crate}}));
    EXPECT_EQ(events[2].values.at(1), &rival);
    EXPECT_EQ(events[2].values.at(3), kThrowValues[0]);
    // The cylinder that was taken away with the pickup is back by the end of the flight.
    EXPECT_TRUE(crate.mCollisionPhysics->HasCylinder());
    EXPECT_FALSE(mHero->mHeldCharacter || crate.mHolder);
}

TEST_F(Holding, ALiftThatGetsNothingEndsIdle) {
    Start();
    // There is nothing to pick up, so the grab event finds no item and the move must not flow on
    // into the carry, although that is its follow-up.
    mHero->SwitchAnimation(kLiftMove);
    RunFrames(30);
    EXPECT_EQ(mHero->GetCurrentMove().id, kIdleMove);
}

TEST_F(Holding, EachReleaseHasItsPlaceAndItsEvent) {
    // The instance bits are masked off because the table's entry stands for a whole group of
    // instances. The crate below is spawned as key + 1 and still gets the entry's values, 71 for a
    // throw and 72 for a drop.
    const ScIdentifier key(ScIdentifier("box ") & ~kObjectInstanceMask);
    mDisc.Add(tools::kObjectTableFile,
              tools::WriteObjectTable({{.id = key, .characterID = mProp.id, .throwValue = 71, .dropValue = 72}}));
    Start();
    GcCharacter& crate = Spawn(mProp.id, ScIdentifier(key + 1), false, {500, 0, 0});
    // At yaw 90 the hero faces along +x, so the distances of the releases show up in x.
    mHero->SetOrientation(90);
    RunFrames();
    TakeEvents();
    // With neither an item in hand nor a pickup target, the four calls must do nothing and report
    // nothing.
    mHero->Drop(), mHero->Plant(), mHero->Throw(true), mHero->Pickup();
    EXPECT_TRUE(TakeEvents().empty());

    Lift(crate);
    EXPECT_FALSE(crate.HasFlag(GeCharacterFlag::kPickup));
    mHero->Drop();
    EXPECT_EQ(TakeEvents(), (GameEvents{{GeEvent::kDropped, {&crate, 72, mHero}}}));
    // The drop puts the crate dropDistanceAsHolder, 70, in front of the hero along x. It also
    // turns it to face back: 90 - 180 = -90.
    EXPECT_TRUE(Near(crate.GetPosition(), {70, 150, 0}, 0.1f));
    EXPECT_EQ(crate.GetOrientation(), -90);
    EXPECT_TRUE(crate.HasFlag(GeCharacterFlag::kPickup) && crate.mCollisionPhysics->HasCylinder());

    Lift(crate);
    mHero->Plant();
    EXPECT_EQ(TakeEvents(), (GameEvents{{GeEvent::kPlanted, {&crate, mHero}}}));
    // Planting uses another place than dropping, 100 ahead and just 3 above the floor, where the
    // drop leaves the crate at 150.
    EXPECT_TRUE(Near(crate.GetPosition(), {100, 3, 0}, 0.1f));

    // In the air the argument of Throw decides the event: a guided throw still reports kThrown, an
    // unguided one kThrownFromAir. More events may follow, so just the first is compared.
    mHero->Fall();
    for (const bool guided : {true, false}) {
        Lift(crate);
        mHero->Throw(guided);
        EXPECT_EQ(TakeEvents().at(0),
                  (GameEvent{guided ? GeEvent::kThrown : GeEvent::kThrownFromAir, {&crate, 71, mHero}}));
        // Unlike a drop, which gives the cylinder back at once, a throw leaves the crate without
        // it as it sets out.
        EXPECT_FALSE(crate.mCollisionPhysics->HasCylinder());
    }
}

TEST_F(Holding, TheScriptCanDropAgainOrRemoveTheItemWhileItHearsOfTheRelease) {
    // Event 10 asks for the held item and drops it a second time from inside the report of the
    // drop. Event 32 removes the item itself while the holder's reaction is still letting go of
    // it.
    Start(R"(var gSeen;
        entry OnEvent(event, first: GcCharacter, second: GcCharacter, holder: GcCharacter) {
            if (event == 10) { gSeen = holder.GetHeldItem(); holder.Drop(); }
            if (event == 32) GcCharacterDirector::Remove(second.GetController());
        })");
    GcCharacter& crate = Lift(AddProp({0, 0, 300}));
    mHero->Drop();
    // The item is still in hand when the script hears of the drop, as gSeen shows, yet the nested
    // Drop must not report a second one.
    EXPECT_EQ(TakeEvents().size(), 1u);
    EXPECT_EQ(Global("gSeen"), &crate);

    Lift(crate);
    mHero->ForceReaction(GeReaction::kStagger, {}, {}, {}, nullptr);
    // Only one of the two events comes, because the item is gone before its drop can be reported.
    // The crate reference must not be used from here on; the frames that follow check that the
    // world runs on without it.
    EXPECT_EQ(Take({GeEvent::kHoldEnded, GeEvent::kDropped}).size(), 1u);
    RunFrames(2);
}

TEST_F(Holding, AnItemsSpheresSwitchWithTheHand) {
    const ScIdentifier hand = GrBoneIdentifier(GeBone::kHoldPoint);
    // The first activation names the right hand and must leave the item's spheres alone. The
    // second names the hold point, in its third value, and reaches the held item, as does the
    // deactivation of all.
    mFighter.events.push_back({kBlockMove,
                               {{Activate_Spheres_Event, 0, {GrBoneIdentifier(GeBone::kRightHand)}},
                                {Activate_Spheres_Event, 0.04f, {0, 0, hand}},
                                {Deactivate_All_Spheres_Event, 0.09f}}});
    Start();
    // The reference points into the crate's own collision data, so it is valid only while the
    // crate exists.
    const GcAttackSphere& sphere = Lift(AddProp({0, 0, 300})).mCollisionPhysics->mAttackSpheres->GetSpheres().back();
    Do("pad 1 press L");
    for (const bool active : {false, true, false}) {
        RunFrames(3);
        EXPECT_EQ(sphere.mActive, active);
    }
}

TEST_F(Holding, AThugPlaysAlongUntilItIsLetGoOrKnockedAway) {
    // The held one's moves answer the holder's by number: "sw20" makes the thug play "th20". The
    // move for being lifted is instead found by its reaction type and its partner, the fighter's
    // own table.
    const ScIdentifier swing("sw20"), swung("th20"), lifted("tlft"), knockedAway("th36");
    mFighter.moves.insert(
        mFighter.moves.end(),
        {{.id = swing, .type = GeMoveType::kHolding, .flags = GeMoveFlag::kWithThug},
         {.id = swung},
         {.id = knockedAway},
         {.id = lifted, .type = GeMoveType::kReaction, .reaction = GeReaction::kPickedUp, .partner = mFighter.id}});
    Start();
    GcCharacter& thug = AddFighter(2, {0, 0, 100});
    thug.SetFlag(GeCharacterFlag::kThug);
    Settle();

    Lift(thug);
    EXPECT_EQ(thug.GetCurrentMove().id, lifted);
    EXPECT_FALSE(thug.HasFlag(GeCharacterFlag::kHittable));
    mHero->SwitchAnimation(swing);
    EXPECT_EQ(thug.GetCurrentMove().id, swung);

    // A stun leaves the hold as it is, while a stagger breaks it and plays the knocked-away move
    // on the thug.
    mHero->ForceReaction(GeReaction::kStun, {}, {}, {}, nullptr);
    EXPECT_EQ(mHero->mHeldCharacter, &thug);
    mHero->ForceReaction(GeReaction::kStagger, {}, {}, {}, nullptr);
    EXPECT_EQ(thug.GetCurrentMove().id, knockedAway);
    EXPECT_EQ(Take({GeEvent::kHoldEnded, GeEvent::kDropped}),
              (GameEvents{{GeEvent::kHoldEnded, {mHero, &thug}}, {GeEvent::kDropped, {&thug, 0, mHero}}}));

    Lift(thug);
    mHero->SwitchAnimation(kThrowMove);
    RunFrames(8);
    // A thug's release by a throw reports neither event, unlike a crate's. It becomes hittable
    // again and takes the throw move's hit values as the parameters of its reaction.
    EXPECT_TRUE(Take({GeEvent::kThrown, GeEvent::kHoldEnded}).empty());
    EXPECT_FALSE(mHero->mHeldCharacter || thug.mHolder);
    EXPECT_TRUE(thug.HasFlag(GeCharacterFlag::kHittable));
    EXPECT_EQ(thug.mReactionParameters, kThrowValues);
}

TEST_F(Holding, LiftingAPlatformShakesOffThoseOnIt) {
    Start();
    GcCharacter& crate = AddProp({0, 0, 300});
    GcCharacter& stander = AddFighter(2, {0, 60, 300});
    GcCharacter& climber = AddFighter(3, {100, 0, 300});
    // One fighter stands on the crate and the other climbs it, so the pickup has to cut both kinds
    // of link and leave both fighters in the air.
    stander.Land(&crate, 0);
    climber.mClimbTarget = &crate;
    climber.Climb();
    Lift(crate);
    for (const GcCharacter* other : {&stander, &climber}) {
        EXPECT_TRUE(other->IsInAir());
        EXPECT_FALSE(other->mStandingOn || other->mParentCharacter);
    }
}

TEST_F(Climbing, AFighterClimbsAPoleGoesRoundItAndLetsGo) {
    Start();
    GcCharacter& pole = AddPole();
    Tap(1, "Y");
    RunFrames(6);
    Tap(1, "X");
    RunFrames(2);
    ASSERT_EQ(TakeEvents(GeEvent::kClimbed), (GameEvents{{GeEvent::kClimbed, {mHero, &pole}}}));
    // A climber isn't solid. The last check of this test makes sure that the flag comes back after
    // the landing.
    EXPECT_FALSE(mHero->HasFlag(GeCharacterFlag::kSolid));

    const float height = mHero->GetPosition().y;
    Do("pad 1 stick 0 1");
    RunFrames(60);
    EXPECT_NEAR(mHero->GetPosition().y, height + 100, 5);

    Do("pad 1 stick 1 0");
    RunFrames(30);
    // A quarter of the way round, the hero is beside the pole: 50 off in x and level with the
    // pole's z of 60. The absolute values leave open which way round it went.
    EXPECT_NEAR(std::abs(mHero->GetOrientation()), 90, 8);
    EXPECT_NEAR(std::abs(mHero->GetPosition().x), 50, 3);
    EXPECT_NEAR(mHero->GetPosition().z, 60, 8);

    Do("pad 1 stick 0 0");
    RunFrames(5);
    Tap(1, "X");
    RunFrames(60);
    EXPECT_EQ(Take({GeEvent::kStandingOn, GeEvent::kLanded}), (GameEvents{{GeEvent::kLanded, {mHero}}}));
    EXPECT_TRUE(mHero->HasFlag(GeCharacterFlag::kSolid));
}

TEST_F(Climbing, AFighterHangsFromALedgeAndLetsGo) {
    Start();
    GcCharacter& ledge = AddFixture(kLedge, GeCharacterFlag::kCeiling, kZeroPoint3d);
    Tap(1, "Y");
    // Waits for the jump to bring the ledge within reach, and gives up after 60 frames so that a
    // failure ends in the checks below instead of an endless loop.
    for (int frame = 0; frame < 60 && !mHero->mHangFromTarget; ++frame) RunFrames();
    Tap(1, "X");
    RunFrames(30);
    ASSERT_EQ(mHero->mParentCharacter, &ledge);
    EXPECT_EQ(mHero->GetCurrentMove().id, kHangMove);
    EXPECT_NEAR(mHero->GetPosition().y, kLedgeBottom, 0.1);

    Tap(1, "X");
    // 330 - 170 = 160; the tolerance allows for the fall that has already begun.
    EXPECT_NEAR(mHero->GetPosition().y, kLedgeBottom - kHangDrop, 2);
    RunFrames(60);
    EXPECT_NEAR(mHero->GetPosition().y, 0, 0.1);
}

TEST_F(Climbing, EveryWayOffAPoleButAForcedReactionMakesItSolidAgain) {
    const ScIdentifier leap("leap");
    mFighter.moves.push_back({.id = leap, .flags = GeMoveFlag::kLetsGo});
    Start();
    GcCharacter& pole = AddPole();
    // Climbing is recorded twice, as the character's parent and in the move interpreter, and both
    // must be cleared whichever way the hero leaves the pole.
    const auto expectOff = [&](bool solid) {
        EXPECT_FALSE(mHero->mParentCharacter || mHero->mMoveInterpreter->mClimbing);
        EXPECT_EQ(mHero->HasFlag(GeCharacterFlag::kSolid), solid);
    };
    Mount(pole);
    mHero->SwitchAnimation(leap);
    expectOff(true);
    Mount(pole);
    EXPECT_EQ(mHero->React(nullptr), GeReaction::kKnockedOffPole);
    expectOff(true);
    Mount(pole);
    // The same reaction as from React, but a forced one leaves the hero without kSolid, as the
    // last call of expectOff demands.
    EXPECT_EQ(mHero->ForceReaction({}, {}, {}, {}, nullptr), GeReaction::kKnockedOffPole);
    expectOff(false);
}

TEST_F(Climbing, ALandingChoosesItsMoveAndTheHigherOfTwoFloors) {
    const ScIdentifier sprawl("sprl"), bounce("bnce");
    mFighter.moves.insert(mFighter.moves.end(),
                          {{.id = kKnockDownFalls[1]},
                           {.id = sprawl, .type = GeMoveType::kReaction, .reaction = GeReaction::kKnockDownLanding},
                           {.id = bounce, .type = GeMoveType::kReaction, .reaction = GeReaction::kJuggledLanding}});
    Start();
    // Lands in the middle of the given move and runs a frame before it reads the move that the
    // landing chose.
    const auto landFrom = [&](ScIdentifier move) {
        mHero->SwitchAnimation(move);
        mHero->Land(&Arena(), 0);
        RunFrames();
        return mHero->GetCurrentMove().id;
    };
    EXPECT_EQ(landFrom(kFallMove), kLandMove);
    EXPECT_EQ(landFrom(kPunchMove), kPunchMove);
    mHero->SetFlag(GeCharacterFlag::kJuggled);
    // The first landing uses the juggled flag up, so the same fall bounces once and then ends in
    // the sprawl.
    EXPECT_EQ(landFrom(kKnockDownFalls[1]), bounce);
    EXPECT_EQ(landFrom(kKnockDownFalls[1]), sprawl);

    GcCharacter& crate = AddProp({0, 0, 300});
    TakeEvents();
    // Two floors are reported one after the other. The second gives an event of its own but must
    // not take the hero off the crate.
    mHero->Land(&crate, 0);
    mHero->Land(&Arena(), 0);
    EXPECT_EQ(TakeEvents(), (GameEvents{{GeEvent::kStandingOn, {mHero, &crate}}, {GeEvent::kLanded, {mHero}}}));
    EXPECT_EQ(mHero->mStandingOn, &crate);
}

// Nothing nests a rider in its carrier's node, so leaving the carrier must not add it to the scene a second time.
TEST_F(Climbing, ARiderThatFallsOffItsCarrierStaysOnceInTheScene) {
    Start();
    GcCharacter& raft = AddProp({0, 0, 300});
    raft.SetFlag(GeCharacterFlag::kCarrier);
    mHero->SetFlag(GeCharacterFlag::kRider);
    const auto* scene = static_cast<const ScRenderNodeGroup*>(mHero->GetParentNode());
    const auto timesInScene = [&] {
        return std::ranges::count(scene->GetChildren(), mHero, &ScRenderNodeList::value_type::Get);
    };

    // Two rounds, so that a leftover of the first parting would show in the second as a wrong
    // parent or an extra entry.
    for (int fall = 0; fall < 2; ++fall) {
        mHero->Land(&raft, 0);
        EXPECT_EQ(mHero->mParentCharacter, &raft);
        mHero->Fall();
        EXPECT_EQ(mHero->mParentCharacter, nullptr);
        EXPECT_EQ(mHero->GetParentNode(), scene);
        EXPECT_EQ(timesInScene(), 1);
    }
    RunFrames(2);
}

// The sanitizers are the judge of most of this.
TEST_F(Holding, HidingAHolderOrAPoleLetsGoOfTheOneThatItCarries) {
    Start();
    GcCharacter& crate = Lift(AddProp({0, 0, 80}));
    ASSERT_EQ(crate.mHolder, mHero);
    // Hiding the holder must clear the link on both sides and make the crate free to be picked up
    // again.
    GcCharacterDirector::Hide(mHero->GetID());
    EXPECT_FALSE(crate.mHolder || mHero->mHeldCharacter);
    EXPECT_TRUE(crate.HasFlag(GeCharacterFlag::kPickup));

    GcCharacterDirector::Show(mHero->GetID());
    GcCharacter& pole = AddPole();
    Mount(pole);
    ASSERT_EQ(mHero->mParentCharacter, &pole);
    GcCharacterDirector::Hide(pole.GetID());
    EXPECT_FALSE(mHero->mParentCharacter || mHero->mMoveInterpreter->mClimbing);
}

TEST_F(Holding, TheGameRunsOnWhicheverPartnerIsRemoved) {
    Start();
    // Each entry ties a to b in one way: mid-throw, after the throw, on a pole, hanging, standing,
    // in a grab, through a remembered victim, or during a lift.
    const std::function<void(GcCharacter&, GcCharacter&)> ties[] = {
        [](auto& a, auto& b) { a.mPickupTarget = &b, a.Pickup(), a.SwitchAnimation(kThrowMove); },
        [](auto& a, auto& b) { a.mPickupTarget = &b, a.Pickup(), a.Throw(false); },
        [](auto& a, auto& b) { a.mClimbTarget = &b, a.Climb(), a.SwitchAnimation(kClimbMove); },
        [](auto& a, auto& b) { a.mHangFromTarget = &b, a.Hang(), a.SwitchAnimation(kHangMove); },
        [](auto& a, auto& b) { a.Land(&b, 0); },
        [](auto& a, auto& b) { a.Seize(b), a.SwitchAnimation(kPunchMove); },
        [](auto& a, auto& b) { a.SwitchAnimation(kPunchMove), a.mLastHitVictim = a.mFaceTarget = &b; },
        [](auto& a, auto& b) { a.SwitchAnimation(kLiftMove), a.mMarkedPickup = a.mPickupTarget = &b; },
    };
    for (const auto& tie : ties) {
        // 0 removes the one who made the tie and 1 the one it was made to, so eight ties give
        // sixteen rounds.
        for (const int removed : {0, 1}) {
            GcCharacter* pair[] = {&AddFighter(2, {500, 0, 0}), &AddFighter(3, {500, 0, 100})};
            RunFrames(2);
            tie(*pair[0], *pair[1]);
            TakeEvents();
            GcCharacterDirector::Remove(pair[removed]->GetID());
            // Runs past the length of a move, so that an event or a move's end that still refers
            // to the removed partner has its turn.
            RunFrames(TestCharacter::kMoveFrames + 5);

            const GcCharacter& left = *pair[1 - removed];
            EXPECT_FALSE(left.mHeldCharacter || left.mHolder || left.mParentCharacter || left.mThrower);
            EXPECT_FALSE(left.mMoveInterpreter->mClimbing || left.mMoveInterpreter->mHanging);
            EXPECT_TRUE(left.HasFlag(GeCharacterFlag::kSolid));
            // The survivor goes too, because the next round adds fighters 2 and 3 anew.
            GcCharacterDirector::Remove(left.GetID());
        }
    }
}

}  // namespace
