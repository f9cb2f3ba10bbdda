// The character object: how it is built and taken apart, where it is, and what it does in a frame.
#include <cmath>

#include "engine/foundation/math/SfAngle.h"
#include "engine/foundation/registry/SfContextManager.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "platform/input/Pads.h"
#include "tests/game/support/WorldTest.h"
#include "tools/graphics/ModelFiles.h"

namespace {

using enum GeBone;

// Degrees become radians by a factor that is a little short.
constexpr float kClose = 0.05f;

// Passed where a character is given no id or no animation set. Without an id it takes an automatic
// one.
constexpr ScIdentifier kNoID(0u);
// The first of a row of ids: a test adds 0, 1, 2 and so on to name its moves.
constexpr ScIdentifier kLunge("lung");

ScPoint3d BoneOf(const GcCharacter& character, GeBone bone) {
    return character.GetBonePosition(GrBoneIdentifier(bone));
}

// A head's y axis is where it looks.
ScVector GazeOf(const GcCharacter& character) { return character.GetBoneMatrix(GrBoneIndex(kHead))->GetColumn(1); }

using Character = WorldTest;

TEST_F(Character, StartsWithTheFlagsOfItsKind) {
    mProp.info = tools::CharacterInfo{.weight = 7};
    BootWorld();
    const auto wordsOf = [](const GcCharacter& c) { return std::array{c.GetFlags(0), c.GetFlags(1), c.GetFlags(2)}; };
    const GcCharacter& hero = AddFighter(1);
    const GcCharacter& crate = AddProp({200, 0, 0});

    EXPECT_EQ(wordsOf(hero), (std::array{0u, 0x45C0A8u, 0x200u}));
    EXPECT_EQ(wordsOf(Arena()), (std::array{0u, 0x40u, 0x2000u}));
    EXPECT_EQ(wordsOf(crate), (std::array{0u, 0x8B8u, 0x2000u}));
    // A fighter counts as being in the air until it has found a floor; a prop does not.
    EXPECT_TRUE(hero.IsInAir());
    EXPECT_FALSE(crate.IsInAir());
    EXPECT_EQ(hero.GetWeight(), 0);
    EXPECT_EQ(crate.GetWeight(), 7);
}

TEST_F(Character, DoesWithoutTheFilesThatItLacks) {
    // The rock has a mesh alone, the doll a mesh and bones but no moves, and the ghost no files at
    // all.
    Put({.id = ScIdentifier("rock"), .mesh = tools::Box({10, 10, 10})});
    Put({.id = ScIdentifier("doll"), .mesh = mFighter.mesh, .bones = mFighter.bones});
    BootWorld();
    const GcCharacter& rock = Spawn(ScIdentifier("rock"), ScIdentifier("obj1"), false, {1, 2, 3});
    const GcCharacter& doll = Spawn(ScIdentifier("doll"), ScIdentifier("obj2"), false, {100, 0, 0});
    // The ghost listens to the first pad, so that the button press below reaches a character
    // without moves.
    const GcCharacter& ghost = Spawn(ScIdentifier("none"), kControllerOne, true, {});
    Tap(1, "A");
    RunFrames(5);

    EXPECT_TRUE(rock.GetModel());
    EXPECT_EQ(rock.GetPosition(), ScPoint3d(1, 2, 3));
    EXPECT_EQ(rock.GetBoneIndex(GrBoneIdentifier(kRoot)), GcCharacter::kNoBone);
    EXPECT_TRUE(Near(BoneOf(doll, kHead), {100, 160, 0}, kClose)) << "a skeleton without moves stays at rest";
    EXPECT_FALSE(ghost.GetModel());
    EXPECT_EQ(BoneOf(ghost, kHead), kZeroPoint3d);
    EXPECT_TRUE(TakeReport().empty());
}

TEST_F(Character, TakesMovesFromItsAnimationSetAndModelsFromItsOwnFiles) {
    // No "twin0", a skeleton of two bones, and a reflection with all of them.
    for (const char* name : {"twin", "twinr"}) {
        for (const auto& file : TexturedModel(name, mFighter.mesh, tools::Image(8, 8)))
            mDisc.Add(file.name, file.bytes);
    }
    mDisc.Add("twin.bhd", tools::WriteHierarchy({mFighter.bones[0], mFighter.bones[1]}));
    mDisc.Add("twinr.bhd", WriteHierarchy(mFighter.bones));
    BootWorld();

    // The fighter's id goes in as the animation set, so the idle move comes from the fighter while
    // the mesh and bones are the twin's own.
    const auto twin = SrNew<GcCharacter>("", ScIdentifier("twin"), false, kNoID, mFighter.id);
    EXPECT_EQ(twin->GetCurrentMove().id, kIdleMove);
    EXPECT_TRUE(Near(BoneOf(*twin, kPelvis), {0, 90, 0}, kClose)) << "it is posed before its first frame";
    // The set moves more bones than the twin has. The spine is not among its two and is not found,
    // yet there are 100 matrices, enough for the highest bone index of 99.
    EXPECT_EQ(twin->GetBoneIndex(GrBoneIdentifier(kSpine)), GcCharacter::kNoBone);
    EXPECT_EQ(twin->mBoneMatrices.size(), 100);
    EXPECT_EQ(twin->mMaxLOD, 4);

    const GcCharacter& hero = AddFighter(1);
    EXPECT_EQ(hero.mMaxLOD, 0);
    EXPECT_EQ(hero.GetBoneIndex(SrHashString("MiscBone28")), 99);
    EXPECT_EQ(hero.GetBoneIndex(SrHashString("Tail")), GcCharacter::kNoBone);
}

TEST_F(Character, AutomaticIdsRunToAThousandAndBeginAgain) {
    BootWorld();
    // i = 999 takes id 1000, and i = 1000 starts again at 1. Each character is destroyed before
    // the next is made, so that id is free by then.
    for (std::uint32_t i = 0; i <= 1000; ++i) {
        const auto character = SrNew<GcCharacter>("", ScIdentifier("none"), false, kNoID, kNoID);
        ASSERT_EQ(character->GetID(), i < 1000 ? i + 1 : 1);
        ASSERT_EQ(character->mTeamID, 0u);
    }
}

TEST_F(Character, LeavesTheInputContextToTheOneThatHasItsId) {
    BootWorld();
    const auto hasContext = [] { return ScContextManager::GetContextProvider(ScIdentifier("same"), false) != nullptr; };
    const auto add = [] {
        return GcCharacterDirector::Add("", ScIdentifier("crat"), false, ScIdentifier("same"), kNoID);
    };
    add();
    // Refused, because the id is taken. The end of the refused character must not take the context
    // away from the first.
    EXPECT_FALSE(add());
    EXPECT_TRUE(hasContext());

    // This pointer keeps the removed character alive until its successor has the same id. When the
    // old one is destroyed last, the context must stay, as it is now the successor's.
    ScAutoRefPtr<GcCharacter> removed = GcCharacterDirector::Get(ScIdentifier("same"));
    GcCharacterDirector::Remove(ScIdentifier("same"));
    add();
    removed = nullptr;
    EXPECT_TRUE(hasContext());

    GcCharacterDirector::Remove(ScIdentifier("same"));
    EXPECT_FALSE(hasContext());
}

// Whenever the script is called in the chosen way, it takes the first fighter through its whole life and starts
// another.
constexpr char kRebirthScript[] = R"(
    const kInProcess = -1;
    const kInAIProcess = -2;
    var gWhen, gLives;

    function Spawn() {
        GcCharacterDirector::Add("hero", 'hero', true, 'cnt1');
        var hero: GcCharacter = GcCharacterDirector::Get('cnt1');
        hero.MoveToPosition(0.0, 5.0, 0.0);
        hero.mVar10 = 100.0;
        GcCharacterDirector::Show('cnt1');
        if (gWhen == kInAIProcess) GcCharacterDirector::SetInputState('cnt1', 'aiin');
        gLives++;
    }
    function Rebirth(when) {
        if (when != gWhen) return;
        GcCharacterDirector::Hide('cnt1');
        GcCharacterDirector::Remove('cnt1');
        if (GcCharacterDirector::Get('cnt1') == nothing) Spawn();
    }
    entry Setup() { gWhen = 1000; }
    entry Process() {
        if (GcCharacterDirector::Get('cnt1') == nothing) Spawn();
        Rebirth(kInProcess);
    }
    entry AIProcess(self) { Rebirth(kInAIProcess); }
    entry OnEvent(event) { Rebirth(event); }
)";

// A callback removes the first fighter in the middle of a frame and makes another with the same
// id, so whatever is still at work on the old one must survive the change.
TEST_F(Character, CanBeRemovedAndAddedAgainWheneverTheScriptRuns) {
    BootWorld(kRebirthScript);
    AddFighter(2, {0, 0, 100}, 180);
    GcCharacter& sentry = Spawn(mFighter.id, ScIdentifier("eyes"), false, {-200, 0, 0});
    // A new hero appears at (0, 5, 0), just over 200 away, so each life begins inside the sentry's
    // radius.
    sentry.mTargetingRadius = 210;

    for (const char* when : {"kInProcess", "kInAIProcess", "7", "12", "21", "31"}) {
        SCOPED_TRACE(when);
        // The hero is removed from outside first, so that Process makes the first life. Of the
        // three lives asked for below, at least two then follow a removal inside the chosen
        // callback.
        Execute("GcCharacterDirector::Hide('cnt1'); GcCharacterDirector::Remove('cnt1'); gLives = 0; gWhen = " +
                std::string(when) + ";");
        RunFrames(20);
        EXPECT_GE(Global("gLives").Integer(), 3);
    }

    // A value of 1000 matches none of the cases above and ends the rebirths. The arena, the sentry
    // and two fighters make 4 characters; a removed hero left behind in a list would raise the
    // totals.
    Execute("gWhen = 1000;");
    Settle();
    EXPECT_EQ(GcCharacterDirector::Get(kControllerOne)->mStandingOn, &Arena());
    EXPECT_EQ(GcCharacterDirector::mNumHumans, 2);
    EXPECT_EQ(GcCharacterDirector::sAllCharacters.size(), 4);
    EXPECT_EQ(Arena().mShadowCharacters.size(), 2);
}

TEST_F(Character, FollowsItsBodyAsTheMoveSaysAndStartsTheNextMoveThere) {
    // The first place is checked at frame 15, while the lunge runs, and the second at frame 30,
    // when the idle move has followed it.
    struct Case {
        ScFlags<GeMoveFlag> flags;
        ScPoint3d during, after;
    };
    using enum GeMoveFlag;
    // The hero faces +x, so its body goes from x = 0, y = 500 to x = 60, y = 520. Without flags
    // the position follows it ahead but not up. kHeightFromBones adds the 20 while the move lasts.
    // kIgnoresPelvis holds the position still, and the next move then takes over the height that
    // the body reached, unless kKeepsHeight is set too.
    const Case cases[] = {
        {{}, {60, 500, 0}, {60, 500, 0}},
        {kHeightFromBones, {60, 520, 0}, {60, 500, 0}},
        {kIgnoresPelvis, {0, 500, 0}, {0, 520, 0}},
        {{kIgnoresPelvis, kKeepsHeight}, {0, 500, 0}, {0, 500, 0}},
    };
    // Each move carries the body 60 ahead and 20 up, and stays there.
    tools::Animation lunge = PelvisMotion({0, -60, 20}, 10);
    lunge.frames = TestCharacter::kMoveFrames;
    for (std::uint32_t i = 0; i < std::size(cases); ++i) {
        // Each case has a move and an animation under its own id, both set before the world boots.
        mFighter.moves.push_back({.id = ScIdentifier(kLunge + i), .followUp = kIdleMove, .flags = cases[i].flags});
        mFighter.animations[ScIdentifier(kLunge + i)] = lunge;
    }
    BootWorld();

    for (std::uint32_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        GcCharacter& hero = Spawn(mFighter.id, ScIdentifier("mime"), false, {0, 500, 0}, 90);
        hero.mMoveInterpreter->SetSplitAnimation(ScIdentifier(kLunge + i), kSwitchAtOnce);
        RunFrames(15);
        EXPECT_TRUE(Near(hero.GetPosition(), cases[i].during, kClose));
        RunFrames(15);
        EXPECT_EQ(hero.GetCurrentMove().id, kIdleMove);
        EXPECT_TRUE(Near(hero.GetPosition(), cases[i].after, kClose));
        // Frees the id, which the next case uses again.
        GcCharacterDirector::Remove(hero.GetID());
    }
}

TEST_F(Character, TakesItsBonesAlongUnlessOnlyTheMoverIsPlaced) {
    // Idling holds the pelvis 25 to the side, so the body and the mover stand in different places.
    mFighter.animations[kIdleMove].tracks = {{GrBoneIndex(kPelvis), {{.position = tools::Vector3{25, 0, 0}}}}};
    BootWorld();
    GcCharacter& hero = AddFighter(1);

    // The place given is the body's: the mover goes to 100 - 25 = 75, and the head, 160 above the
    // feet, to 170.
    hero.SetLocalPosition({100, 10, 0});
    EXPECT_TRUE(Near(hero.GetPosition(), {100, 10, 0}, kClose));
    EXPECT_TRUE(Near(hero.mMoveInterpreter->GetPosition(), {75, 10, 0}, kClose));
    EXPECT_TRUE(Near(BoneOf(hero, kHead), {100, 170, 0}, kClose));

    // The raw call changes the position alone. No frame runs before the check, so the bones are
    // still where the last call put them.
    hero.SetLocalPositionRaw({0, 0, 300});
    EXPECT_EQ(hero.GetPosition(), ScPoint3d(0, 0, 300));
    EXPECT_TRUE(Near(BoneOf(hero, kHead), {100, 170, 0}, kClose));
}

TEST_F(Character, CarriesPointsByItsBonesOrByItsScaleAnglesAndPostTransform) {
    BootWorld();
    GcCharacter& hero = AddFighter(1, {300, 0, 0}, 90);
    // The second scale replaces the first, so sizes are doubled below and not multiplied by six. A
    // bone that the hero lacks is passed over.
    hero.SetBoneScale(GrBoneIdentifier(kSpine2), {3, 3, 3});
    hero.SetBoneScale(GrBoneIdentifier(kSpine2), {2, 2, 2});
    hero.SetBoneScale(SrHashString("Tail"), {2, 2, 2});
    Settle();
    EXPECT_TRUE(Near(hero.GetForwardVector(), kXAxis, 0.001f));
    hero.AnimatePoint(GrBoneIdentifier(kHead), {0, 10, 0});
    // The scaled spine is 135 up and the head normally 25 above it, which doubles to 50. The point
    // lies 10 along the head's gaze, here +x, and that doubles to 20.
    EXPECT_TRUE(Near(hero.mAnimatedPoint, {300 + 2 * 10, 135 + 2 * 25, 0}, kClose));

    GcCharacter& crate = AddProp({0, 100, 0});
    crate.SetOrientation(90);
    crate.mScale = {1, 2, 1};
    crate.mPitch = 90;
    // Orienting uses the yaw and the position alone: 10 ahead turns to +x, and the 1 upward is
    // neither doubled nor pitched.
    crate.OrientPoint({0, 1, 10});
    EXPECT_TRUE(Near(crate.mOrientedPoint, {10, 101, 0}, kClose));
    crate.AnimatePoint(kNoID, {0, 10, 0});  // up, then ahead, then to +x
    EXPECT_TRUE(Near(crate.mAnimatedPoint, {20, 100, 0}, kClose));

    crate.mHasPostTransform = true;
    crate.mPostTranslation = {5, 0, 0};
    crate.mPostRotation = {0, 0, std::numbers::pi_v<float> / 2};
    // The post-transform moves the offset before it turns it: (20, 0, 0) becomes (25, 0, 0), and a
    // quarter turn about z makes that (0, 25, 0), on top of the crate's height of 100. The
    // translation alone is turned the same way and gives 105.
    crate.AnimatePoint(kNoID, {0, 10, 0});
    EXPECT_TRUE(Near(crate.mAnimatedPoint, {0, 125, 0}, kClose));
    EXPECT_TRUE(Near(crate.GetTransPosition(), {0, 105, 0}, kClose));
}

TEST_F(Character, SpinsWithItsAnglesWrappedAndARigidOneAboutItsCentre) {
    BootWorld();
    GcCharacter& crate = AddProp({0, 100, 0});
    RunFrames();
    // At 60 frames a second this is 7 and 4 radians a frame. Less a whole turn of 6.2832, they are
    // 0.7168 and -2.2832.
    crate.mAngularVelocity = ScVector(7, 4, 0) * 60;
    RunFrames();
    EXPECT_TRUE(Near(crate.mSpinAngles, {0.7168f, -2.2832f, 0}, 0.01f));
    // The point 30 above the crate's position has not moved. A turn about the position itself
    // would have carried it off.
    crate.AnimatePoint(kNoID, {0, 30, 0});
    EXPECT_TRUE(Near(crate.mAnimatedPoint, {0, 130, 0}, kClose));

    // When the spin ends, the angles go back to zero and the crate stands straight again.
    crate.mAngularVelocity = kZeroVector;
    RunFrames();
    EXPECT_EQ(crate.mSpinAngles, kZeroVector);
}

// Whole turns go first, counted with 0.15915494 a radian: 1000 is left at 0.973510742 (an exact remainder would give
// 0.973508358). What is left lies in -pi..pi, and pi itself becomes -pi.
TEST_F(Character, ASpinLosesItsWholeTurnsFirstAndStaysBelowPi) {
    BootWorld();
    GcCharacter& crate = AddProp({0, 100, 0});
    RunFrames();
    // 1000 radians are 159.15 turns, so 159 are taken off. The negative angle must give the
    // mirrored result.
    crate.mSpinAngles = {kPi, 1000, -1000};
    crate.mAngularVelocity = {1e-30f, 0, 0};  // it spins, too slowly to move an angle
    RunFrames();
    EXPECT_EQ(crate.mSpinAngles, ScVector(-kPi, 0.973510742f, -0.973510742f));
}

TEST_F(Character, IsPlacedByItsHoldersBonesOfThisFrameThoughItComesFirst) {
    BootWorld();
    // Made before its holder, so a simple pass in this order would place it by bones that are a
    // frame old. The hero walks 400 / 60, about 6.7, in a frame, and the held root would trail the
    // hold point by as much.
    GcCharacter& held = Spawn(mFighter.id, ScIdentifier("held"), false, {500, 0, 0});
    GcCharacter& hero = AddFighter(1);
    Settle();
    held.mHolder = &hero;
    hero.mHeldCharacter = &held;
    Do("pad 1 stick 1 0");
    RunFrames(10);
    const ScPoint3d start = hero.GetPosition();
    RunFrames();
    EXPECT_NEAR(SrDistanceBetweenPoints(hero.GetPosition(), start), 400.0f / 60, kClose) << "one step a frame";
    EXPECT_TRUE(Near(BoneOf(held, kRoot), BoneOf(hero, kHoldPoint)));

    // A thug is placed so that its right hand meets the hero's, and no longer by its root at the
    // hold point.
    held.SetFlag(GeCharacterFlag::kThug);
    RunFrames(2);
    EXPECT_TRUE(Near(BoneOf(held, kRightHand), BoneOf(hero, kRightHand), kClose)) << "a thug animates at its feet";
}

TEST_F(Character, FindsItsFloorAndForgetsOneThatIsRemoved) {
    Put({.id = ScIdentifier("slab"), .volumes = {.polygons = {tools::Block({-50, 0, -50}, {50, 80, 50})}}});
    BootWorld();
    // The slab covers x from 250 to 350 and is 80 high, so it is well clear of the hero's first
    // place.
    GcCharacter& slab = Spawn(ScIdentifier("slab"), ScIdentifier("slab"), false, {300, 0, 0});
    slab.mFlags = kArenaPieceFlags;
    GcCharacter& hero = AddFighter(1, {0, 200, 0});
    // The argument is what comes back when no floor is known, as it does after the slab's removal
    // below.
    EXPECT_EQ(hero.GetFloorUnderCharacter(-1), 0);
    hero.SnapToFloor(false);
    EXPECT_EQ(hero.mStandingOn, &Arena());
    EXPECT_FALSE(hero.IsInAir());
    EXPECT_TRUE(TakeEvents().empty());

    hero.MoveToPosition({300, 200, 0});
    EXPECT_EQ(hero.GetFloorUnderCharacter(-1), 80);
    // Moving takes the hero out of the arena's list and puts it in the slab's, with no frame in
    // between.
    EXPECT_TRUE(Arena().mShadowCharacters.empty());
    EXPECT_EQ(slab.mShadowCharacters.size(), 1);
    hero.SnapToFloor(false);
    EXPECT_EQ(TakeEvents(), (GameEvents{{GeEvent::kStandingOn, {&hero, &slab}}}));

    // The removed slab is forgotten at once, and the fallback of -1 comes back. The arena's floor
    // at 0 is known again after a few frames.
    GcCharacterDirector::Remove(slab.GetID());
    EXPECT_EQ(hero.GetFloorUnderCharacter(-1), -1);
    RunFrames(3);
    EXPECT_EQ(hero.GetFloorUnderCharacter(-1), 0);
}

TEST_F(Character, ReportsTheNearestLivingFighterWithinItsRadius) {
    mFighter.volumes.spheres.reset();
    BootWorld();
    GcCharacter& sentry = Spawn(mFighter.id, ScIdentifier("eyes"), false, {0, 300, 0});
    GcCharacter& first = AddFighter(1, {200, 0, 0});
    GcCharacter& second = AddFighter(2, {-800, 0, 0});
    Settle();
    // Runs three frames and keeps only the two kinds of radius event, so that other events do not
    // disturb the comparison.
    const auto step = [] {
        RunFrames(3);
        GameEvents events = TakeEvents();
        std::erase_if(events, [](const GameEvent& event) {
            return event.number != GeEvent::kTargetEnteredRadius && event.number != GeEvent::kTargetLeftRadius;
        });
        return events;
    };

    sentry.mTargetingRadius = 400;
    EXPECT_EQ(step(), (GameEvents{{GeEvent::kTargetEnteredRadius, {&sentry, &first}}}));
    // At 100 away the second fighter is nearer than the first at 200. The change of target sends
    // one entering event and none for the first, which has not left the radius.
    second.MoveToPosition({-100, 0, 0});
    EXPECT_EQ(step(), (GameEvents{{GeEvent::kTargetEnteredRadius, {&sentry, &second}}}));
    // A fighter of the same team does not count, nor does one without health. Both must go: with
    // the second alone out, the first would be the target again.
    first.mTeamID = sentry.mTeamID;
    second.mVars[kHealthVar].Reset(ScOSIVariant::Integer(0));
    EXPECT_EQ(step(), (GameEvents{{GeEvent::kTargetLeftRadius, {&sentry, &second}}}));
}

TEST_F(Character, ThinksOnceInAsManyFramesAsThereAreHumans) {
    BootWorld(R"(var gThoughts; entry Setup() { gThoughts = ""; } entry AIProcess(name) { gThoughts += name; })");
    const auto thoughtsOf = [this](int frames) {
        Execute(R"(gThoughts = "";)");
        RunFrames(frames);
        return Global("gThoughts").Text();
    };
    // The name is stored where AIProcess gets its argument from, so the text shows who thought in
    // which frame.
    const auto giveToAI = [](GcCharacter& character, std::string_view name) {
        character.mVars[kScriptObjectVar].Reset(ScOSIVariant::String(name));
        character.SetInputState(kAIInput);
    };

    giveToAI(Spawn(mFighter.id, ScIdentifier("solo"), false, {}), "s");
    EXPECT_EQ(thoughtsOf(3), "sss");
    GcCharacterDirector::Remove(ScIdentifier("solo"));

    giveToAI(AddFighter(1, {-300, 0, 0}), "a");
    giveToAI(AddFighter(2, {300, 0, 0}), "b");
    AddFighter(3);
    std::string turns;
    // With three humans each has one frame in three, and the third, which has no AI, leaves its
    // frame empty. The test does not fix where the cycle begins, so it accepts the three rotations
    // of one order.
    for (int frame = 0; frame < 3; ++frame) turns += thoughtsOf(1) + ",";
    EXPECT_TRUE(turns == "a,,b," || turns == ",b,a," || turns == "b,a,,") << turns;
}

TEST_F(Character, RumblesForTwelveFramesOrUntilItIsDisabledOrGone) {
    BootWorld();
    GcCharacter& hero = AddFighter(1);
    hero.StartRumble();
    RunFrames(11);
    EXPECT_TRUE(platform::GetPadMotor(0).running);
    RunFrames();
    EXPECT_FALSE(platform::GetPadMotor(0).running);

    hero.StartRumble();
    // Disabling stops the motor in the next frame, though eleven more were due.
    hero.mRumbleEnabled = false;
    RunFrames();
    EXPECT_FALSE(platform::GetPadMotor(0).running);

    hero.mRumbleEnabled = true;
    hero.StartRumble();
    EXPECT_FALSE(GcCharacterDirector::Add("", mFighter.id, true, hero.GetID(), kNoID));
    EXPECT_TRUE(platform::GetPadMotor(0).running) << "the pad is the hero's, not the refused character's";
    TakeEvents();
    // Removal stops the motor at once, without waiting for a frame.
    GcCharacterDirector::Remove(hero.GetID());
    EXPECT_FALSE(platform::GetPadMotor(0).running);
}

// A hero whose head follows a rival, which starts at (300, 0, 300); two bones in front of the head show the gaze.
class HeadTurn : public WorldTest {
protected:
    struct Onlookers {
        GcCharacter& hero;
        GcCharacter& rival;
    };

    Onlookers WatchARival(float headTurnLimit) {
        mFighter.targeting.reset();  // so that the target stays, wherever it goes
        mFighter.info = tools::CharacterInfo{.headTurnLimit = headTurnLimit};
        // The two bones lie 10 and 20 along the head's y axis, so they show whether the bones
        // below the head turn with it.
        PlaceBone(mFighter, kMisc1, kHead, tools::Translation({0, 10, 0}));
        PlaceBone(mFighter, kMisc2, kMisc1, tools::Translation({0, 10, 0}));
        BootWorld();
        GcCharacter& hero = AddFighter(1);
        GcCharacter& rival = AddFighter(2, {300, 0, 300});
        Settle();
        // Set only after settling, so that the head still looks straight ahead when a test begins.
        hero.mCombatTarget = &rival;
        return {hero, rival};
    }
};

TEST_F(HeadTurn, TurnsItsHeadToItsTargetWithinItsLimit) {
    // The limit is the cosine of the widest turn: 0.5 allows 60 degrees, which leaves a gaze of
    // 0.866 to the side and 0.5 ahead.
    const auto [hero, rival] = WatchARival(0.5f);
    RunFrames();
    // 45 degrees halve to 22.5, 11.25 and then 5.625, which is pi / 32.
    EXPECT_NEAR(std::asin(GazeOf(hero).x), std::numbers::pi / 32, 0.001) << "45 degrees, halved until under 9";

    const float sin45 = std::sqrt(0.5f), sin60 = std::sqrt(0.75f);
    // The order counts, since a target behind is judged by the side chosen before. Coming from the
    // left, one at x = 30 is too near the middle to change the side, while one at x = 300 does.
    // Straight behind at ground level, the head returns to the front.
    const std::pair<ScPoint3d, ScVector> cases[] = {
        {{300, 0, 300}, {sin45, 0, sin45}}, {{-300, 0, 50}, {-sin60, 0, 0.5f}},
        {{30, 0, -300}, {-sin60, 0, 0.5f}},  // almost behind: the side that it chose last
        {{300, 0, -300}, {sin60, 0, 0.5f}}, {{0, 0, -300}, kZAxis},
    };
    for (const auto& [place, gaze] : cases) {
        rival.MoveToPosition(place);
        RunFrames(20);
        EXPECT_TRUE(Near(GazeOf(hero), gaze, 0.01f));
        EXPECT_TRUE(Near(BoneOf(hero, kMisc2), BoneOf(hero, kHead) + gaze * 20, 0.2f));
    }

    // Straight behind and higher, the target lies to neither side: the head turns to the one that it chose last.
    GcCharacterDirector::sAccelerationGravity = 0;
    rival.MoveToPosition({0, 100, -300});
    // Without gravity the falling rival stays 100 up, where the floor would otherwise hold it
    // level with the hero.
    rival.Fall();
    RunFrames(20);
    const ScVector turned(sin60, 0, 0.5f);
    EXPECT_TRUE(Near(GazeOf(hero), turned, 0.01f));
    EXPECT_TRUE(Near(BoneOf(hero, kMisc2), BoneOf(hero, kHead) + turned * 20, 0.2f));
}

TEST_F(HeadTurn, KeepsItsHeadStillWhenItsLimitIsAboveOne) {
    // No turn has a cosine of 2, so the head stays still whether the rival is in front or behind.
    const auto [hero, rival] = WatchARival(2);
    for (const ScPoint3d& place : {ScPoint3d(300, 0, 300), ScPoint3d(30, 0, -300)}) {
        rival.MoveToPosition(place);
        RunFrames(20);
        EXPECT_TRUE(Near(GazeOf(hero), kZAxis, 0.01f));
        EXPECT_TRUE(Near(BoneOf(hero, kMisc1), BoneOf(hero, kHead) + kZAxis * 10, 0.2f));
    }
}

TEST_F(Character, TiltsItsHeadOnlyWhileItIdles) {
    mFighter.info = tools::CharacterInfo{.headTilt = 30};
    BootWorld();
    GcCharacter& hero = AddFighter(1);
    Settle();
    const ScVector idleGaze = GazeOf(hero);

    hero.SwitchAnimation(kPunchMove);
    RunFrames(2);
    // The punch holds the head untilted, so this column is the direction in which the idle tilt
    // leans. At 30 degrees the idle gaze is cos 30 = 0.866 ahead and sin 30 = 0.5 along this
    // direction.
    const ScVector sideways = hero.GetBoneMatrix(GrBoneIndex(kHead))->GetColumn(2);
    EXPECT_TRUE(Near(GazeOf(hero), kZAxis, 0.01f));
    EXPECT_TRUE(Near(idleGaze, kZAxis * std::sqrt(0.75f) + sideways * 0.5f, 0.01f));
}

TEST_F(Character, AddsItsParentsYawOnlyWhileItIsOutsideTheGroup) {
    BootWorld();
    GcCharacter& carrier = AddProp({300, 0, 0});
    GcCharacter& rider = AddProp({0, 50, 0});
    carrier.SetOrientation(40);
    rider.SetOrientation(10);
    rider.mParentCharacter = &carrier;
    EXPECT_EQ(rider.GetOrientation(), 10);

    // Hidden, the rider adds the carrier's 40 to its own 10. Setting 100 then stores 100 - 40 =
    // 60, so that reading it back gives what was set.
    GcCharacterDirector::Hide(rider.GetID());
    EXPECT_EQ(rider.GetOrientation(), 50);
    rider.SetOrientation(100);
    EXPECT_EQ(rider.mMoveInterpreter->GetOrientation(), 60);
    EXPECT_EQ(rider.GetPosition(), ScPoint3d(0, 50, 0)) << "the parent has no world matrix";
}

// Three bones that stick out level behind the pelvis, each 20 long.
void AddTail(TestCharacter& fighter) {
    // The first bone is turned so that its -z points backwards. The other two each lie 20 along
    // that -z, so at rest the last is 40 behind the pelvis, at (0, 90, -40).
    PlaceBone(fighter, kMisc1, kPelvis, {.x = {1, 0, 0}, .y = {0, 0, 1}, .z = {0, -1, 0}});
    PlaceBone(fighter, kMisc2, kMisc1, tools::Translation({0, 0, -20}));
    PlaceBone(fighter, kMisc3, kMisc2, tools::Translation({0, 0, -20}));
}

// The bone count and the link length must agree with what AddTail places.
tools::BoneChain Tail(tools::ChainKind kind) {
    return {.firstBone = GrBoneIndex(kMisc1), .kind = kind, .boneCount = 3, .linkLength = 20};
}

TEST_F(Character, LetsAChainSagAndIgnoresChainsThatAreDamaged) {
    AddTail(mFighter);
    BootWorld();
    // Stores the chains where the next hero finds them and returns the tail's tip after 60 frames.
    // The hero is removed again, so that the next call makes a new one from the new file.
    const auto tipWith = [this](const tools::Bytes& chains) {
        mDisc.Add("hero0.bci", chains);
        GcCharacter& hero = AddFighter(1);
        RunFrames(60);
        const ScPoint3d tip = BoneOf(hero, kMisc3);
        GcCharacterDirector::Hide(hero.GetID());
        GcCharacterDirector::Remove(hero.GetID());
        return tip;
    };

    // Three bones from 98 would run to 100, but the last index is 99. This chain is left out, and
    // the one after it in the same file must still work.
    const tools::BoneChain pastTheEnd{.firstBone = 98, .boneCount = 3};
    tools::Bytes chains = tools::WriteChains({pastTheEnd, Tail(tools::ChainKind::kWorldRope)});
    const ScPoint3d tip = tipWith(chains);
    EXPECT_LT(tip.y, 70);
    // Two links reach 40 at most, so the tail has swung down without stretching or folding up.
    EXPECT_NEAR(SrDistanceBetweenPoints(tip, {0, 90, 0}), 39, 1.1f);

    // One byte too many makes the whole file count as damaged, and the tail keeps its place at
    // rest.
    chains.push_back(0);
    EXPECT_TRUE(Near(tipWith(chains), {0, 90, -40}, kClose));
}

TEST_F(Character, BendsARopesBonesUntilItHangsStraightDown) {
    AddTail(mFighter);
    // An unturned anchor counts as a tilt of -180 degrees: level, but upside down.
    PlaceBone(mFighter, kMisc1, kPelvis, {.x = {-1, 0, 0}, .y = {0, 0, -1}, .z = {0, -1, 0}});
    mFighter.chains = {Tail(tools::ChainKind::kRope)};
    BootWorld();
    const GcCharacter& hero = Spawn(mFighter.id, ScIdentifier("mime"), false, {});
    // After five seconds the bones hang 20 apart, straight below the pelvis at 90.
    RunFrames(300);
    EXPECT_TRUE(Near(BoneOf(hero, kMisc2), {0, 70, 0}, 1));
    EXPECT_TRUE(Near(BoneOf(hero, kMisc3), {0, 50, 0}, 1));
}

TEST_F(Character, SwingsAPendulumAfterAJolt) {
    AddTail(mFighter);
    mFighter.chains = {Tail(tools::ChainKind::kPendulum)};
    mFighter.chains[0].gravity = 30;  // degrees
    mFighter.chains[0].mass = 0.4f;   // seconds to a swing
    BootWorld();
    GcCharacter& hero = Spawn(mFighter.id, ScIdentifier("mime"), false, {});
    RunFrames(5);
    // Until something jolts it, a pendulum keeps its place at rest.
    EXPECT_TRUE(Near(BoneOf(hero, kMisc3), {0, 90, -40}, kClose));

    // The sudden rise of 10 is the jolt, and it also brings the pelvis to 100.
    hero.MoveToPosition({0, 10, 0});
    RunFrames(7);
    // A quarter of a 0.4 s swing is 0.1 s. By then the 30 degrees have shrunk by 0.1 to the power
    // of 0.1, about 0.794, to 23.8. The tip is then 40 * sin, about 16.2, below 100 and 40 * cos,
    // about 36.6, behind.
    const float angle = 30 * std::pow(0.1f, 0.1f) * std::numbers::pi_v<float> / 180;  // a quarter swing on
    EXPECT_TRUE(Near(BoneOf(hero, kMisc3), {0, 100 - 40 * std::sin(angle), -40 * std::cos(angle)}, 0.2f));
}

}  // namespace
