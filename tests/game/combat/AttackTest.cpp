// Hits and targets, from the pad to the script.
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/combat/targeting/GfTargetingSystem.h"
#include "platform/input/Pads.h"
#include "tests/game/support/WorldTest.h"
#include "tools/tables/SlbWriter.h"

namespace {

// Plays short two-fighter bouts and checks which hits, blocks, counters and targets come out of
// them. Most tests edit the fighter or prop descriptions first, then boot the world, since the
// characters are made from those descriptions. A pad press or a direct change of animation starts
// a blow, frames are run up to or past contact, and the events the script layer received are taken
// and compared. The attack tests share one fixture, which holds the two fighters and the details
// of the last single hit. The targeting tests need no blows: they move characters about and read
// which target the hero has picked.
constexpr ScIdentifier kHand = GrBoneIdentifier(GeBone::kRightHand);
constexpr ScPoint3d kInReach{0, 0, 100};
constexpr int kFramesToContact = 9;
constexpr int kHeroPort = 0;
constexpr int kRivalPort = 1;

constexpr char kReactingScript[] = R"(
    var gReaction;
    entry OnEvent(event, attacker, victim) { if (event == 0) gReaction = GcCharacter::React(victim, attacker); })";

// The forward vector is refreshed by hand after the turn, so checks made before another frame runs
// already go by the new heading.
void Face(GcCharacter& character, float yaw) {
    character.SetOrientation(yaw);
    character.UpdateForwardVector();
}

// The hero at the origin, and its rival within reach of its fist and facing it.
class Attacks : public WorldTest {
protected:
    // With the punch's timing.
    void AddAttack(tools::Move move) {
        // Type and follow-up are overwritten here, so callers give only what sets their attack
        // apart. No transition leads to the new move, so tests start it with SwitchAnimation.
        move.type = GeMoveType::kAttack;
        move.followUp = kIdleMove;
        mFighter.moves.push_back(move);
        // Copies the events of the first entry, so the list must not be empty and the punch's must
        // stay in front. The new entry is built in full before push_back can move the old ones.
        mFighter.events.push_back({move.id, mFighter.events.front().events});
    }

    // Changes to mFighter or mProp have to be made before this call, and mHero and mRival are null
    // until it returns. The rival stands 100 along z and is turned by 180 degrees, so that it
    // looks back at the hero.
    void BootDuel(std::string_view script = "") {
        BootWorld(script);
        mHero = &AddFighter(1);
        mRival = &AddFighter(2, kInReach, 180);
        Settle();
    }

    // The hits and counters until both fighters have had time to idle again.
    GameEvents Outcome() {
        // Taking the events empties the record, so a later call reports only what has happened
        // since. Other kinds of event are dropped, which lets tests compare the whole list.
        RunFrames(3 * TestCharacter::kMoveFrames);
        GameEvents events = TakeEvents();
        std::erase_if(events, [](const GameEvent& event) {
            return event.number != GeEvent::kAttackHit && event.number != GeEvent::kCountered;
        });
        return events;
    }

    // Of the one hit that must come: attacker, victim, blocked and the four values. Its details go to mInfo.
    ScriptValues OnlyHit() {
        // Anything but exactly one hit gives an empty list, which fails a comparison with seven
        // values and makes at() throw. In that case mInfo keeps the details of an earlier hit, so
        // read it only after a hit has been confirmed.
        const GameEvents events = Outcome();
        if (events.size() != 1 || events[0].number != GeEvent::kAttackHit) return {};
        mInfo = events[0].values.at(7).As<GcAttackCollisionInfo>();
        return {events[0].values.begin(), events[0].values.begin() + 7};
    }

    // Set by BootDuel, and not owned: a script that removes the characters leaves both pointers
    // unusable.
    GcCharacter* mHero = nullptr;
    GcCharacter* mRival = nullptr;
    ScAutoRefPtr<GcAttackCollisionInfo> mInfo;
};

TEST_F(Attacks, APunchIsReportedOnceWithItsValuesAndContact) {
    // The reference points into mFighter's moves, so no move may be added while it is in use.
    tools::Move& punch = mFighter.Move(kPunchMove);
    punch.magic = 7;
    punch.minimumDistance = 1;
    punch.attackFlags = GeAttackFlag::kJuggles;
    BootDuel(R"(
        var gDetails;
        entry OnEvent(event, attacker, victim, blocked, a, b, c, d, info: GcAttackCollisionInfo) {
            if (event != 0) return;
            gDetails = [info.GetContactPointX(), info.GetContactPointY(), info.GetContactPointZ(),
                        info.GetAttackerBoneID(), info.GetAttackeeBoneID(), info.GetAttackerMagic(),
                        info.GetAttackeeMagic()];
        })");

    Tap(1, "A");
    RunFrames(kFramesToContact);
    // Read in the contact frame itself, before OnlyHit runs the fighters on to idle. The hit event
    // waits in the record until OnlyHit takes it.
    EXPECT_TRUE(mHero->mKeepMinimumDistance);
    EXPECT_EQ(mHero->mLastHitVictim, mRival);
    ASSERT_EQ(OnlyHit(), (ScriptValues{mHero, mRival, false, 10, 20, 30, 40}));
    EXPECT_TRUE(mRival->HasFlag(GeCharacterFlag::kJuggled));

    // Between the fist at (0, 120, 50) and the top body sphere at (0, 135, 100).
    const ScriptValues details = Global("gDetails").Elements();
    // Stops the test before the elements are indexed, as gDetails has no seven of them if the
    // handler never ran for a hit.
    ASSERT_EQ(details.size(), 7);
    // Halfway between the two centres: (120 + 135) / 2 = 127.5 in height and (50 + 100) / 2 = 75
    // in depth.
    EXPECT_TRUE(Near({details[0].Number(), details[1].Number(), details[2].Number()}, {0, 127.5f, 75}, 0.1f));
    // The bone that struck is the hand, while a body sphere reports bone 0. The 7 is the value
    // given to the punch above.
    EXPECT_EQ(ScriptValues(details.begin() + 3, details.end()), (ScriptValues{kHand, 0, 7, 1}));
}

// Each obstacle is taken away again before the next is tried, and the closing hit shows that the
// setup does connect once none is left.
TEST_F(Attacks, SomeVictimsCannotBeHit) {
    BootDuel();
    const auto countHits = [&] {
        Tap(1, "A");
        return Outcome().size();
    };

    mRival->mTeamID = mHero->mTeamID;
    EXPECT_EQ(countHits(), 0) << "a team-mate";
    // Its own ID as team sets the rival apart from the hero again.
    mRival->mTeamID = mRival->GetID();

    mRival->mCollisionPhysics->Disable(GcCollisionPhysics::CollisionFlags::kAttackSpheres);
    EXPECT_EQ(countHits(), 0) << "without spheres";
    mRival->mCollisionPhysics->Enable(GcCollisionPhysics::CollisionFlags::kAttackSpheres);

    // This turn is not undone, so the hit that counts below lands on the rival's back.
    Face(*mRival, 0);
    mRival->MoveToPosition({0, 0, 115});
    EXPECT_EQ(countHits(), 0) << "just out of reach";
    mRival->MoveToPosition(kInReach);
    EXPECT_EQ(countHits(), 1);

    // Switching the spheres on by hand lets the collision check be asked directly, without a
    // punch. A juggle count of 5 rules the victim out and 4 does not, so the limit lies between
    // them.
    mHero->mCollisionPhysics->mAttackSpheres->ActivateAll();
    mRival->mMoveInterpreter->mJuggleCount = 5;
    EXPECT_FALSE(mHero->mCollisionPhysics->AttackingCollisionWith(*mRival));
    mRival->mMoveInterpreter->mJuggleCount = 4;
    EXPECT_TRUE(mHero->mCollisionPhysics->AttackingCollisionWith(*mRival));
}

TEST_F(Attacks, TheReactionGoesByDirectionAndHeightAndRumblesThePad) {
    // The stunned moves share one id, so each gets a name that tells its direction and level:
    // direction 0 and level 1 make "stFM". The letters are picked by enum value and so depend on
    // the order of both enums. This must come before BootDuel.
    for (tools::Move& move : mFighter.moves) {
        if (move.id != kStunnedMove) continue;
        const char name[] = {'s', 't', "FBLR"[static_cast<int>(move.direction)], "LMH"[static_cast<int>(move.level)],
                             0};
        move.id = ScIdentifier(name);
    }
    // The heights decide the last letter of the reaction: 125 gives H, 55 gives L, and the attacks
    // that set none give M.
    AddAttack({.id = ScIdentifier("high"), .hitHeight = 125});
    AddAttack({.id = ScIdentifier("loww"), .hitHeight = 55});
    AddAttack({.id = ScIdentifier("left"), .direction = GeHitDirection::kLeft});
    AddAttack({.id = ScIdentifier("rght"), .direction = GeHitDirection::kRight});
    BootDuel(kReactingScript);

    // A rival at yaw 180 faces the hero. At 140 it is 40 degrees off and still struck in front, at
    // 130 it is 50 degrees off and struck on the left. A sideways blow shifts the side by a
    // quarter turn: "left" on a facing rival lands on its right, and "rght" gives the opposite
    // side at every yaw.
    const struct {
        char attack[5];
        float rivalYaw;
        char reaction[5];
    } cases[] = {
        {"pnch", 180, "stFM"}, {"pnch", 0, "stBM"},   {"pnch", 130, "stLM"}, {"pnch", -90, "stRM"},
        {"high", 140, "stFH"}, {"loww", 0, "stBL"},   {"left", 180, "stRM"}, {"left", 0, "stLM"},
        {"left", 90, "stFM"},  {"left", -90, "stBM"}, {"rght", 180, "stLM"}, {"rght", 0, "stRM"},
        {"rght", 90, "stBM"},  {"rght", -90, "stFM"},
    };
    for (const auto& [attack, rivalYaw, reaction] : cases) {
        SCOPED_TRACE(testing::Message() << attack << " at yaw " << rivalYaw);
        Face(*mRival, rivalYaw);
        mHero->SwitchAnimation(ScIdentifier(attack));
        RunFrames(kFramesToContact);
        // Checked in the contact frame, because the reaction gives way to idle later.
        EXPECT_EQ(mRival->GetCurrentMove().id, ScIdentifier(reaction));
        EXPECT_TRUE(platform::GetPadMotor(kRivalPort).running);
        EXPECT_FALSE(platform::GetPadMotor(kHeroPort).running);
        // Brings both fighters back to idle for the next case, by which time the rumble must have
        // ended too.
        Settle();
        EXPECT_FALSE(platform::GetPadMotor(kRivalPort).running);
    }
}

TEST_F(Attacks, ABlockCoversTheFrontOnly) {
    using enum GeReaction;
    AddAttack({.id = ScIdentifier("brkr"), .reaction = kBlockBreaker});
    AddAttack({.id = ScIdentifier("grab"), .reaction = kGrabbedFromFront});
    BootDuel(kReactingScript);
    // The button is pressed and not released, so the rival goes back to blocking after every case.
    Do("pad 2 press L");

    // The block's edge lies between yaw 105, which is 75 degrees from facing the hero and blocks,
    // and 95, which is 85 degrees away and does not. A block breaker still counts as blocked and
    // differs only in the reaction, while a grab or the unblockable flag goes through a block from
    // the front.
    const struct {
        char attack[5];
        float rivalYaw;
        bool unblockable;
        bool blocked;
        GeReaction reaction;
    } cases[] = {
        {"pnch", 180, false, true, kBlocked},
        {"pnch", 105, false, true, kBlocked},
        {"pnch", 95, false, false, kStun},
        {"pnch", 0, false, false, kStun},
        {"pnch", 180, true, false, kStun},
        {"brkr", 180, false, true, kBlockBroken},
        {"grab", 180, false, false, kGrabbedFromFront},
    };
    for (const auto& [attack, rivalYaw, unblockable, blocked, reaction] : cases) {
        SCOPED_TRACE(testing::Message() << attack << " at yaw " << rivalYaw);
        Face(*mRival, rivalYaw);
        // Written in every case, so that the flag set for one does not carry over to the next.
        mHero->SetFlag(GeCharacterFlag::kUnblockable, unblockable);
        Settle();
        ASSERT_EQ(mRival->GetCurrentMove().id, kBlockMove);

        mHero->SwitchAnimation(ScIdentifier(attack));
        // This call has to come first: it runs the frames in which the script sets gReaction, and
        // it fills mInfo for the checks below.
        EXPECT_EQ(OnlyHit().at(2), blocked);
        EXPECT_EQ(Global("gReaction"), reaction);
        EXPECT_EQ(mInfo->mAttackerMagic, blocked ? 0 : 2);
        EXPECT_EQ(mInfo->mAttackeeMagic, blocked ? 0 : 1);
    }
}

TEST_F(Attacks, ATimelyCounterToAStrikeIsReportedInPlaceOfTheHit) {
    constexpr ScIdentifier kStance("cntr"), kCountered("cntd"), kShove("shov");
    // Marks the punch as a strike. The shove added next lacks the flag, which is what the last
    // case turns on.
    mFighter.Move(kPunchMove).aiFlags2 = GeMoveAIFlag2::kStrike3;
    AddAttack({.id = kShove});
    mFighter.Move(kIdleMove).transitions.push_back({GeKeyAction::kAttack2, kStance});
    // The stance and the move forced on the countered attacker share the counter reaction and
    // differ in type: the first is an attack, the second a reaction.
    mFighter.moves.push_back(
        {.id = kStance, .followUp = kIdleMove, .type = GeMoveType::kAttack, .reaction = GeReaction::kCounter});
    mFighter.moves.push_back(
        {.id = kCountered, .followUp = kIdleMove, .type = GeMoveType::kReaction, .reaction = GeReaction::kCounter});
    BootDuel();

    // The hero's punch starts first and the stance just after it, so the stance is still young
    // when the fist arrives.
    Tap(1, "A");
    Tap(2, "B");
    RunFrames(kFramesToContact);
    EXPECT_EQ(mHero->GetCurrentMove().id, kCountered);
    // The one who countered comes first and the attacker second. The list holds nothing else, so
    // no hit was reported beside it.
    EXPECT_EQ(Outcome(), (GameEvents{{GeEvent::kCountered, {mRival, mHero}}}));

    Tap(2, "B");
    // These frames age the stance before the punch even starts, and at contact it no longer
    // counters or blocks: the hit comes with its full values.
    RunFrames(5);
    Tap(1, "A");
    EXPECT_EQ(OnlyHit(), (ScriptValues{mHero, mRival, false, 10, 20, 30, 40})) << "too early";

    Tap(2, "B");
    mHero->SwitchAnimation(kShove);
    EXPECT_EQ(OnlyHit(), (ScriptValues{mHero, mRival, true, 0, 0, 0, 0})) << "what is no strike is only blocked";
}

TEST_F(Attacks, AWeaponHitsWithItsUsersValuesAndItsOwnDamage) {
    mProp.mesh = {};  // and so no bounds, outside which its sphere would not count
    mProp.moveData = tools::MoveData{.baseDamage = 5};
    // The offset along z puts the sphere 100 in front of whatever carries it, which the expected
    // centres below build on.
    mProp.volumes = {.spheres = {{{.radius = 30, .bone = kHand, .offset = {0, 0, 100}}}}};
    BootDuel();
    mRival->MoveToPosition({0, 0, 220});
    GcCharacter& weapon = AddProp({500, 0, 0});
    GcAttackSpheres& spheres = *weapon.mCollisionPhysics->mAttackSpheres;
    // Does by hand what a swing would. Transform has to come before the check, to bring the
    // spheres to where the weapon is now, and the events are fired after it, as they report what
    // it found. Switching the spheres off at the end leaves nothing to strike again while Outcome
    // runs its frames.
    const auto strike = [&] {
        spheres.DeactivateAll();
        spheres.ActivateAll();
        spheres.Transform();
        const bool touched = weapon.mCollisionPhysics->AttackingCollisionWith(*mRival);
        GcCollisionPhysics::FireAttackEvents();
        spheres.DeactivateAll();
        return touched;
    };
    RunFrames();

    // It lacks the bone, so the sphere goes with the weapon itself: now 100 beyond the hold point.
    weapon.mHolder = mHero;
    // Touching is not enough: the check succeeds, yet no hit is reported while the holder stands
    // idle.
    EXPECT_TRUE(strike());
    EXPECT_TRUE(Near(spheres.GetSpheres()[0].mCentre, {0, 100, 160}, 0.1f));
    EXPECT_EQ(Outcome().size(), 0) << "its holder does not attack";

    mHero->SwitchAnimation(kPunchMove);
    strike();
    // The weapon is named as the attacker, not its holder. The first value is the punch's 10 plus
    // the weapon's base damage of 5, and the other three are the punch's own.
    ASSERT_EQ(OnlyHit(), (ScriptValues{&weapon, mRival, false, 15, 20, 30, 40}));
    EXPECT_EQ(mInfo->mAttackerMagic, 1);

    weapon.mHolder = nullptr;
    // Yaw 90 turns the sphere's offset from z to x, so from x = -100 it lands at 0, right at the
    // rival's place.
    weapon.MoveToPosition({-100, 0, 220});
    Face(weapon, 90);
    // Thrower and values are set anew for each throw. With no holder, the hit takes its values
    // from these: 1 + 5 = 6, then 2, 3 and 4.
    const auto throwIt = [&] {
        weapon.mThrower = mHero;
        weapon.mReactionParameters = {1, 2, 3, 4};
        strike();
    };
    throwIt();
    EXPECT_TRUE(Near(spheres.GetSpheres()[0].mCentre, {0, 0, 220}, 0.1f));
    EXPECT_EQ(OnlyHit(), (ScriptValues{&weapon, mRival, false, 6, 2, 3, 4}));

    // Unlike a fist, a thrown weapon still reports a hit on its thrower's team-mate, but with all
    // four values at zero, the base damage included.
    mRival->mTeamID = mHero->mTeamID;
    throwIt();
    EXPECT_EQ(OnlyHit(), (ScriptValues{&weapon, mRival, false, 0, 0, 0, 0}));
}

TEST_F(Attacks, TheBossHasNoBodySpheresAndTakesFullDamageOnlyWhileDown) {
    TestCharacter boss = TestFighter();
    boss.id = kBossCharacterID;
    // The move follows itself, so the boss stays down for the whole second punch.
    boss.moves.push_back({.id = kBossDownMove, .followUp = kBossDownMove});
    Put(boss);
    BootWorld();
    // The fighters are made here and not by BootDuel, as the victim is the boss. OnlyHit still
    // works, since it reads events and not mHero or mRival.
    GcCharacter& hero = AddFighter(1);
    GcCharacter& victim = Spawn(boss.id, ScIdentifier("cnt2"), true, kInReach, 180);
    Settle();

    Tap(1, "A");
    // Standing, the boss takes 1 in place of the punch's 10, and the other values are unchanged.
    ASSERT_EQ(OnlyHit(), (ScriptValues{&hero, &victim, false, 1, 20, 30, 40}));
    // Without body spheres the fist meets the one at the victim's hand, so a bone is named where a
    // body sphere would give 0.
    EXPECT_EQ(mInfo->mAttackeeBoneID, kHand);

    victim.SwitchAnimation(kBossDownMove);
    Tap(1, "A");
    EXPECT_EQ(OnlyHit().at(3), 10);
}

TEST_F(Attacks, QueuedReportsOutliveTheirCharacters) {
    BootDuel(R"(
        entry OnEvent(event, attacker, victim) {
            if (event != 0) return;
            GcCharacterDirector::Remove('cnt1');
            GcCharacterDirector::Remove('cnt2');
            GcCharacter::React(victim, attacker);
        })");
    // Both fighters punch, which makes two reports. Handling the first removes both characters,
    // and the second must still reach the script, whose call to React then gets characters already
    // removed.
    Do("pad 1 press A");
    Do("pad 2 press A");
    EXPECT_EQ(Outcome().size(), 2);
    EXPECT_EQ(GcCharacterDirector::sAllCharacters.size(), 1);
}

using Targets = WorldTest;

TEST_F(Targets, TheCombatTargetChangesAsFightersApproachTurnAndLeave) {
    BootWorld();
    GcCharacter& hero = AddFighter(1);
    GcCharacter& ahead = AddFighter(2, {0, 0, 400});
    GcCharacter& behind = AddFighter(3, {0, 0, -150}, 180);
    Settle();
    // Gives each change since the last call as the character, its old target and its new one, with
    // an empty value for none. The other fighters pick targets too, so their events are left out.
    const auto changes = [&] {
        RunFrames(3);
        std::vector<ScriptValues> values;
        for (const GameEvent& event : TakeEvents(GeEvent::kCombatTargetChanged)) {
            if (event.values[0] == &hero) values.push_back(event.values);
        }
        return values;
    };
    using Changes = std::vector<ScriptValues>;
    // The fighter 150 behind the hero's back is not taken, and the one in front is still too far
    // off.
    EXPECT_FALSE(hero.mCombatTarget);

    ahead.MoveToPosition({0, 0, 225});  // its surface is within 200
    EXPECT_EQ(changes(), (Changes{{&hero, {}, &ahead}}));
    EXPECT_TRUE(hero.HasFlag(GeCharacterFlag::kHasCombatTarget));
    EXPECT_EQ(hero.mTargetID, ahead.GetID());

    ahead.MoveToPosition({0, 0, 240});
    EXPECT_EQ(changes(), Changes{}) << "kept, though just out of range";

    // The turn puts the fighter at -150 in front and the one at 240 behind.
    Face(hero, 180);
    EXPECT_EQ(changes(), (Changes{{&hero, &ahead, &behind}}));

    behind.MoveToPosition({0, 0, -400});
    EXPECT_EQ(changes(), (Changes{{&hero, &behind, {}}}));
    EXPECT_FALSE(hero.HasFlag(GeCharacterFlag::kHasCombatTarget));

    // What it faces comes before what is nearer but behind it.
    ahead.MoveToPosition({0, 0, 80});
    EXPECT_EQ(changes(), (Changes{{&hero, {}, &ahead}}));
    behind.MoveToPosition({0, 0, -220});
    EXPECT_EQ(changes(), (Changes{{&hero, &ahead, &behind}}));

    // Under computer control the opponent variable decides: 900 away and behind the hero, it still
    // replaces a target in front.
    hero.SetInputState(kAIInput);
    hero.mVars[kAIOpponentVar].Reset(CreateVariant(&ahead));
    ahead.MoveToPosition({0, 0, 900});
    EXPECT_EQ(changes(), (Changes{{&hero, &behind, &ahead}})) << "the computer's opponent, wherever it is";
    EXPECT_EQ(hero.mProjectileTarget, &ahead);
}

TEST_F(Targets, OfPickUpsThatAreAboutAsNearTheHigherWins) {
    BootWorld();
    GcCharacter& hero = AddFighter(1);
    GcCharacter& first = AddProp({-40, 0, 100});
    GcCharacter& second = AddProp({40, 0, 100});
    Settle();

    // The higher prop wins when it is 40 further along z, but not when it is 70 further. Each pair
    // is tried with the roles swapped, so that the order of the props cannot decide the result.
    const struct {
        ScPoint3d first;
        ScPoint3d second;
        GcCharacter* target;
    } cases[] = {
        {{-40, 0, 100}, {40, 10, 140}, &second},   {{-40, 0, 100}, {40, 10, 170}, &first},
        {{-40, 10, 140}, {40, 0, 100}, &first},    {{-40, 10, 170}, {40, 0, 100}, &second},
        {{-40, 25, 100}, {40, -35, 100}, nullptr},  // neither spans the band from 20 to 30
    };
    // Has to be a reference: the case number in the message is worked out from its address within
    // the array.
    for (const auto& each : cases) {
        first.MoveToPosition(each.first);
        second.MoveToPosition(each.second);
        RunFrames();
        EXPECT_EQ(hero.mPickupTarget, each.target) << "case " << &each - cases;
    }
}

TEST_F(Targets, APoleIsATargetOnlyFromTheAir) {
    BootWorld();
    GcCharacter& hero = AddFighter(1);
    GcCharacter& pole = AddFighter(2, kInReach);
    // Replaces the whole set of flags, so climbable is the only one left.
    pole.mFlags = GcCharacterFlagSet(GeCharacterFlag::kClimbable);
    Settle();
    EXPECT_FALSE(hero.GetTarget(GeTargetKind::kClimb));

    // No frame runs between here and the search, so the state set by hand is what the search sees.
    hero.mMoveInterpreter->mAirborne = true;
    // A leftover polygon number, there to show that taking a pole as the target resets it to 0.
    hero.mHangFromPolygon = 3;
    hero.mTargetingSystem->BeginSearch();
    EXPECT_TRUE(hero.mTargetingSystem->FindTarget(pole));
    EXPECT_EQ(hero.GetTarget(GeTargetKind::kClimb), &pole);
    EXPECT_EQ(hero.mTargetID, pole.GetID());
    EXPECT_EQ(hero.mHangFromPolygon, 0);
}

TEST_F(Targets, TheNearestHangablePolygonIsATargetOnlyFromTheAir) {
    const auto ledge = [](float z, bool hangable) {
        tools::CollisionPolygon block = tools::Block({-100, 200, z}, {100, 250, z + 20});
        block.flags.Set(GePolygonFlag::kHangable, hangable);
        return block;
    };
    // The blocks are numbered from 0 in this order. The one at 40 is nearest in front but not
    // hangable, and the one at -90 is behind the hero, which leaves number 1 at 80 ahead of number
    // 0 at 120.
    mProp.volumes = {.polygons = {ledge(120, true), ledge(80, true), ledge(40, false), ledge(-90, true)}};
    mFighter.targeting.reset();

    // A row by hand: inner radius, band, outer radius and cosine, in the sixth of eight.
    tools::SlbWriter table;
    // After 4 bytes come eight rows of 60. Five are skipped, and the sixth is 16 bytes of zeros,
    // six floats and 20 more zeros: 16 + 24 + 20 = 60. A cosine of 0.5 allows 60 degrees to either
    // side, and the band from 210 to 220 lies within the ledges' height of 200 to 250.
    table.Zeros(4 + 5 * 60 + 16).F32(10).F32(210).F32(220).F32(0).F32(150).F32(0.5f).Zeros(20 + 2 * 60);
    mDisc.Add("hero_targeting.slb", table.Finish());
    BootWorld();
    GcCharacter& hero = AddFighter(1);
    GcCharacter& ledges = AddProp({});
    ledges.SetFlag(GeCharacterFlag::kCeiling);
    Settle();
    EXPECT_FALSE(hero.mHangFromTarget);

    // As with the pole, the search follows at once, with no frame between that could change the
    // airborne state.
    hero.mMoveInterpreter->mAirborne = true;
    hero.mTargetingSystem->BeginSearch();
    EXPECT_TRUE(hero.mTargetingSystem->FindTarget(ledges));
    EXPECT_EQ(hero.mHangFromTarget, &ledges);
    EXPECT_EQ(hero.mHangFromPolygon, 1);
    EXPECT_TRUE(hero.HasFlag(GeCharacterFlag::kHasHangFromTarget));
}

}  // namespace
