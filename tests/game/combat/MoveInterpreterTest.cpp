/*
 * Drives a fighter of a booted world through its move interpreter and checks which moves start,
 * how the body travels and which key actions are read. Text commands for pad 1, followed by
 * frames, take the whole path from button to move, while Mover() reaches into the interpreter to
 * set its state or call a single step. Tests that change the move table in mFighter do so before
 * Start, which boots the world and adds the hero. The grab tests set their target by hand and feed
 * one input step through the computer's controller, so no frame has to run between press and
 * result.
 */
#include <cmath>
#include <string>

#include "engine/foundation/input/SfAIController.h"
#include "engine/foundation/input/SfGamePad.h"
#include "engine/foundation/math/SfAngle.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfGame.h"
#include "tests/game/support/WorldTest.h"

namespace {

using Id = ScIdentifier;

// The trailing space pads the name to four characters, the length of the other ids used here; an
// id converts to and from 32 bits.
constexpr Id kSecondMove("2nd "), kThirdMove("3rd ");

// The helpers below go through mHero, which stays null until Start has run, so a test must call
// Start before Mover, Current or MeasureVelocity. Changes to mFighter come before that call.
class MoveTest : public WorldTest {
protected:
    // Player 1 stands idle at the origin.
    void Start(std::string_view script = "") {
        BootWorld(script);
        mHero = &AddFighter(1);
        Settle();
    }

    // The attack falls back to idle through its follow-up. A transition that names the new move
    // has to be added to some other move, or nothing leads into it.
    void AddAttack(Id id, std::vector<tools::MoveTransition> transitions = {}) {
        mFighter.moves.push_back({.id = id,
                                  .followUp = kIdleMove,
                                  .type = GeMoveType::kAttack,
                                  .aiFlags2 = GeMoveAIFlag2::kStrike1,
                                  .transitions = std::move(transitions)});
    }

    GcMoveInterpreter& Mover() const { return *mHero->mMoveInterpreter; }
    Id Current() const { return mHero->GetCurrentMove().id; }

    // In units a second.
    ScVector MeasureVelocity(int frames = 6) const {
        // This moves the world on, so two calls in a row measure two successive stretches of time.
        // The result is the mean over the frames at 60 a second: 40 units in 6 frames give 40 * 60
        // / 6 = 400.
        const ScPoint3d start = mHero->GetPosition();
        RunFrames(frames);
        return (mHero->GetPosition() - start) * (60.0f / static_cast<float>(frames));
    }

    // The moves that were started since the last call.
    static std::vector<Id> TakeMoves() {
        std::vector<Id> moves;
        for (const GameEvent& event : TakeEvents(GeEvent::kAnimationSwitched)) {
            // The third value of the event carries the id of the started move as an integer, which
            // is turned back into an identifier for comparing.
            moves.emplace_back(static_cast<std::uint32_t>(event.values.at(2).Integer()));
        }
        return moves;
    }

    GcCharacter* mHero = nullptr;
};

TEST_F(MoveTest, HalfAStickWalksAndAFullOneRunsAsTheCameraSeesIt) {
    Start();
    Do("pad 1 stick 0.5 0");
    RunFrames(2);
    EXPECT_EQ(Current(), kWalkMove);
    EXPECT_TRUE(Near(MeasureVelocity(), {150, 0, 0}, 3));
    EXPECT_NEAR(mHero->GetOrientation(), 90, 1);

    Do("pad 1 stick 0 1");
    RunFrames(3);
    EXPECT_EQ(Current(), kRunMove);
    EXPECT_TRUE(Near(MeasureVelocity(), {0, 0, -400}, 3));

    // The stick stays pushed up while the camera moves to the positive x side and looks at the
    // origin. Away from the camera is now -x, so the unchanged input has to turn the run from -z
    // to -x.
    GcGame::sMainCamera->SetCameraPosition({3000, 2000, 0});
    GcGame::sMainCamera->SetTargetPosition(kZeroPoint3d);
    RunFrames(2);
    EXPECT_TRUE(Near(MeasureVelocity(), {-400, 0, 0}, 3));
    EXPECT_NEAR(mHero->GetOrientation(), -90, 1);
}

TEST_F(MoveTest, AStickWalksBetweenThePadsDeadZoneAndTheRunLimit) {
    // Of a stick's travel of 100 the pad drops 15 and keeps 72, over which the game reads x = (trunc((c + 72) * 255 /
    // 144) - 127) / 128: it stands up to 0.3, and runs past 0.7.
    Start();
    for (const auto& [stick, move] : {std::pair{"0.36 0", kIdleMove},  // 21 reads 0.289
                                      {"0.37 0", kWalkMove},           // 22, 0.305
                                      {"0.65 0", kWalkMove},           // 50, 0.695
                                      {"0.66 0", kRunMove},            // 51, 0.703
                                      {"-0.36 0", kIdleMove},
                                      {"-0.37 0", kWalkMove},
                                      {"-0.65 0", kWalkMove},
                                      {"-0.66 0", kRunMove}}) {
        Do(std::string("pad 1 stick ") + stick);
        RunFrames(2);
        EXPECT_EQ(Current(), move) << stick;
        // Centring the stick between cases brings the hero back to idle, so that a case which
        // expects idle does not inherit the walk or run before it.
        Do("pad 1 stick 0 0");
        RunFrames(5);
    }
}

TEST_F(MoveTest, ADirectionOutlastsItsReleaseByTwoSteps) {
    Start();
    for (const auto& [push, release] :
         {std::pair{"pad 1 stick 0 -1", "pad 1 stick 0 0"}, std::pair{"pad 1 press DOWN", "pad 1 release DOWN"}}) {
        SCOPED_TRACE(push);
        Do(push);
        RunFrames(5);
        Do(release);
        // The two measurements follow each other without a gap: the first covers the two steps in
        // which the released direction still counts, the second the five after them, in which the
        // hero must stand. Swapping or lengthening them would mix the two phases.
        EXPECT_TRUE(Near(MeasureVelocity(2), {0, 0, 400}, 3));
        EXPECT_TRUE(Near(MeasureVelocity(5), kZeroVector, 0.1f));
        EXPECT_EQ(TakeMoves(), (std::vector{kRunMove, kIdleMove}));
    }
}

// In the air the speed of the run is carried along, and the stick adds a part of its own only
// against it. Pulling back gives 400 - 150 = 250, and letting go gives 400 again, so the stick's
// share is not accumulated into the carried speed.
TEST_F(MoveTest, ARunningJumpKeepsItsSpeedAndLands) {
    Start();
    Do("pad 1 stick 1 0");
    RunFrames(5);
    Tap(1, "Y");
    EXPECT_EQ(Current(), kJumpMove);
    EXPECT_NEAR(MeasureVelocity().x, 400, 1);  // pushing on adds nothing
    Do("pad 1 stick -1 0");
    EXPECT_NEAR(MeasureVelocity().x, 400 - 150, 1);
    Do("pad 1 stick 0 0");
    RunFrames(3);
    EXPECT_NEAR(MeasureVelocity().x, 400, 1);

    // Step n rises by (750 - 1960 n / 60) / 60 - 490 / 3600, which over 22 steps makes 134.3.
    EXPECT_NEAR(mHero->GetPosition().y, 134.3f, 0.5f);
    EXPECT_TRUE(TakeEvents(GeEvent::kLanded).empty());
    RunFrames(30);
    EXPECT_EQ(TakeEvents(GeEvent::kLanded), (GameEvents{{GeEvent::kLanded, {mHero}}}));
    EXPECT_NEAR(mHero->GetPosition().y, 0, 0.1f);

    // Landing keeps what it carried, for the next fall, until gravity is switched off or the input goes elsewhere.
    // A jump from standing starts without it.
    const struct {
        const char* forget;
        float carried;
    } cases[] = {
        {"", 400},
        {"var hero: GcCharacter = GcCharacterDirector::Get('cnt1'); hero.DisableGravity();", 0},
        {"GcCharacterDirector::SetInputState('cnt1', 'none'); GcCharacterDirector::SetInputState('cnt1', 'ninp');", 0},
    };
    // The falls start from 100 up with the stick at rest, so the horizontal speed measured there
    // can only be the carried one. The jump from standing that follows must show none of it.
    for (const auto& [forget, carried] : cases) {
        SCOPED_TRACE(forget);
        Settle();
        Execute(forget);
        mHero->MoveToPosition({0, 100, 0});
        mHero->Fall();
        EXPECT_TRUE(Near(MeasureVelocity().Horizontal(), {carried, 0, 0}, 4));
        Settle();
        Tap(1, "Y");
        EXPECT_TRUE(Near(MeasureVelocity().Horizontal(), kZeroVector, 0.1f));
        RunFrames(60);

        // The round ends with another running jump, landed with the stick at rest, to give the
        // next case a carried speed to forget. Without it the cases that expect 0 would pass for
        // the wrong reason.
        mHero->MoveToPosition(kZeroPoint3d);
        Settle();
        Do("pad 1 stick 1 0");
        RunFrames(5);
        Tap(1, "Y");
        EXPECT_EQ(Current(), kJumpMove);
        Do("pad 1 stick 0 0");
        RunFrames(60);
        EXPECT_FALSE(mHero->IsInAir());
    }
}

// The jump and its copy lead to each other on an air jump, so the table alone would allow an
// endless chain. Of three presses in one flight the third must therefore be stopped by the
// interpreter, and the second round with the flag set shows that landing allows the air jump
// again.
TEST_F(MoveTest, ThoseThatCanJumpInTheAirDoSoOnceUntilTheyLand) {
    mFighter.moves.push_back(mFighter.Move(kJumpMove));
    mFighter.moves.back().id = kSecondMove;
    mFighter.moves.back().transitions = {{GeKeyAction::kAirJump, kJumpMove}};
    // The jump is looked up again here because push_back may have moved the elements of the
    // vector.
    mFighter.Move(kJumpMove).transitions = {{GeKeyAction::kAirJump, kSecondMove}};
    Start();
    for (bool able : {false, true, true}) {
        mHero->SetFlag(GeCharacterFlag::kCanJumpInAir, able);
        for (int press = 0; press < 3; ++press) {
            Tap(1, "Y");
            RunFrames(3);
        }
        EXPECT_EQ(TakeMoves(), (able ? std::vector{kJumpMove, kSecondMove} : std::vector{kJumpMove}));
        RunFrames(60);
        Settle();
    }
}

TEST_F(MoveTest, ALimitedTurnTakesAShareOfTheShorterWayRound) {
    mFighter.Move(kIdleMove).flags = {GeMoveFlag::kStickTurns, GeMoveFlag::kLimitedTurn};
    mFighter.moveData->turnRate = 125;
    Start();
    // From -170 to 90 is 260 degrees one way and 100 the other, so the turn goes downwards. Half
    // of it leads to -220, which ComputeMotion hands back as it is, without folding it to 140.
    Mover().SetOrientation(-170);
    Mover().SetMotionData(kXAxis, 1, 1, 0);
    ScVector delta;
    float yaw = 0;
    Mover().ComputeMotion(delta, yaw, 0.1f);
    EXPECT_NEAR(yaw, -170 - 50, 0.01f);  // 0.1 * 125 / 25 of the 100 degrees that lead to 90
}

TEST_F(MoveTest, ASecondPressChainsOnlyInsideTheWindow) {
    AddAttack(kSecondMove);
    mFighter.Move(kPunchMove).transitions = {
        {.condition = GeKeyAction::kAttack1, .move = kSecondMove, .windowStart = 0.09f, .windowEnd = 0.19f}};
    Start();

    // At 60 frames a second, 5 frames make 0.083 s and 6 make 0.1, on either side of the start at
    // 0.09. Likewise 11 make 0.183 and 12 make 0.2, around the end at 0.19. A press outside the
    // window leaves the punch running.
    for (const auto& [frames, chains] : {std::pair{5, false}, {6, true}, {11, true}, {12, false}}) {
        SCOPED_TRACE(frames);
        Tap(1, "A");
        RunFrames(frames);
        Tap(1, "A");
        EXPECT_EQ(Current(), chains ? kSecondMove : kPunchMove);
        Settle();
    }
}

TEST_F(MoveTest, TheLastMatchingRowWinsUnlessAPairMatches) {
    using enum GeKeyAction;
    AddAttack(kSecondMove);
    AddAttack(kThirdMove);
    mFighter.Move(kIdleMove).enabledButtons.Clear(GeButtonMask::kSpecial);
    // These rows replace the idle move's own, so their order is the whole rule under test. The
    // last one would beat the rest if it ever matched, so the idle and second moves expected below
    // also show that it does not.
    mFighter.Move(kIdleMove).transitions = {
        {kAttack2, kPunchMove},
        {kAttack2, kSecondMove},
        {.condition = kAttack2, .move = kThirdMove, .needsRowGate = true},
        {kAttack1AndJump, kPunchMove},
        {kJump, kJumpMove},
        {kSpecialButton, kPunchMove},
        {GeKeyAction{54}, kPunchMove, ScFlags<GeButtonState>(std::uint8_t{7})},
    };
    Start();
    const auto tap = [&](std::string_view button) {
        Tap(1, button);
        const Id move = Current();
        Settle();
        return move;
    };

    // The special button has a row, but its bit was cleared in the idle move's enabled buttons, so
    // the press is not heard.
    EXPECT_EQ(tap("Z"), kIdleMove);
    EXPECT_EQ(tap("B"), kSecondMove);
    // The third row for the same button has been skipped so far because it needs this gate. Once
    // it is open, that row wins as the later one.
    Mover().mRowGate = true;
    EXPECT_EQ(tap("B"), kThirdMove);

    // Two frames apart is within 0.05 s, and four is not.
    for (const auto& [frames, expected] : {std::pair{2, kPunchMove}, {4, kJumpMove}}) {
        Do("pad 1 press A");
        RunFrames(frames);
        EXPECT_EQ(tap("Y"), expected);
        Do("pad 1 release A");
        RunFrames();
    }
}

TEST_F(MoveTest, TwoOfThePairsCountOnlyInMovesThatListenForThemTogether) {
    using enum GeButton;
    AddAttack(kSecondMove);
    mFighter.Move(kIdleMove).enabledButtons.Clear(GeButtonMask::kAttack1AndAttack2);
    mFighter.Move(kSecondMove).enabledButtons.Clear(GeButtonMask::kAttack2AndGrab);
    Start();
    Do("pad 1 press A");
    Do("pad 1 press B");
    Do("pad 1 press X");
    Do("pad 1 press Y");
    RunFrames(3);

    // All four are held, so a pair that was held a step ago still is, unless its gate is shut.
    struct Case {
        Id move;
        GeButton first, second;
        GeButtonState expected;
    };
    // The two moves shut opposite gates: idle does not listen for the two attacks together, the
    // second move not for the second attack with the grab. Both orders of the buttons must give
    // the same answer, and the other pairs, such as the first attack with the jump, must not be
    // touched by either gate.
    for (const auto& [move, first, second, expected] : {
             Case{kIdleMove, kAttack2, kGrab, GeButtonState::kDown},
             Case{kIdleMove, kGrab, kAttack2, GeButtonState::kDown},
             Case{kIdleMove, kAttack2, kAttack1, GeButtonState::kIdle},
             Case{kIdleMove, kAttack1, kAttack2, GeButtonState::kIdle},
             Case{kIdleMove, kAttack1, kJump, GeButtonState::kDown},
             Case{kSecondMove, kAttack2, kGrab, GeButtonState::kIdle},
             Case{kSecondMove, kGrab, kAttack2, GeButtonState::kIdle},
             Case{kSecondMove, kAttack2, kAttack1, GeButtonState::kDown},
             Case{kSecondMove, kAttack1, kAttack2, GeButtonState::kDown},
             Case{kSecondMove, kAttack1, kGrab, GeButtonState::kDown},
         }) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(first) << " with " << static_cast<int>(second));
        // The presses above may have started moves of their own, so the move whose gates are asked
        // is put in place directly.
        ASSERT_TRUE(Mover().SetCurrentAnimationID(move));
        EXPECT_EQ(Mover().GetDoubleButtonState(first, second, GeButtonState::kDown), expected);
    }
}

TEST_F(MoveTest, ABlockRemembersWhichAttackButtonWentDownLast) {
    using Marks = std::array<GeButtonState, 2>;  // the first attack button's, then the second's
    constexpr auto kMarked = GeButtonState::kPressed, kNot = GeButtonState::kIdle;
    Start();
    Tap(1, "B");
    EXPECT_EQ(Mover().mLastAttackButton, (Marks{kNot, kNot}));  // not while idle

    Do("pad 1 press L");
    RunFrames(2);
    ASSERT_EQ(Current(), kBlockMove);
    Tap(1, "B");
    RunFrames(2);
    EXPECT_EQ(Mover().mLastAttackButton, (Marks{kNot, kMarked}));
    Tap(1, "A");
    EXPECT_EQ(Mover().mLastAttackButton, (Marks{kMarked, kNot}));
    // This moves the mark to the second button first, so that finding it on the first afterwards
    // must be the work of the joint press. When both go down together, the first attack button
    // takes the mark and the second is left without one.
    Tap(1, "B");
    Do("pad 1 press A");
    Do("pad 1 press B");
    RunFrames();
    EXPECT_EQ(Mover().mLastAttackButton, (Marks{kMarked, kNot}));

    Do("pad 1 release A");
    Do("pad 1 release B");
    Do("pad 1 release L");
    RunFrames(2);
    // Leaving the block wipes the marks, so a later block starts without them.
    ASSERT_EQ(Current(), kIdleMove);
    EXPECT_EQ(Mover().mLastAttackButton, (Marks{kNot, kNot}));
}

TEST_F(MoveTest, PressesRecordedUnderTheTriggerPlayBackAsACombo) {
    const auto late = [](GeKeyAction press, Id move) {
        // The window opens a quarter of a second into a move, long after the quick taps below.
        // Without the recording a tap would come too early for its row.
        return tools::MoveTransition{.condition = press, .move = move, .windowStart = 0.25f};
    };
    // The rows on the second button lead back to the punch. A press that was played twice or out
    // of order would therefore show up as an extra punch in the list of moves.
    AddAttack(kSecondMove, {late(GeKeyAction::kAttack1, kThirdMove), late(GeKeyAction::kAttack2, kPunchMove)});
    AddAttack(kThirdMove, {late(GeKeyAction::kAttack2, kPunchMove)});
    mFighter.Move(kPunchMove).aiFlags2 = GeMoveAIFlag2::kStrike1;
    mFighter.Move(kPunchMove).transitions = {late(GeKeyAction::kAttack2, kSecondMove)};
    Start();

    Do("pad 1 press R");
    for (const char* button : {"A", "B", "A"}) {
        Tap(1, button);
        RunFrames();
    }
    Do("pad 1 release R");
    RunFrames(120);
    // The presses A, B, A lead from idle to the punch, on to the second move and then to the
    // third, which runs out into its follow-up.
    EXPECT_EQ(TakeMoves(), (std::vector{kPunchMove, kSecondMove, kThirdMove, kIdleMove}));
}

TEST_F(MoveTest, RequestsWaitForTheirTimeAndGoThroughAliases) {
    AddAttack(kSecondMove);
    Start();
    Mover().mAnimAliases[kPunchMove] = kSecondMove;

    Mover().SetSplitAnimation(kPunchMove, 0.2f);
    // The time of the request decides alone: at 0.19 s nothing is handed out even though the
    // animation has ended, while 0.2 s is reached exactly and counts. The id that comes out is the
    // alias, not the one requested.
    EXPECT_EQ(Mover().GetAnim(0.19f, true), kNoAnimation);
    EXPECT_EQ(Mover().GetAnim(0.2f, false), kSecondMove);

    Mover().SetSplitAnimation(kBlockMove, kSwitchAtEnd);
    // With this time the clock does not matter: 9 s are not enough while the animation still runs,
    // and 0 s are once it has ended.
    EXPECT_EQ(Mover().GetAnim(9, false), kNoAnimation);
    EXPECT_EQ(Mover().GetAnim(0, true), kBlockMove);

    Mover().SetSplitAnimation(Id("none"), kSwitchAtOnce);
    EXPECT_EQ(Mover().GetAnim(0, false), kNoAnimation);
    // GetAnim does more than answer: handing out the block made it the current move. The request
    // for none hands out nothing and leaves that move in place.
    EXPECT_EQ(Current(), kBlockMove);
    EXPECT_EQ(Mover().mPreviousMove, nullptr);
}

TEST_F(MoveTest, AnIdlerFidgetsAfterSixSeconds) {
    mFighter.moves.push_back({kSecondMove, kIdleMove, GeMoveType::kIdle, GeMoveFlag::kIdleAlternative});
    Start();
    // These are 5.5 s, and the 80 frames after them reach 6.8 s, which leaves room for the fidget
    // to start and to fall back to idle.
    RunFrames(330);
    EXPECT_TRUE(TakeMoves().empty());
    RunFrames(80);
    EXPECT_EQ(TakeMoves(), (std::vector{kSecondMove, kIdleMove}));
}

TEST_F(MoveTest, EveryHitInTheAirRestartsTheAirReaction) {
    mFighter.moves.push_back({.id = kSecondMove, .type = GeMoveType::kReaction, .reaction = GeReaction::kAirHit});
    Start();
    const auto react = [&](GeReaction type) {
        return Mover().GetReactionID(type, GeHitDirection::kFront, GeHitLevel::kLow, Id("hero"));
    };
    EXPECT_EQ(react(GeReaction::kStun), kStunnedMove);
    EXPECT_EQ(react(GeReaction::kUnanimated), kUnsetIdentifier);

    // The same request for a stun now finds the air reaction, where on the ground it found the
    // stunned move.
    Tap(1, "Y");
    for (int hits : {1, 2}) {
        // The second hit asks for the move that is already current. It must still count as a
        // change, or the reaction would not start over, and it raises the juggle count again.
        EXPECT_TRUE(Mover().SetCurrentAnimationID(react(GeReaction::kStun)));
        EXPECT_EQ(Current(), kSecondMove);
        EXPECT_TRUE(Mover().mMoveChanged);
        EXPECT_EQ(Mover().mJuggleCount, hits);
    }
}

TEST_F(MoveTest, StepsAreCappedAndShovesGoByWholeUnits) {
    Start();
    Mover().mMotionFrozen = false;  // the floor counts as a contact
    Mover().mPushStep = kXAxis;
    Mover().mPushRate = 25;
    Mover().mPushCount = 5;
    // The step of 1 s is cut to 0.14 s and the 3.5 units to 3. Two steps make 6 where 5 were asked
    // for: the last one is not shortened to what is left, and only then does the shove stop.
    for (float expected : {3, 3, 0}) {  // 25 * 0.14 = 3.5
        ScVector delta;
        float yaw = 0;
        Mover().ComputeMotion(delta, yaw, 1);
        EXPECT_EQ(delta, ScVector(expected, 0, 0));
    }
}

TEST_F(MoveTest, AClimberGoesRoundItsPoleAndUpAndDownIt) {
    mFighter.Move(kIdleMove).flags = {GeMoveFlag::kStickMoves, GeMoveFlag::kStickTurns};
    mFighter.moveData->turnRate = 90;
    Start();
    GcCharacter& pole = AddProp({200, 0, 0});
    mHero->mParentCharacter = &pole;
    Mover().mClimbing = true;
    Mover().mMotionFrozen = false;  // the floor counts as a contact

    // A step of 0.14 s turns it by 12.6 degrees, and leaves it 40 from the pole, looking at it.
    const ScVector round{200 - 40 * std::sin(12.6f * kDegreesToRadians), 14, -40 * std::cos(12.6f * kDegreesToRadians)};
    const struct {
        const char* what;
        float stickX, stickY;
        bool stickActive;
        ScVector delta;
        float yaw;
    } cases[] = {
        {"round and up", 1, 1, true, round, 12.6f},
        {"down, walking nowhere", 1, -0.31f, false, {5, -14, 5}, 0},
        {"held still", 0, 0.3f, false, {5, 0, 5}, 0},
    };
    for (const auto& [what, stickX, stickY, stickActive, delta, yaw] : cases) {
        // The first case leaves the hero turned, since a climber's yaw goes straight into its
        // orientation, so the yaw is reset before each case.
        Mover().SetOrientation(0);
        Mover().SetMotionData(kZeroVector, 0, stickX, stickY);
        Mover().SetKeyAction(GeKeyAction::kWalk, stickActive ? GeButtonState::kDown : GeButtonState::kReleased);
        ScVector step{5, 5, 5};  // what it does not work out stays as it was
        float wanted = 0;
        Mover().ComputeMotion(step, wanted, 0.5f);
        EXPECT_TRUE(Near(step, delta, 0.01f)) << what;
        EXPECT_NEAR(Mover().GetOrientation(), yaw, 0.001f) << what;
    }
}

TEST_F(MoveTest, TurningFoldsTheYawAndLeavesTheBodyInPlace) {
    mFighter.animations[kPunchMove] = PelvisMotion({0, -100, 0});
    Start();
    Tap(1, "A");
    RunFrames(10);

    const ScPoint3d body = mHero->GetPosition();
    // A body still at its starting point would make the check below hold for zeros, so the
    // animation must first have carried it away.
    ASSERT_GT(body.z, 20);
    Mover().SetOrientation(90);
    // The interpreter's position is the point the body is offset from. At yaw 0 the offset is (0,
    // 0, z) and at 90 it is (z, 0, 0), so the point moves to (-z, 0, z) to keep the body where it
    // was.
    EXPECT_TRUE(Near(Mover().GetPosition(), {-body.z, 0, body.z}, 0.1f));

    // Both ends of the range from -180 to 180 are kept as they are: 540 folds to 180 and stops
    // there, and -180 is not turned into 180.
    for (const auto& [given, folded] : {std::pair{540.0f, 180.0f}, {-190, 170}, {-180, -180}}) {
        Mover().SetOrientation(given);
        EXPECT_EQ(Mover().GetOrientation(), folded);
    }
}

// Targets are set by hand, and the hero takes one input step on the computer's controller.
class GrabButtonTest : public MoveTest {
protected:
    GrabButtonTest() {
        using enum GeReaction;
        mFighter.moves.push_back({.id = kBackGrabMove, .type = GeMoveType::kAttack, .reaction = kBackGrab});
        // The rival is built from the same fighter, so the reactions to being held are found with
        // that fighter's own id as the partner.
        for (const auto& [id, type] : {std::pair{kHeldMove, kGrabbedFromBehind}, {kCaughtMove, kGrabbedInAir}}) {
            mFighter.moves.push_back(
                {.id = id, .type = GeMoveType::kReaction, .reaction = type, .partner = mFighter.id});
        }
        mFighter.Move(kIdleMove).transitions.push_back({GeKeyAction::kGrabOpponent, kPunchMove});
        mFighter.Move(kIdleMove).transitions.push_back({GeKeyAction::kGrabButton, kBlockMove});
        mProp.info = tools::CharacterInfo{.weight = 2};
    }

    // One call is one fresh press with the stick fully to the right, which is why the tests also
    // look at the run action. The old request is dropped first, so that what Requested finds
    // belongs to this press, and the controller is cleared last, so that the next call counts as a
    // new press.
    void Press(GeButton button = GeButton::kGrab) const {
        mHero->SetInputState(kAIInput);
        ScAIController& controller = *mHero->mAIController;
        controller.SetButtonValue(static_cast<std::size_t>(GeButton::kStickX), 255);
        controller.SetButtonValue(static_cast<std::size_t>(GeButton::kStickY), kStickCentre);
        controller.SetButtonDown(static_cast<std::size_t>(button));
        Mover().SetSplitAnimation(kNoAnimation, kSwitchAtOnce);
        Mover().ProcessInput();
        controller.ClearAll();
    }

    // The hero looks along +z, straight at the rival. With a yaw of 180 the rival faces the hero,
    // and with a small one such as 30 it turns its back.
    GcCharacter& AddRival(float yaw) {
        GcCharacter& rival = AddFighter(2, {0, 0, 100}, yaw);
        Settle();
        mHero->mThrowTarget = &rival;
        return rival;
    }

    bool Is(GeKeyAction action) const { return Mover().GetKeyAction(action) == GeButtonState::kPressed; }
    // Asks at time 0 with the animation still running, so only a request that is due at once is
    // found. It also takes the move, so a second call is not a repeat of the first.
    static Id Requested(GcCharacter& character) { return character.mMoveInterpreter->GetAnim(0, false); }

    static constexpr Id kBackGrabMove{"bgrb"}, kHeldMove{"held"}, kCaughtMove{"cght"};
};

TEST_F(GrabButtonTest, FromTheFrontItOnlyOffersTheGrabToTheRows) {
    Start();
    GcCharacter& rival = AddRival(180);
    Press();
    EXPECT_TRUE(Is(GeKeyAction::kGrabOpponent) && Is(GeKeyAction::kRun));
    EXPECT_EQ(Requested(rival), kNoAnimation);

    rival.SetFlag(GeCharacterFlag::kInvulnerable);
    Press();
    EXPECT_TRUE(Is(GeKeyAction::kGrabNothing));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(GrabButtonTest, FromBehindItStartsBothMovesItself) {
    Start();
    GcCharacter& rival = AddRival(30);
    Press();
    EXPECT_EQ(TakeEvents(), (GameEvents{{GeEvent::kGrabbed, {mHero, &rival, 15}}}));
    EXPECT_EQ(Requested(*mHero), kBackGrabMove);
    EXPECT_EQ(Requested(rival), kHeldMove);
    // The rival is turned from 30 to the hero's own yaw, so that the two moves line up.
    EXPECT_NEAR(rival.GetOrientation(), 0, 0.1f);
    EXPECT_EQ(rival.mThrower, mHero);
    EXPECT_FALSE(Is(GeKeyAction::kRun));
}

// A crate has no move list, so no reaction to being grabbed either.
TEST_F(GrabButtonTest, FromBehindEvenWhatHasNoReactionIsHeld) {
    Start();
    GcCharacter& crate = AddProp({0, 0, 100});
    mHero->mThrowTarget = &crate;
    Press();
    EXPECT_EQ(TakeEvents(), (GameEvents{{GeEvent::kGrabbed, {mHero, &crate, 15}}}));
    EXPECT_EQ(Requested(*mHero), kBackGrabMove);
    EXPECT_EQ(crate.mThrower, mHero);
}

TEST_F(GrabButtonTest, InTheAirBothStopFalling) {
    Start();
    GcCharacter& rival = AddRival(180);
    // With only one of the two in the air there is no grab; the second press, with both up, has
    // one.
    Mover().mAirborne = true;
    Press();
    EXPECT_FALSE(Is(GeKeyAction::kGrabOpponent));

    rival.mMoveInterpreter->mAirborne = true;
    Press();
    EXPECT_EQ(TakeEvents(), (GameEvents{{GeEvent::kGrabbed, {mHero, &rival, 16}}}));
    EXPECT_EQ(Requested(rival), kCaughtMove);
    EXPECT_FALSE(Mover().mAirborne || rival.mMoveInterpreter->mAirborne);
    // Hovering, they still count as moving: the square of the speed must not flush to zero.
    EXPECT_GT(rival.mMoveInterpreter->mVelocity.LengthSquared(), 0);
    EXPECT_GT(Mover().mCollisionPush.LengthSquared(), 0);
}

TEST_F(GrabButtonTest, APickUpGoesByWeightAndClass) {
    using enum GeKeyAction;
    using Flag = GeCharacterFlag;
    Start();
    GcCharacter& crate = AddProp({100, 0, 0});
    mHero->mPickupTarget = &crate;

    // The crate weighs 2. Strength 3 lifts it as a light item, 2 as a heavy one and 1 not at all,
    // while a thug is picked up whatever the strength.
    for (const auto& [strength, itemClass, expected] : {std::tuple{3, Flag::kThrowie, kPickUpThrowie},
                                                        {2, Flag::kSwingie2, kPickUpHeavySwingie2},
                                                        {1, Flag::kThrowie, kTooHeavy},
                                                        {1, Flag::kThug, kPickUpThug}}) {
        SCOPED_TRACE(static_cast<int>(expected));
        mHero->mStrength = static_cast<std::uint8_t>(strength);
        // Replacing all the flags also removes the mark of being lifted that the round before may
        // have left.
        crate.mFlags = GcCharacterFlagSet(itemClass);
        Press();
        EXPECT_TRUE(Is(expected));
        EXPECT_EQ(crate.HasFlag(Flag::kBeingLifted), expected != kTooHeavy);
        EXPECT_NEAR(mHero->GetOrientation(), 90, 0.1f);
    }
}

TEST_F(GrabButtonTest, ItStealsAnItemWhichIfHeavySlowsTheRobber) {
    mFighter.moves.push_back(
        {kSecondMove, kIdleMove, {GeMoveType::kSteal, GeMoveType::kHolding}, GeMoveFlag::kWithThrowie});
    Start();
    GcCharacter& rival = AddRival(180);
    GcCharacter& crate = AddProp({0, 0, 300});
    rival.mPickupTarget = &crate;
    rival.Pickup();
    rival.ClearFlag(GeCharacterFlag::kMoveRequested);

    Press();
    EXPECT_TRUE(Is(GeKeyAction::kTooHeavy));

    // A strength equal to the weight is enough to steal the crate but makes it a heavy item, so
    // the jump and the full stick below come out as the heavy jump and a walk.
    mHero->mStrength = 2;
    Press();
    EXPECT_EQ(crate.GetHolder(), mHero);
    EXPECT_FALSE(rival.mHeldCharacter);
    EXPECT_EQ(Requested(*mHero), kSecondMove);

    Press(GeButton::kJump);
    EXPECT_TRUE(Is(GeKeyAction::kHeavyJump) && Is(GeKeyAction::kWalk));
    EXPECT_FALSE(Is(GeKeyAction::kJump) || Is(GeKeyAction::kRun));

    mHero->mThugCombo = 200;
    Press(GeButton::kAttack1);
    for (const auto& [code, expected] : {std::pair{36u, true}, {37, false}, {47, true}, {48, false}}) {
        EXPECT_EQ(Is(GeKeyAction{code}), expected) << code;
    }
}

}  // namespace
