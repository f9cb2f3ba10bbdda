// Changes of move, reactions to hits, and the character's script class.
#include "engine/render/drawables/SfDrawableModel.h"
#include "game/characters/animation/GfFighterGepetto.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "tests/game/support/WorldTest.h"

namespace {

// Two fighters who face each other, the hero at the origin. Scripts know them as gHero and gRival.
class Duel : public WorldTest {
protected:
    // Overwrites the caller's followUp with idle, so a move made here returns to idle when it runs
    // out. Tests call it before Start, since the fighters are made from this table.
    ScIdentifier AddMove(tools::Move move) {
        move.followUp = kIdleMove;
        mFighter.moves.push_back(move);
        return move.id;
    }

    // The array type accepts only literals of exactly four characters plus the terminator, so an
    // identifier of the wrong length fails to compile. The type is what a reaction uses to find
    // the move.
    ScIdentifier AddReaction(const char (&id)[5], GeReaction type, ScFlags<GeMoveFlag> flags = {}) {
        return AddMove({.id = ScIdentifier(id), .type = GeMoveType::kReaction, .flags = flags, .reaction = type});
    }

    // The script's own text is appended to the two declarations, so it can use gHero and gRival.
    // They are filled in only after both fighters exist; a script that hears events during the
    // spawning finds them empty.
    void Start(const std::string& script = "") {
        BootWorld("var gHero: GcCharacter, gRival: GcCharacter;" + script);
        mHero = &AddFighter(1);
        mRival = &AddFighter(2, {0, 0, 150}, 180);
        Execute("gHero = GcCharacterDirector::Get('cnt1'); gRival = GcCharacterDirector::Get('cnt2');");
        Settle();
    }

    // Returns the reaction that was really chosen, which can differ from the one asked for: an
    // airborne rival turns a stagger into an air hit.
    GeReaction StrikeRival(GeReaction type) {
        return mRival->ForceReaction(type, GeHitDirection::kFront, GeHitLevel::kMiddle, kZeroPoint3d, mHero);
    }

    GcCharacter* mHero = nullptr;
    GcCharacter* mRival = nullptr;
};

using MoveSwitch = Duel;
using Reaction = Duel;
using CharacterScript = Duel;

TEST_F(MoveSwitch, TellsTheScriptButAnUnknownMoveOnlyRestartsTheCurrentOne) {
    Start();
    mHero->SwitchAnimation(kPunchMove);
    EXPECT_EQ(TakeEvents(), (GameEvents{{GeEvent::kAnimationSwitched, {mHero, kIdleMove, kPunchMove}}}));
    // Moves the animation off its start, so that a time of 0 further down proves the restart.
    RunFrames(3);
    TakeEvents();

    mHero->SwitchAnimation(ScIdentifier("what"));
    EXPECT_EQ(mHero->GetCurrentMove().id, kPunchMove);
    EXPECT_EQ(mHero->mGepetto->GetTime(), 0);
    EXPECT_TRUE(TakeEvents().empty());
}

// The move that is left turns its character by 90 degrees as it ends, once, whatever the script answers.
TEST_F(MoveSwitch, OneThatTheScriptMakesInAnswerStandsAndTheLeftMoveStillEndsOnce) {
    const ScIdentifier left = AddMove({.id = ScIdentifier("left"), .flags = GeMoveFlag::kEndsTurnedLeft});
    // The two lengths, 50 and 30 frames, tell which animation is really playing, apart from which
    // move is named as the current one.
    mFighter.animations[kBlockMove] = PelvisMotion({}, 50);
    mFighter.animations[kPunchMove] = PelvisMotion({}, 30);
    // gAnswer is cleared before the switch, since an answer of 'pnch' raises the same event again
    // and would otherwise call itself without end.
    Start(R"(var gAnswer;
        entry OnEvent(event, who: GcCharacter, from, to) {
            if (event != 7 || to != 'pnch' || gAnswer == 0) return;
            var answer = gAnswer;
            gAnswer = 0;
            who.SwitchAnimation(answer);
        })");
    const struct {
        const char* answer;
        ScIdentifier move;
        int frames;
    } cases[] = {
        {"0", kPunchMove, 30},
        {"'blok'", kBlockMove, 50},
        {"'pnch'", kPunchMove, 30},  // the answer itself ends the move that is left
        {"'what'", kPunchMove, 30},  // which only restarts the punch
    };
    for (const auto& [answer, move, frames] : cases) {
        SCOPED_TRACE(answer);
        Execute("gAnswer = 0;");
        mHero->SwitchAnimation(left);
        RunFrames(2);
        // -10 + 90 = 80. Had the left move ended twice, the yaw would be 170, and had it not
        // ended, it would still be -10.
        mHero->SetOrientation(-10);
        Execute(std::string("gAnswer = ") + answer + ";");
        mHero->SwitchAnimation(kPunchMove);
        EXPECT_EQ(mHero->GetOrientation(), 80);
        EXPECT_EQ(mHero->GetCurrentMove().id, move);
        EXPECT_EQ(mHero->mGepetto->GetNumFrames(), frames);
        // Brings the hero to rest before the next case, which starts the left move anew.
        Settle();
    }
}

// So too when the script answers the switch of the victim that the character's own switch sets free.
TEST_F(MoveSwitch, OneThatTheScriptMakesWhileTheVictimIsSetFreeStandsAndTheLeftMoveStillEndsOnce) {
    const ScIdentifier left = AddMove({.id = ScIdentifier("left"), .flags = GeMoveFlag::kEndsTurnedLeft});
    mFighter.animations[kBlockMove] = PelvisMotion({}, 50);
    // The victim's change from 'stun' is raised from inside the hero's own switch to idle, so the
    // script switches the hero again before the outer call is finished.
    Start(R"(entry OnEvent(event, who: GcCharacter, from, to) {
            if (event == 7 && from == 'stun') gHero.SwitchAnimation('blok');
        })");
    mRival->SwitchAnimation(kStunnedMove);
    mHero->SwitchAnimation(left);
    RunFrames(2);
    mHero->SetOrientation(-10);
    // Set by hand in place of a real hit. This link is what makes the hero's switch set the rival
    // free.
    mHero->mLastHitVictim = mRival;
    mHero->SwitchAnimation(kIdleMove);
    EXPECT_EQ(mRival->GetCurrentMove().id, kIdleMove);
    // The block from the script wins over the idle that the outer call asked for, and the outer
    // call must not put idle's animation over it either.
    EXPECT_EQ(mHero->GetCurrentMove().id, kBlockMove);
    EXPECT_EQ(mHero->mGepetto->GetNumFrames(), 50);
    EXPECT_EQ(mHero->GetOrientation(), 80);
}

TEST_F(MoveSwitch, AMoveTurnsItsCharacterAsItEnds) {
    const ScIdentifier left = AddMove({.id = ScIdentifier("left"), .flags = GeMoveFlag::kEndsTurnedLeft});
    const ScIdentifier right = AddMove({.id = ScIdentifier("rght"), .flags = GeMoveFlag::kEndsTurnedRight});
    // Carries both a half turn and a quarter turn, to show that the half turn wins: -10 + 180 =
    // 170, where both together would give -100.
    const ScIdentifier about =
        AddMove({.id = ScIdentifier("abut"), .flags = {GeMoveFlag::kEndsTurnedAround, GeMoveFlag::kEndsTurnedLeft}});
    Start();
    // Starts from -10 and runs past the end of the move, so the yaw it returns includes the turn
    // that the move makes on its way back to idle.
    const auto yawAfter = [&](ScIdentifier move) {
        mHero->SetOrientation(-10);
        mHero->SwitchAnimation(move);
        RunFrames(TestCharacter::kMoveFrames + 5);
        return mHero->GetOrientation();
    };
    EXPECT_EQ(yawAfter(left), 80);
    EXPECT_EQ(yawAfter(right), -100);
    // Set while the hero is still idle, so the switch into the next move spends it and that move's
    // own turn takes place.
    mHero->SetFlag(GeCharacterFlag::kSkipNextTurn);
    EXPECT_EQ(yawAfter(about), 170) << "the switch away from the idle move has used the flag up";

    mHero->SwitchAnimation(about);
    // Set during the move this time, so the turn at its end is the one skipped and the yaw stays
    // at the 170 left by the check above.
    mHero->SetFlag(GeCharacterFlag::kSkipNextTurn);
    mHero->SwitchAnimation(kIdleMove);
    EXPECT_EQ(mHero->GetOrientation(), 170);
}

TEST_F(MoveSwitch, MovesDiveStopAndLeaveTheMoverAtTheirLastPose) {
    // No flag is set here: the identifier alone makes the interpreter dive, at 3600 downwards.
    const ScIdentifier dive = AddMove({.id = ScIdentifier("x527")});
    const ScIdentifier stop = AddMove({.id = ScIdentifier("stop"), .flags = GeMoveFlag::kStops});
    const ScIdentifier vault = AddMove({.id = ScIdentifier("valt"), .flags = GeMoveFlag::kEndsAtPose});
    mFighter.animations[vault] = PelvisMotion({80, 0, 40});
    Start();
    const GcMoveInterpreter& mover = *mHero->mMoveInterpreter;

    mHero->SwitchAnimation(dive);
    EXPECT_TRUE(mHero->IsInAir());
    EXPECT_TRUE(Near(mover.mVelocity, {0, -3600, 0}));
    mHero->SwitchAnimation(stop);
    EXPECT_FALSE(mHero->IsInAir());
    EXPECT_TRUE(Near(mover.mVelocity, kZeroVector));

    mHero->SwitchAnimation(vault);
    RunFrames(11);  // the pose is that of frame 10
    mHero->SwitchAnimation(kIdleMove);
    // The expected place is half of the motion's {80, 0, 40}, with the third component as the
    // height: 40 to the side and 20 up. It is the mover that is read, since the end of the move
    // shifts it to where the pose had carried the body.
    EXPECT_TRUE(Near(mover.GetPosition(), {40, 20, 0}, 1));
}

TEST_F(MoveSwitch, CountsTheMovesOfTheComputerAlone) {
    using enum GeMoveAIFlag2;
    const ScIdentifier swing = AddMove({.id = ScIdentifier("swng"), .aiFlags2 = {kStrike1, kSwingsThug, kSwingsItem}});
    const ScIdentifier any = AddMove({.id = ScIdentifier("anyi"), .aiFlags1 = GeMoveAIFlag1::kUsesAnyItem});
    Start();
    // This switch is made before the input state becomes the computer's and must add nothing.
    mHero->SwitchAnimation(any);
    mHero->SetInputState(kAIInput);
    mHero->SwitchAnimation(swing);
    mHero->SwitchAnimation(any);
    // The two counted switches add up to five, as one move can raise several counters at once.
    EXPECT_EQ(mHero->mMoveUsage, (std::array{0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
}

TEST_F(Reaction, AStunEndsWhenTheAttackerIdles) {
    // Far longer than the 25 frames run below, so the stun can't end by itself and its end must
    // come from the attacker.
    mFighter.animations[kStunnedMove] = PelvisMotion({}, 200);
    // The hit alone only raises event 0; it is the script's call of React that puts the victim
    // into the stun.
    Start("entry OnEvent(event, attacker, victim: GcCharacter) { if (event == 0) victim.React(attacker); }");
    mRival->MoveToPosition({0, 0, 70});
    Tap(1, "A");
    RunFrames(15);
    EXPECT_EQ(mRival->GetCurrentMove().id, kStunnedMove);
    // By now the hero's punch has run out, and its switch to idle sets the rival free.
    RunFrames(10);
    EXPECT_EQ(mRival->GetCurrentMove().id, kIdleMove);
}

TEST_F(Reaction, TheVictimsSituationOverridesTheType) {
    const ScIdentifier airHit = AddReaction("airh", GeReaction::kAirHit);
    const ScIdentifier special = AddReaction("air2", GeReaction::kSpecialAirHit);
    Start();

    // With this flag set, React refuses and the rival stays in its move. It is cleared again so
    // that the checks below can reach the reactions.
    mRival->SetFlag(GeCharacterFlag::kReportingHead);
    EXPECT_EQ(Eval("gRival.React(gHero)"), GeReaction::kNone);
    EXPECT_EQ(mRival->GetCurrentMove().id, kIdleMove);
    mRival->ClearFlag(GeCharacterFlag::kReportingHead);

    mRival->Fall();
    // In the air a stagger becomes the plain air hit, but a special air hit keeps its type. Each
    // of the two counts as a juggle, and the switch to idle starts the count again from 0.
    EXPECT_EQ(StrikeRival(GeReaction::kStagger), GeReaction::kAirHit);
    EXPECT_EQ(mRival->GetCurrentMove().id, airHit);
    EXPECT_EQ(StrikeRival(GeReaction::kSpecialAirHit), GeReaction::kSpecialAirHit);
    EXPECT_EQ(mRival->GetCurrentMove().id, special);
    EXPECT_EQ(Eval("gRival.GetJuggleCount()"), 2);
    mRival->SwitchAnimation(kIdleMove);
    EXPECT_EQ(Eval("gRival.GetJuggleCount()"), 0);
}

TEST_F(Reaction, ALaunchLiftsTheVictimAndOpensTheAttackersGate) {
    AddReaction("lnch", GeReaction::kLaunch, GeMoveFlag::kFacesAttacker);
    Start();
    // Turned away first, so that only the move's flag can explain why it ends up facing the hero.
    // From z = 150 the hero lies towards -z, which is a yaw of 180 or -180, hence the absolute
    // value.
    mRival->SetOrientation(90);
    EXPECT_EQ(StrikeRival(GeReaction::kLaunch), GeReaction::kLaunch);
    EXPECT_NEAR(std::abs(mRival->GetOrientation()), 180, 0.1);
    EXPECT_FALSE(mRival->mStandingOn);
    // The gate belongs to the attacker's interpreter, not the victim's, so the reaction has to
    // reach back to the one who struck.
    EXPECT_TRUE(mHero->mMoveInterpreter->mRowGate);
}

TEST_F(Reaction, AGrabLinksTheTwoAndNeedsAnAttacker) {
    const ScIdentifier grab =
        AddMove({.id = ScIdentifier("grab"), .type = GeMoveType::kAttack, .reaction = GeReaction::kFrontGrab});
    const ScIdentifier grabbed = AddReaction("grbd", GeReaction::kGrabbedFromFront);
    // The victim's move is chosen by its partner as well as its type. Both fighters are built from
    // the same table, so the partner is that table's own identifier.
    mFighter.Move(grabbed).partner = mFighter.id;
    Start();
    // 14 asks for a front grab. Without an attacker there is no one to link to, so nothing starts
    // and no event is raised.
    EXPECT_EQ(Eval("gRival.ForceReaction(14)"), GeReaction::kNone);
    EXPECT_TRUE(TakeEvents().empty());

    mHero->SetOrientation(20);
    // 0x1000E is 14 with a higher bit set. The event reports plain 14, and the return value names
    // the victim's side of the grab, not the attacker's.
    EXPECT_EQ(Eval("gRival.ForceReaction(0x1000E, 0, 1, 0, 0, 0, gHero)"), GeReaction::kGrabbedFromFront);
    EXPECT_EQ(TakeEvents(GeEvent::kGrabbed), (GameEvents{{GeEvent::kGrabbed, {mHero, mRival, 14}}}));
    EXPECT_NEAR(mRival->GetOrientation(), 0, 0.1);
    EXPECT_EQ(Eval("gRival.GetThrower()"), mHero);
    // The moves of both partners are compared after two frames, while the link and the event are
    // there as soon as the call returns.
    RunFrames(2);
    EXPECT_EQ(mHero->GetCurrentMove().id, grab);
    EXPECT_EQ(mRival->GetCurrentMove().id, grabbed);
}

TEST_F(Reaction, APushbackShovesOnlyTheSolidAndOnlySideways) {
    Start();
    // Three pushes that must have no effect: without a pusher, by the rival itself, and on a hero
    // who isn't solid.
    mRival->Pushback(nullptr, 60);
    mRival->Pushback(mRival, 60);
    mHero->ClearFlag(GeCharacterFlag::kSolid);
    Execute("gHero.Pushback(gRival, 60);");
    RunFrames(10);
    EXPECT_TRUE(Near(mHero->GetPosition(), kZeroPoint3d, 0.1f));
    EXPECT_TRUE(Near(mRival->GetPosition(), {0, 0, 150}, 0.1f));

    // The hero still lacks kSolid and yet pushes, so the flag matters on the one who is pushed.
    // The shove leads straight away from the hero, from 150 to 214 in z, and leaves the height
    // alone.
    Execute("gRival.Pushback(gHero, 64);");
    RunFrames(20);
    EXPECT_TRUE(Near(mRival->GetPosition(), {0, 0, 150 + 64}, 0.1f));
}

TEST_F(CharacterScript, WhatItSetsReadsBack) {
    Start();
    // The cases run in order on the same two fighters, so what one sets is still there for the
    // next. Angles wrap into the range from -180 up to but not including 180: 540 - 720 = -180 and
    // -190 + 360 = 170. The strength keeps its low eight bits: 300 - 256 = 44. For the flags, 0x31
    // without 0x10 is 0x21. The rival's 400 shows that an animation velocity is set for one
    // character alone.
    const struct {
        const char* statements;
        const char* expression;
        ScriptValue expected;
    } cases[] = {
        {"", "gHero.GetController()", kControllerOne},
        {"gHero.SetPitch(540);", "gHero.GetPitch()", -180.0f},
        {"gHero.SetRoll(-190);", "gHero.GetRoll()", 170.0f},
        {"gHero.SetYaw(270);", "gHero.GetYaw()", -90.0f},
        {"gHero.SetStrength(300);", "gHero.GetStrength()", 44},
        {"gHero.SetFlags(0x31, 0); gHero.ClearFlags(0x10, 0);", "gHero.GetFlags(0)", 0x21},
        {"gHero.SetFlags(1, 3);", "gHero.GetFlags(3)", 0},
        {"gHero.SetScriptTarget(gRival);", "gHero.GetScriptTarget()", mRival},
        {"", "gHero.GetClimbTarget()", {}},
        {"gHero.SetVelocityNormalized(0, 0, 4, 10);", "gHero.GetVelocityZ()", 10.0f},
        {"gHero.mVar19 = string(12);", "gHero.mVar19", "12"},
        {"gHero.SetAnimVelocity(0x20, 7);", "[gHero.GetAnimVelocity(0x20), gRival.GetAnimVelocity(0x20)]",
         ScriptValue::Array({7.0f, 400.0f})},
        {"gHero.EnableGravity();", "gHero.IsInAir()", 1},
        {"gHero.DisableGravity();", "gHero.IsInAir()", 0},
    };
    for (const auto& [statements, expression, expected] : cases) {
        Execute(statements);
        EXPECT_EQ(Eval(expression), expected) << statements;
    }

    // Degrees go in and wrapped radians are kept: 450 - 360 = 90 degrees, about 1.5708.
    Execute("gHero.SetPostRotation(0, 450, 0); gHero.SetPostTranslation(0, 0, 0);");
    EXPECT_TRUE(Near(mHero->mPostRotation, {0, 1.57077f, 0}));
    EXPECT_TRUE(mHero->mHasPostTransform);
    // A full turn wraps to nothing, and with a zero translation there is no transform left, so the
    // flag must go off again.
    Execute("gHero.SetPostRotation(360, 0, 0);");
    EXPECT_FALSE(mHero->mHasPostTransform);

    // The identifier is written into the script as a signed decimal number, so the call can be put
    // together as plain text.
    const std::string head = std::to_string(static_cast<std::int32_t>(GrBoneIdentifier(GeBone::kHead)));
    EXPECT_NEAR(Eval("gRival.GetBoneY(" + head + ")").Number(), 160, 0.1);

    Execute("gHero.DisableCollisions();");
    EXPECT_FALSE(mHero->mCollisionPhysics->HasAttackSpheres());
    Execute("gHero.EnableCollisions(4);");
    EXPECT_TRUE(mHero->mCollisionPhysics->HasAttackSpheres());
}

TEST_F(CharacterScript, TheLevelOfDetailStepsOnlyToSlotsWithModels) {
    Start();
    // Fills a second slot with the model that is already loaded, so there is a level to step to
    // besides the main one.
    mHero->mModels[GcCharacter::kReflectionModelSlot] = mHero->mModels[GcCharacter::kMainModelSlot];
    mHero->mMaxLOD = GcCharacter::kReflectionModelSlot;
    // The level carries over from one call to the next, so the order of the checks below is part
    // of the test.
    const auto levelAfter = [&](const std::string& statements) {
        return Execute(statements + "return gHero.GetLOD();");
    };
    EXPECT_EQ(levelAfter("gHero.UpLOD();"), 0);
    EXPECT_EQ(levelAfter("gHero.ForceLOD(6); gHero.UpLOD();"), 0);
    EXPECT_EQ(levelAfter("gHero.ForceLOD(4); gHero.DownLOD();"), 0);
    // Starts from the 0 that the check before left and goes straight to 4, passing over the slots
    // in between.
    EXPECT_EQ(levelAfter("gHero.UpLOD();"), 4);
    // There is no level below 0, so a step down from there changes nothing.
    EXPECT_EQ(levelAfter("gHero.ForceLOD(0); gHero.DownLOD();"), 0);

    // Asked for a level past the last slot, it stays where it is.
    mHero->mModels[GcCharacter::kShadowModelSlot] = mHero->mModels[GcCharacter::kMainModelSlot];
    EXPECT_EQ(levelAfter("gHero.ForceLOD(4); gHero.ForceLOD(6); gHero.UpLOD();"), 0);
    // From level 5 a step up leaves the level as it is, and the next check repeats it to show that
    // it holds.
    EXPECT_EQ(levelAfter("gHero.ForceLOD(5); gHero.UpLOD();"), 5);
    EXPECT_EQ(levelAfter("gHero.UpLOD();"), 5);
}

TEST_F(CharacterScript, ACharacterWithoutFilesAnswersWithZeros) {
    Start();
    // No table is put in place for this identifier, so the character has no model, moves or
    // animation to work with.
    Spawn(ScIdentifier("void"), ScIdentifier("void"), false, kZeroPoint3d);
    // Goes through calls that would normally use those files, some with numbers far out of range,
    // such as reaction 99 or button 200. Each has to come back quietly, since the answers are read
    // at the end of the same script.
    const ScriptValue answers = Execute(R"(
        var c: GcCharacter = GcCharacterDirector::Get('void');
        c.SwitchAnimation('idle'); c.SetSplitAnimation('idle', -1); c.Drop(); c.UnGrab(); c.Fall();
        c.React(gHero); c.ForceReaction(); c.ForceReaction(99, 9, 9); c.RemapButton(200, 200);
        c.ModelShow(1); c.ModelHide(1); c.SwapTextures(0, 1); c.SwapWeaponTextures(1, 0, 1); c.UpLOD();
        c.SetShadowCircleRadius(1, 2, 3); c.MakeAttackSpheresBoundingCylinders(); c.EnableCollisions(8, 7);
        return [c.HasGepetto(), c.GetGepetto(), c.GetCurrentAnimID(), c.IsBlocking(), c.GetCharacterWeight(),
                c.GetCharacterHeight(), c.GetBamSurfaceInfo()];
    )");
    // In the order of the script's list. The surface information is the one answer that isn't zero
    // or empty: -1 stands for none.
    EXPECT_EQ(answers, ScriptValue::Array({0, {}, 0, 0, 0, 0.0f, -1}));
    // Lets the world update with the empty character in it, which the calls above alone wouldn't
    // test.
    RunFrames(2);
}

}  // namespace
