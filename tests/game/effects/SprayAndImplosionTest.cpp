/*
 * Checks three sprite emitters, created and steered by script, against figures worked out by hand.
 * Make creates an emitter through the script global e and hands back a reference, so a test can
 * give orders through e and inspect the particles directly. Tests that only need numbers boot
 * without a display; the others compare pixels. When an emitter removes itself is checked for each
 * kind, since the rules differ: one waits until the script lets go of it, the others can go while
 * e still refers to them.
 */
#include "game/characters/director/GfCharacterDirector.h"
#include "game/effects/emitters/GfBurstEmitter.h"
#include "game/effects/emitters/GfImplosionEmitter.h"
#include "game/effects/emitters/GfSparkleEmitter.h"
#include "tests/game/effects/EmitterTest.h"

namespace {

constexpr float kFrame = 1 / 60.0f;

using Burst = EmitterTest;

TEST_F(Burst, ASpriteIsThrownByFourRandomValuesThenFallsShrinksAndChangesColour) {
    BootStage("", platform::Display::kNone);
    SrSetRandomSeed(2);
    ScVector direction;
    // Repeats the emitter's own draws from the same seed: x, y and z of the direction, then the
    // speed. The order must match, and one draw more or less on either side would shift all that
    // follow.
    for (float* axis : {&direction.x, &direction.y, &direction.z}) *axis = 2 * SrRandomSigned() - 1;
    direction.Normalize();
    const float drawn = SrRandomSigned();
    // A low draw is raised by a half: 0.3 becomes 0.8 and gives a speed of 160, while 0.7 stays
    // and gives 140.
    const ScVector velocity = direction * 200 * (drawn < 0.5f ? drawn + 0.5f : drawn);
    const ScVector acceleration = direction * 30 - kYAxis * 90;

    SrSetRandomSeed(2);
    auto& burst = Make<GcBurstEmitter>(R"(GcBurstEmitter::Create("white", 90))",
                                       "e.SetBehavior(1, 200, 30, 70, 10, #FF0000, #0000FF); e.Burst(1, 1, 2, 3);");
    RunFrames(30);
    const auto& sprite = ParticleOf(burst);
    // Each step raises the velocity before it moves the sprite, so the acceleration counts 1 + 2 +
    // ... + 30 = 465 times a squared frame: 0.129, not the 0.125 of an exact half second squared
    // over two.
    constexpr float kSumOfSteps = 30 * 31 / 2 * kFrame * kFrame;
    EXPECT_TRUE(Near(sprite.position, ScPoint3d(1, 2, 3) + velocity / 2 + acceleration * kSumOfSteps, 0.01f));
    EXPECT_NEAR(sprite.size, 70 - 29, 0.01);  // by the life before this frame's ageing
    // The colour goes by the life after the ageing: 30 of 60 frames give 0.5, where the 29 that
    // the size uses would give 0.517.
    EXPECT_NEAR(sprite.color.red, 0.5, 1e-4);
    EXPECT_NEAR(sprite.color.blue, 0.5, 1e-4);
}

TEST_F(Burst, ItRemovesItselfOnlyWhenItIsBothEmptyAndForgotten) {
    BootStage("", platform::Display::kNone);
    auto& burst =
        Make<GcBurstEmitter>(R"(GcBurstEmitter::Create("white", 0))", "e.SetBehavior(0.5); e.Burst(-1, 0, 0, 0);");
    // The emitter is empty all this time, as a burst of -1 adds nothing, but e still refers to it
    // and so it stays.
    RunFrames(2);
    Tell("e.Burst(2, 0, 0, 0); e.Burst(3, 0, 0, 0);");
    EXPECT_EQ(burst.GetNumParticles(), 5);

    Execute("e = nothing;");
    // Half a second is 30 frames, so the sprites have about one left after these 29. Once the
    // emitter has gone, burst refers to nothing and must not be used.
    RunFrames(29);
    EXPECT_EQ(CountEmitters(), 1);
    RunFrames(3);
    EXPECT_EQ(CountEmitters(), 0);
}

class Sparkle : public EmitterTest {
protected:
    // Its sprites last 10 s, have no speed of their own and inherit half of the point's.
    GcSparkleEmitter& MakeSparkle(std::string_view creation, const std::string& statements) {
        return Make<GcSparkleEmitter>(creation,
                                      "e.SetBehavior(10, 0, 0, 50, 50, 0.5, #600000, #600000); " + statements);
    }
    GcSparkleEmitter& MakeFree(const std::string& statements) {
        return MakeSparkle(R"(GcSparkleEmitter::Create("white", 0))", statements);
    }
};

TEST_F(Sparkle, TheRateAndTheDurationGiveTheCount) {
    BootStage("", platform::Display::kNone);
    // The frames before the stop last a third of a second, so 100 a second make 33. A duration of
    // 0 still allows one frame's share, 100 / 60 = 1.67, which makes 1. The two frames after the
    // stop must add nothing: 22 frames would have made 36.
    const struct {
        std::string rateAndDuration;
        int count;
    } cases[] = {{"100, -1", 33}, {"100, 0", 1}, {"100, 0.11", 11}, {"0, -1", 0}, {"-100, -1", 0}};
    for (const auto& [rateAndDuration, count] : cases) {
        auto& sparkle = MakeFree("e.Sparkle(" + rateAndDuration + ", 0, 0, 0);");
        RunFrames(20);
        Tell("e.StopSparkle();");
        RunFrames(2);
        EXPECT_EQ(sparkle.GetNumParticles(), count) << rateAndDuration;
    }
}

TEST_F(Sparkle, SpritesAddUpUnlessThatIsSwitchedOffAndItMayRemoveItselfAfterTheLast) {
    BootStage();
    // 130 a second is 2.17 a frame, so the single frame that a duration of 0 allows makes two
    // sprites. Two reds of 96 add up to 192.
    auto& sparkle = MakeFree("e.SetKillWhenDone(true); e.Sparkle(130, 0, 0, 0, 0);");
    sparkle.SetPosition(kStage);
    EXPECT_TRUE(Shoot(2).Shows(320, 240, {192, 0, 0}));
    Tell("e.SetAdditive(false);");
    EXPECT_TRUE(Shoot().Shows(320, 240, {96, 0, 0}));

    // Both sprites end in the next frame. The script still has e, which would keep a burst
    // emitter, but SetKillWhenDone lets this one go.
    ParticleOf(sparkle, 0).mLife = ParticleOf(sparkle, 1).mLife = kFrame / 2;
    RunFrames(2);
    EXPECT_EQ(CountEmitters(), 0);
}

TEST_F(Sparkle, ItFollowsItsOwnerPassesOnItsVelocityAndStaysWhenTheOwnerIsRemoved) {
    BootStage("", platform::Display::kNone);
    GcCharacter& hero = Cast(AddFighter(1));
    Settle();
    auto& sparkle =
        MakeSparkle(R"(GcSparkleEmitter::CreateAttached("white", c, 'none', 0))", "e.Sparkle(61, -1, 0, 7, 0);");
    // A move of 10 in one frame is 600 a second. The sprite inherits half, 300, and that carries
    // it 5 along x in its first frame.
    hero.MoveToPosition(hero.GetPosition() + kXAxis * 10);
    RunFrames();
    const ScPoint3d point = hero.GetPosition() + kYAxis * 7;
    EXPECT_TRUE(Near(ParticleOf(sparkle).velocity, {300, 0, 0}, 0.1f));
    EXPECT_TRUE(Near(ParticleOf(sparkle).position, point + kXAxis * 5, 0.01f));

    // A step of no time must not give birth to a sprite, or the count below would be more than 2.
    sparkle.Process(0, 0, nullptr);
    Execute("c = nothing;");
    GcCharacterDirector::Remove(kControllerOne);
    RunFrames();
    ASSERT_EQ(sparkle.GetNumParticles(), 2);
    // The new sprite is born at the owner's last place and inherits no speed there. Either index
    // may hold it.
    EXPECT_TRUE(Near(ParticleOf(sparkle, 0).position, point, 0.01f) ||
                Near(ParticleOf(sparkle, 1).position, point, 0.01f));
}

TEST_F(Sparkle, WhatIsCarriedSparklesFromItsHoldersHandTurnedWithIt) {
    BootStage("", platform::Display::kNone);
    GcCharacter& hero = AddFighter(1, {}, 90);
    GcCharacter& crate = Cast(AddProp({0, 0, 300}));
    Settle();
    constexpr ScVector kOffset{0, 0, 20};
    // This SetBehavior replaces the one from MakeSparkle and inherits nothing, so a sprite stays
    // where it was born and its position shows the emitter's point.
    auto& sparkle = MakeSparkle(R"(GcSparkleEmitter::CreateAttached("white", c, 0, 0))",
                                "e.SetBehavior(10, 0, 0, 50, 50, 0, #600000, #600000); e.Sparkle(61, -1, 0, 0, 20);");
    RunFrames();
    EXPECT_TRUE(Near(ParticleOf(sparkle).position, crate.GetPosition() + kOffset, 0.01f));

    hero.mPickupTarget = &crate;
    hero.Pickup();
    RunFrames(2);
    const ScFastMatrix& hand = *hero.GetBoneMatrix(hero.GetBoneIndex(GrBoneIdentifier(GeBone::kHoldPoint)));
    const ScPoint3d expected = hand.GetTranslation() + hand.GetColumn(2) * kOffset.z;  // the hand's z axis
    // Makes sure that the hand and the crate's own place lie apart, or the next check could pass
    // without the hand being used.
    EXPECT_FALSE(Near(expected, crate.GetPosition() + kOffset, 1));
    EXPECT_TRUE(Near(ParticleOf(sparkle, sparkle.GetNumParticles() - 1).position, expected, 0.01f));
}

using Implosion = EmitterTest;

TEST_F(Implosion, AStreakSlidesIntoTheCentreAndAStoppedEmitterGoesWithItsLast) {
    BootStage();
    // One streak a second sets out 200 from the centre at a speed of 200, so each needs 60 frames
    // to arrive.
    auto& implosion = Make<GcImplosionEmitter>(R"(GcImplosionEmitter::CreateAt("white"))", R"(
        e.mVar = 7;
        e.SetBehavior(200, #FF000000, #0000FF00, 10, 30, 60, 20);
        e.Implode(1, 200, 0, 0, 0, 5000, 0);)");
    ParticleOf(implosion).turn = {};  // from the right
    // Halfway in, the streak is 100 to the right of the centre at 320. Its colours are mixed
    // evenly, its length is 40 between 60 and 20, and its height 20 between 10 and 30.
    const Picture picture = Shoot(30);
    EXPECT_TRUE(picture.Shows(420, 240, {128, 0, 128}));
    EXPECT_NEAR(picture.CountLit(), 40 * 20, 80);
    EXPECT_NEAR(picture.CountLit(0, 240, 640, 241), 40, 2);

    // At frame 65 the first streak has arrived and the second has come about 5 frames of 3.3 each,
    // so it is some 17 nearer than 200.
    RunFrames(35);
    EXPECT_NEAR(ParticleOf(implosion).distance, 185, 4);  // the second
    EXPECT_EQ(Tell("e.Stop(); return e.mVar;"), 7);
    // At frame 115 the second streak still has a few frames to go, and it keeps the stopped
    // emitter alive.
    RunFrames(50);
    EXPECT_EQ(CountEmitters(), 1);
    RunFrames(10);
    EXPECT_EQ(CountEmitters(), 0);
    // The script's e outlives the emitter, but a variable read through it is now nothing.
    EXPECT_EQ(Tell("return e.mVar;"), ScriptValue());
}

TEST_F(Implosion, TheOffsetCountsOnlyWithoutACharacterAndAStreakGoingAwayDies) {
    BootStage("", platform::Display::kNone);
    const GcCharacter& hero = Cast(AddFighter(1, {200, 0, 0}));
    Settle();
    // Both cases pass the offset 1, 2, 3 to Implode. With a character it is ignored and the centre
    // is the character's own position.
    const struct {
        std::string owner, speed;
        ScPoint3d center;
    } cases[] = {{"c, 0", "-1", hero.GetPosition()}, {"nothing, 'bone'", "-100", {1, 2, 3}}};
    for (const auto& [owner, speed, center] : cases) {
        auto& implosion = Make<GcImplosionEmitter>(
            R"(GcImplosionEmitter::Create("white", )" + owner + ")",
            "e.SetBehavior(" + speed + ", #FFFFFF, #FFFFFF, 1, 1, 1, 1); e.Implode(1, 100, 0, 0, 1, 2, 3);");
        TakeScriptErrors();  // nothing is no character, but the call goes ahead
        EXPECT_TRUE(Near(implosion.GetCenter(), center, 0.01f)) << owner;
        EXPECT_EQ(implosion.GetNumParticles(), 1);
        RunFrames();
        // A streak dies once it is farther out than it began: even a speed of -1, a 60th of a unit
        // in this frame, is enough. At one streak a second no other is due yet.
        EXPECT_EQ(implosion.GetNumParticles(), 0);
    }
}

// Without a speed a streak never arrives: it stays where it was born, in its first colour, and is drawn until its
// emitter goes.
TEST_F(Implosion, AStreakWithoutASpeedStaysWhereItIsBorn) {
    BootStage();
    auto& implosion = Make<GcImplosionEmitter>(R"(GcImplosionEmitter::CreateAt("white"))", R"(
        e.SetBehavior(0, #FF000000, #0000FF00, 10, 30, 60, 20);
        e.Implode(1, 200, 0, 0, 0, 5000, 0); e.Stop();)");
    ParticleOf(implosion).turn = {};  // from the right
    const Picture picture = Shoot(120);
    // 320 + 200 = 520 is the place of birth, and the 60 lit pixels below are the full length of a
    // new streak.
    EXPECT_TRUE(picture.Shows(520, 240, kRed));
    EXPECT_NEAR(picture.CountLit(0, 240, 640, 241), 60, 2);
    // Stop has been called, but the streak that does not arrive holds the emitter, so it takes a
    // kill to remove it.
    EXPECT_EQ(CountEmitters(), 1);
    Tell("GcImplosionEmitter::kill(e);");
    EXPECT_EQ(Shoot().CountLit(), 0);
}

}  // namespace
