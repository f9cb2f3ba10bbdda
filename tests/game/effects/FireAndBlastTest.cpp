// Fire, and the four kinds of emitter that report whom they touch.
#include <algorithm>

#include "engine/script/SfOSIArray.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/effects/emitters/Gf3DStreamEmitter.h"
#include "game/effects/emitters/GfFireEmitter.h"
#include "game/effects/emitters/GfFlameThrowerEmitter.h"
#include "game/effects/emitters/GfShockwave2DEmitter.h"
#include "game/effects/emitters/GfShockwaveEmitter.h"
#include "game/shell/GfGame.h"
#include "tests/game/effects/EmitterTest.h"
#include "tools/graphics/ModelFiles.h"

namespace {

class Effect : public EmitterTest {
protected:
    // The script's c is the arena, which stands at the origin.
    void BootUnseen(std::string_view script = "") {
        // These tests read the particles themselves and not the picture, so no display is needed.
        BootStage(script, platform::Display::kNone);
        Cast(Arena());
    }

    // A square of side 1 with this colour at its vertices.
    void PutSquare(tools::Color color) {
        // Called before BootStage, so that the model is on the disc when the stage boots.
        mDisc.Add(tools::ModelFiles("square", WithColor(tools::Quad(1, 1), color), {tools::Textured("white")},
                                    tools::VertexColors::kRGB));
    }
};

class Fire : public Effect {
protected:
    // Burns along the line from (0, 0, 0) to (100, 0, 0). Each call puts the new fire in e, so the
    // script lets go of the one before.
    GcFireEmitter& Light(std::string_view statements = "") {
        return Make<GcFireEmitter>(R"(GcFireEmitter::CreateAt("white", 0, 0, 0, 100, 0, 0))", statements);
    }
};

TEST_F(Fire, FlamesGrowInThenChangeSizeAndColourAndRise) {
    BootUnseen();
    auto& fire = Light();
    RunFrames(60);
    EXPECT_NEAR(fire.GetNumParticles(), 70, 3);

    // 100 flames a second, going from size 30 to 10 and from red to blue in a life of 1 s, rising
    // 60 units a second, with 0.49 s to grow in.
    auto& slow = Light("e.SetBehavior(100, 30, 10, #FF0000, #0000FF, 1, 60, 0.49);");
    RunFrames();
    Tell("e.Stop(false);");
    RunFrames(29);
    // Half a second old, the flame has just finished growing to 30.
    EXPECT_NEAR(ParticleOf(slow).size, 30, 1);
    RunFrames(15);
    // At 45 frames the age is 0.75 s. The size begins to shrink only after 0.49 s, so it is about
    // halfway from 30 to 10, while the colour has run since birth and is three quarters blue. The
    // height is 60 * 0.75 = 45.
    EXPECT_NEAR(ParticleOf(slow).size, 20, 1);
    EXPECT_NEAR(ParticleOf(slow).color.blue, 0.75f, 1e-3);
    EXPECT_NEAR(ParticleOf(slow).position.y, 45, 0.01);
}

TEST_F(Fire, FadesInByItsOwnClockAndRemovesItselfOnlyWhenNobodyHoldsIt) {
    BootUnseen();
    // Over 2 s the rate climbs from 10 to 100 and the life from 0.1 to 1.
    auto& fire = Light("e.SetBehavior(100, 1, 1, #FFFFFF, #FFFFFF, 1, 0, 0); e.FadeIn(2, 10, 0.1);");
    RunFrames(15);
    // At the full rate 0.25 s would already give 25 flames.
    EXPECT_LT(fire.GetNumParticles(), 22);
    // 185 frames are just over 3 s: 2 s of fading in, and 1 s more for the count to settle at rate
    // times life, 100 * 1.
    RunFrames(170);
    EXPECT_NEAR(fire.GetNumParticles(), 100, 4);

    Tell("e.FadeIn(1, 10, 0.1);");  // long past: only the short life takes effect
    // Longer than 1 s, so that the flames born with the long life are gone and 100 * 0.1 = 10 are
    // left.
    RunFrames(70);
    EXPECT_NEAR(fire.GetNumParticles(), 10, 3);

    Tell("e.FadeOut(0.5, 10, 0.1, true);");
    // 28 frames fall short of the fade's 0.5 s. After 40, both the fade and the last short life,
    // 0.6 s together, are over.
    RunFrames(28);
    EXPECT_GT(fire.GetNumParticles(), 0);
    RunFrames(12);
    EXPECT_EQ(fire.GetNumParticles(), 0);
    // e still holds the fire, which keeps it in the particle system although it has burnt out.
    EXPECT_EQ(CountEmitters(), 1);

    // The new fire takes over e, so the old one can remove itself, and the count of 1 is the new
    // one, burnt out but held. The reference named fire must not be used from here on, hence the
    // way through Global below.
    Light("e.FadeOut(0, 1, 0.1, true);");
    RunFrames();
    EXPECT_EQ(CountEmitters(), 1);
    EXPECT_EQ(Global("e").As<GcFireEmitter>()->GetNumParticles(), 0);
}

TEST_F(Fire, FollowsAnAnimatedHandAndStaysWhenItsOwnerIsRemoved) {
    mFighter.animations[kIdleMove] = PelvisMotion({0, 0, 400}, 200);
    BootUnseen();
    GcCharacter& hero = Cast(AddFighter(1, {200, 0, 0}));
    Settle();
    constexpr ScIdentifier kHand = GrBoneIdentifier(GeBone::kRightHand);
    const auto fire = GcFireEmitter::Create("white", &hero, kHand, {}, {});
    fire->SetBehavior(10, 1, 1, {}, {}, 0.03f, 0, 0);  // a flame outlives only the frame of its birth
    RunFrames(3);
    // Shows that the hand really moves; with a still hand, a flame that follows nothing could
    // pass.
    const ScPoint3d earlier = hero.GetBonePosition(kHand);
    RunFrames(9);
    const ScPoint3d lastFrame = hero.GetBonePosition(kHand);
    RunFrames();
    const ScPoint3d hand = hero.GetBonePosition(kHand);
    const float step = SrDistanceBetweenPoints(hand, lastFrame);
    EXPECT_GT(SrDistanceBetweenPoints(hand, earlier), 3 * step);
    // The flame may lag behind the hand, but by no more than the hand's last step.
    EXPECT_LE(SrDistanceBetweenPoints(ParticleOf(*fire).position, hand), step);

    // The script lets go of the hero first, so that its c does not keep him after the removal.
    Execute("c = nothing;");
    GcCharacterDirector::Remove(kControllerOne);
    RunFrames(5);
    // hand was measured before the removal, so the fire must still burn where it last was.
    EXPECT_TRUE(Near(ParticleOf(*fire).position, hand));
}

using FlameThrower = Effect;

TEST_F(FlameThrower, ASpritePassesThroughThreeStagesAndSlowsDown) {
    BootUnseen();
    // A life of 1 s, by the nozzle that it was made with.
    auto& jet = Make<GcFlameThrowerEmitter>(R"(GcFlameThrowerEmitter::Create("white", c, 0, 0, 0, 0, 100, 0, 0))", R"(
        e.SetPosition(5, 0, 0, 5, 0, -7);
        e.SetParticleBehavior(#000000, #FF0000, #FFFF00, 10, 30, 20, false);
        e.SetStreamBehavior(100, 100, 60, 120, 240, 30, 0.24, 0.26);
        e.StartStream();)");
    // The nozzle was 100 long at its creation, which at a speed of 100 gives the life of 1 s.
    // SetPosition then makes it 7 long and points the jet along -z, and the life stays as it was.
    RunFrames();
    Tell("e.StopStream();");
    ASSERT_EQ(jet.GetNumParticles(), 1);
    const auto& sprite = ParticleOf(jet);
    const float firstSpeed = sprite.speed;
    EXPECT_TRUE(sprite.isProbe);

    RunFrames(44);                                       // 15 frames of the first phase, and 30 of the middle
    // The sizes 10 and 30 differ by 20, which is added over 0.24 s. The phase ends on a whole
    // frame, at 15 / 60 = 0.25 s, and the excess is not cut off, so size and red end a little
    // above 20 and 1.
    EXPECT_NEAR(sprite.size, 20 * 0.25f / 0.24f, 0.01);  // from 0, not from the first size
    EXPECT_NEAR(sprite.color.red, 0.25f / 0.24f, 1e-3);
    EXPECT_EQ(sprite.color.green, 0);
    RunFrames(13);
    // Red turns to yellow in the last phase of 0.26 s, so green grows: 13 frames give about 0.83.
    EXPECT_NEAR(sprite.color.green, 13 / 60.0f / 0.26f, 1e-3);
    // A drag of 30 a second takes 0.5 from the speed in a frame.
    EXPECT_NEAR(sprite.speed, firstSpeed - 57 * 0.5f, 0.01);
    // Rising at 60, 120 and 240 a second means 1, 2 and 4 units a frame in the three phases, 127
    // in all. Along -z the sprite covers the mean of its first and last speeds times 58 / 60 s.
    EXPECT_TRUE(
        Near(sprite.position, {5, 15 * 1 + 30 * 2 + 13 * 4, -58 / 60.0f * (firstSpeed + sprite.speed) / 2}, 0.01f));

    Tell("e.StartStream();");  // makes up for the pause
    RunFrames();
    // 59 frames have passed since the first start, and 100 a second over that time make 98
    // sprites.
    EXPECT_NEAR(jet.GetNumParticles(), 98, 1);
}

class Stream : public Effect {
protected:
    // One piece, thrown along z from a height of 100.
    Gc3DStreamEmitter& Throw(int cutOffFlags) {
        // The acceleration of -3600 adds 60 to the speed of fall in a frame, so each drop is one
        // unit longer than the last. A rate of 0 with a count of 1 throws a single piece; the
        // cut-off height is 0 and the life 5 s.
        return Make<Gc3DStreamEmitter>(
            R"(Gc3DStreamEmitter::Create("", "white"))",
            "e.SetBehavior(" + std::to_string(cutOffFlags) + R"(, 5, 1, 0, #FFFFFF, #000000, 0);
            e.SetPosition(0, 100, 0, 0); e.SetVelocity(0, 0, 600, 0); e.SetAcceleration(0, -3600, 0);
            e.SetOrientation(0, 0, 0, 0); e.SetSpread(0); e.StartStream(0, 1);)");
    }
};

TEST_F(Stream, BelowTheCutOffAPieceDiesRestsOrBounces) {
    BootUnseen();
    // The three throws differ only in their flags, so the pieces fly alike until they are below 0.
    auto& dying = Throw(0);
    auto& resting = Throw(6);
    auto& bouncing = Throw(4);
    RunFrames(15);  // it has fallen 0 + 1 + ... + 14, and dipped its nose
    // The height is 100 - 105 = -5, and 15 frames at 10 units each make 150 along z.
    EXPECT_TRUE(Near(ParticleOf(dying).position, {0, -5, 150}, 0.01f));
    EXPECT_GT(ParticleOf(dying).rotation.x, 0.2f);
    // The flight points down by atan(900 / 600) = atan(1.5) by now; the nose turns towards that
    // but lags behind.
    EXPECT_LT(ParticleOf(dying).rotation.x, std::atan(1.5f));

    // The cut-off takes effect in the frame after the piece has sunk below it.
    RunFrames();
    EXPECT_EQ(dying.GetNumParticles(), 0);
    EXPECT_TRUE(Near(ParticleOf(resting).position, {0, -5, 150}, 0.01f));
    // A piece at rest goes on ageing: white turns to black over 5 s, which is 300 frames.
    EXPECT_NEAR(ParticleOf(resting).color.red, 1 - 16 / 300.0f, 1e-4);
    // The bounce turns the fall of 900 into a rise of 450 and halves the 600 along z; one frame of
    // gravity then takes 60.
    EXPECT_TRUE(Near(ParticleOf(bouncing).velocity, {0, 450 - 60, 300}, 0.01f));
    EXPECT_NE(ParticleOf(bouncing).angularVelocity, kZeroVector);
}

TEST_F(Stream, OneRandomVectorVariesAllAndOnlyPiecesWithoutSpinAreSpread) {
    BootUnseen();
    auto& stream = Throw(0);
    // The same seed is set again before each piece, so random is the very vector that AddParticle
    // will draw, as long as the order of the draws stays the same.
    SrSetRandomSeed(2);
    SrRandom();  // the scale's
    const ScVector random = GrRandomZYX();

    stream.SetPosition({}, 10);
    stream.SetVelocity({200, 0, 0}, 5);
    stream.SetSpread(0.5f);
    for (const float spin : {0.0f, 90.0f}) {
        stream.SetAngularVelocity({0, spin, 0}, 0);
        SrSetRandomSeed(2);
        const auto& piece = *static_cast<Gc3DStreamEmitter::Particle*>(stream.AddParticle());
        // The spread is 0.5 of the speed of 200, so random is scaled by 100, and only across the
        // flight, which goes along x.
        const ScVector across = spin == 0 ? ScVector(0, random.y, random.z) * 100 : kZeroVector;
        EXPECT_TRUE(Near(piece.position, random * 10));
        EXPECT_TRUE(Near(piece.velocity, ScVector(200, 0, 0) + random * 5 + across, 0.01f));
    }
}

// A new piece that does not spin takes as many turns as it needs: 3600 degrees (62.8307991 radians) become
// -0.00105190277. A spinning one starts where it was set, and in flight gives back one turn a frame at most:
// 56.5476151 after its first.
TEST_F(Stream, ANewPieceIsWrappedWhollyAndOneInFlightByATurnAFrame) {
    BootUnseen();
    auto& stream = Throw(0);
    stream.SetOrientation({3600, 0, 0}, 0);
    // Ten turns are 62.8318531 radians, about 0.00105 more than the converted angle, so what is
    // left lies just below zero.
    EXPECT_EQ(static_cast<Gc3DStreamEmitter::Particle*>(stream.AddParticle())->rotation.x, -0.00105190277f);
    stream.SetAngularVelocity({0, 60, 0}, 0);
    EXPECT_EQ(static_cast<Gc3DStreamEmitter::Particle*>(stream.AddParticle())->rotation.x, 62.8307991f);
    RunFrames();
    EXPECT_EQ(ParticleOf(stream, 2).rotation.x, 56.5476151f);
}

TEST_F(Stream, AModelsColoursAreMovedFromWhiteAndAPieceFadesAtTheEndOfItsLife) {
    PutSquare({200, 200, 200});
    BootStage();
    Make<Gc3DStreamEmitter>(R"(Gc3DStreamEmitter::Create("square", "ignored"))", R"(
        e.SetPosition(0, 5000, 0, 0); e.SetVelocity(0, 0, 0, 0); e.SetAcceleration(0, 0, 0);
        e.SetBehavior(0, 1, 50, 0, #FFBF00, #FFBF00, 0); e.SetFadeInTime(0.5); e.StartStream(0, 1);)");
    // White less #FFBF00 is (0, 64, 255). Taken from the model's 200 in each channel, this leaves
    // 200, 136, and 0, as blue cannot go lower. At 0.25 s the piece already has its full strength,
    // whatever the name SetFadeInTime suggests.
    EXPECT_TRUE(Shoot(15).Shows(320, 240, {200, 136, 0}));
    // At 0.75 s, half of the last 0.5 s is left, so the piece shows at half strength on black.
    EXPECT_TRUE(Shoot(30).Shows(320, 240, {100, 68, 0}));
}

using Shockwave = Effect;

TEST_F(Shockwave, RingsComeAtIntervalsGrowAlongTheWorldsAxesAndFade) {
    PutSquare({0, 0, 0});
    BootStage();
    // Two rings, 0.74 s apart, each with a life of 1 s. A ring grows from 20 to 100 in width,
    // stays 10 high and is turned by 90 degrees.
    auto& wave = Make<GcShockwaveEmitter>(R"(GcShockwaveEmitter::Create("square", 0, 0, 0, 5000, 0, 1, 2))", R"(
        e.SetBehavior(0.74, #FF0000, #0000FF00, 0, 0, 90, 0.49); e.SetScale(20, 100, 10, 10);)");
    // At 0.25 s the colour is three quarters red and one quarter blue, (191, 0, 64), and alpha has
    // risen to 0.25 / 0.49 = 0.51.
    EXPECT_TRUE(Shoot(15).Shows(320, 240, {97, 0, 32}));
    // Halfway through its life the ring is 60 wide and 10 high.
    EXPECT_NEAR(Shoot(15).CountLit(), 60 * 10, 70);
    // The scale does not turn with the square; if it did, the ring would be 60 high and reach up
    // to row 210.
    EXPECT_EQ(Picture().CountLit(0, 0, 640, 230), 0);
    RunFrames(15);
    // Alpha climbs by 1 / 0.49 a second for 30 whole frames, to 1.02, and then falls by 1 / 0.51 a
    // second for 15 frames, which takes off 0.49.
    EXPECT_NEAR(ParticleOf(wave).color.alpha, 0.53f, 0.01);
    EXPECT_EQ(wave.GetNumParticles(), 1);
    // 45 frames are 0.75 s, just past the interval, so the second ring comes in the 46th.
    RunFrames();
    EXPECT_EQ(wave.GetNumParticles(), 2);
    // The second ring lives for 60 frames. Then the emitter goes although the script still holds
    // it, unlike a fire.
    RunFrames(62);
    EXPECT_EQ(CountEmitters(), 0);

    // The second ring would come too late. What the script leaves out is 0: a black, clear ring without a turn.
    const auto& late =
        Make<GcShockwaveEmitter>(R"(GcShockwaveEmitter::Create("square", 1, 5, 0, 0, 0, 0.1, 2))", "e.SetBehavior(1);");
    RunFrames();
    EXPECT_EQ(ParticleOf(late).color.red, 0);
    EXPECT_EQ(ParticleOf(late).color.alpha, 0);
    EXPECT_EQ(ParticleOf(late).orientation, ScFastMatrix());
    // Eight frames are 0.13 s, longer than the ring's 0.1 s, and the emitter does not wait for the
    // second ring, due after 1 s.
    RunFrames(7);
    EXPECT_EQ(CountEmitters(), 0);
}

TEST_F(Shockwave, SpritesAreBornOnTheCircleInEveryFrameAndMayRideOutward) {
    BootUnseen();
    // The ring spreads for 0.125 s, which holds 7 whole frames. A rate of 30 is half a sprite a
    // frame but still gives one, and 100 gives two. With flag 1 the sprites move on outward after
    // their birth, hence the larger radius.
    const struct {
        int rate, flags, births;
        float radius;
    } cases[] = {{30, 0, 1, 2}, {100, 1, 2, 22}};
    for (const auto& [rate, flags, births, radius] : cases) {
        auto& ring =
            Make<GcShockwave2DEmitter>(R"(GcShockwave2DEmitter::Create("white"))",
                                       "e.SetParticleBehavior(1, #FFFFFF, #FFFFFF, 5, 5, 0, false, " +
                                           std::to_string(flags) + "); e.SetRingBehavior(15, 0.125, 0, 1, 1);");
        ring.Shockwave(rate, {100, 0, 0});
        RunFrames(10);
        EXPECT_EQ(ring.GetNumParticles(), 7 * births);
        EXPECT_NEAR(SrDistanceBetweenPoints(ParticleOf(ring).position, {100, 0, 0}), radius, 0.01);
    }
    // The sprites live for 1 s, so those of both rings are dead after this.
    RunFrames(60);
    // No call of Shockwave follows, and an emitter with neither ring nor sprites must not stay.
    Make<GcShockwave2DEmitter>(R"(GcShockwave2DEmitter::Create("white"))",
                               "e.SetParticleBehavior(1, #FFFFFF, #FFFFFF);");
    RunFrames();
    EXPECT_EQ(CountEmitters(), 0);
}

// Each reaches a prop at (200, 0, 0) within a second, and checks in every fourth frame.
constexpr struct {
    // The order of the entries matters: the last test stores an entry's index in mVar, and its
    // script picks the class to kill by it.
    std::string_view creation, start;
} kHittingKinds[] = {
    {R"(GcFlameThrowerEmitter::Create("white", c, 0, 0, 30, 0, 300, 30, 0))",
     "e.SetStreamBehavior(40, 600, 0, 0, 0, 0, 0, 0); e.SetCollisionChecksPerSecond(16); e.StartStream();"},
    {R"(Gc3DStreamEmitter::Create("", "white"))",
     R"(e.SetPosition(100, 30, 0, 0); e.SetVelocity(200, 0, 0, 0); e.SetAcceleration(0, 0, 0); e.SetSpread(0);
        e.SetBehavior(0, 0.5, 1, 0, #FFFFFF, #FFFFFF, 0); e.SetCollisionChecksPerSecond(16); e.StartStream(30, 5);)"},
    {R"(GcShockwaveEmitter::Create("square", 0, 200, 0, 30, 0, 1.1, 1))",
     "e.SetCollisionChecksPerSecond(16, 1, 2, 1);"},
    {R"(GcShockwave2DEmitter::Create("white"))",
     R"(e.SetParticleBehavior(0.3, #FFFFFF, #FFFFFF); e.SetRingBehavior(300, 1, 0, 1, 1); e.Shockwave(60, 0, 30, 0);
        e.SetCollisionChecksPerSecond(16, 50);)"},
};

using EmitterHits = Effect;

TEST_F(EmitterHits, EveryCheckIsReportedWithOnlyTheTargetsInReachOnceEach) {
    BootUnseen();
    GcCharacter& inReach = AddProp({200, 0, 0});
    inReach.SetFlag(GeCharacterFlag::kProjectileTarget);
    // One target is too far away, and one prop stands close by but is no target; neither may
    // appear in a report.
    AddProp({700, 0, 0}).SetFlag(GeCharacterFlag::kProjectileTarget);
    AddProp({130, 0, 0}).ClearFlag(GeCharacterFlag::kProjectileTarget);
    const ScriptValue nobody = ScriptValue::Array({});
    const ScriptValue target = ScriptValue::Array({&inReach});

    for (const auto& [creation, start] : kHittingKinds) {
        SCOPED_TRACE(creation);
        GcGame::KillParticleSystem();
        // mVar comes back as the first value of the event, ahead of the array of those touched.
        MakeAny(creation, "e.mVar = 7; " + std::string(start));
        RunFrames(60);
        const GameEvents events = TakeEvents(GeEvent::kEmitterHit);
        // 16 checks a second are one in 3.75 frames, which becomes one in 4 whole frames, so 60
        // frames bring 15.
        ASSERT_EQ(events.size(), 15);
        const auto count = [&](const ScriptValue& hits) {
            return std::ranges::count(events, GameEvent{GeEvent::kEmitterHit, {7, hits}});
        };
        // By the first check nothing has come as far as the prop.
        EXPECT_EQ(events[0].values[1], nobody);
        EXPECT_GT(count(target), 0);
        // The sum leaves no room for a report that names another character, or the target twice.
        EXPECT_EQ(count(target) + count(nobody), 15);
    }
}

// The stream's cut-off height is 0. Its pieces fly level through the target, so only their height decides.
TEST_F(EmitterHits, StreamPiecesWithin20OfTheCutOffHeightTouchNobodyYetEveryCheckIsReported) {
    BootUnseen();
    AddProp({200, 0, 0}).SetFlag(GeCharacterFlag::kProjectileTarget);
    // A distance of exactly 20 still counts as too near, above the cut-off and below it; 21 is the
    // first whole height that touches.
    const struct {
        std::string height;
        bool touches;
    } cases[] = {{"10", false}, {"20", false}, {"-20", false}, {"21", true}};
    for (const auto& [height, touches] : cases) {
        GcGame::KillParticleSystem();
        MakeAny(R"(Gc3DStreamEmitter::Create("", "white"))",
                "e.SetPosition(100, " + height + R"(, 0, 0); e.SetVelocity(200, 0, 0, 0); e.SetAcceleration(0, 0, 0);
                e.SetSpread(0); e.SetBehavior(0, 0.5, 1, 0, #FFFFFF, #FFFFFF, 0); e.SetCollisionChecksPerSecond(16);
                e.StartStream(30, 5);)");
        RunFrames(60);
        const GameEvents events = TakeEvents(GeEvent::kEmitterHit);
        EXPECT_EQ(events.size(), 15) << height;
        const auto touched = [](const GameEvent& event) { return event.values.at(1) != ScriptValue::Array({}); };
        EXPECT_EQ(std::ranges::any_of(events, touched), touches) << height;
    }
}

TEST_F(EmitterHits, AFlameWithoutProbesReportsNothingInPlaceOfAnArray) {
    BootUnseen();
    auto& jet = Make<GcFlameThrowerEmitter>(kHittingKinds[0].creation, kHittingKinds[0].start);
    // One frame short of the first check, so that the sprites lose their probes before it.
    RunFrames(3);
    for (std::int32_t i = 0; i < jet.GetNumParticles(); ++i) ParticleOf(jet, i).isProbe = false;
    RunFrames();
    const ScriptValues values = TakeEvents(GeEvent::kEmitterHit).at(0).values;
    // mVar was not set either, so all the event's values are nothing; an empty array would make
    // the comparison fail.
    EXPECT_EQ(values, ScriptValues(values.size()));
}

// A kill lets go of the script's value at once, and the emitter's end of one set after that.
TEST_F(EmitterHits, TheScriptsValueIsReleasedHoweverTheEmitterEnds) {
    BootUnseen("var gHeld;");
    // gHeld is the one lasting holder, and it keeps this plain pointer valid.
    const auto* held = Execute("gHeld = []; return gHeld;").As<ScOSIArray>();
    const struct {
        std::string_view end;
        std::int32_t holders;
    } cases[] = {{"GcGame::KillParticleSystem();", 1}, {"e.kill();", 1}, {"e.kill(); e.mVar = gHeld;", 2}};
    for (const auto& [creation, start] : kHittingKinds) {
        SCOPED_TRACE(creation);
        for (const auto& [end, holders] : cases) {
            MakeAny(creation, "e.mVar = gHeld; " + std::string(start));
            // Long enough for one check, in the fourth frame, which hands out the value.
            RunFrames(5);
            // The recorded event carries gHeld too, so it is taken away before the holders are
            // counted.
            TakeEvents(GeEvent::kEmitterHit);
            Tell(end);
            EXPECT_EQ(held->GetReferenceCount(), holders) << end;
            Execute("e = nothing;");
            EXPECT_EQ(held->GetReferenceCount(), 1) << end;
        }
    }
}

TEST_F(EmitterHits, TheHandlerMayKillAndDropTheEmitterOrAllOfThem) {
    // The handler drops the script's hold in e right after the kill, while the emitter's report is
    // being handled. e has no class here, so Kill names the class in the call; value is the mVar
    // that the emitter was given.
    BootUnseen(R"(
        var gKillAll;
        entry OnEvent(event, value) {
            if (event != 37) return;
            if (gKillAll) GcGame::KillParticleSystem(); else Kill(value);
            e = nothing;
        }
        function Kill(kind) {
            if (kind == 0) GcFlameThrowerEmitter::kill(e);
            if (kind == 1) Gc3DStreamEmitter::kill(e);
            if (kind == 2) GcShockwaveEmitter::kill(e);
            if (kind == 3) GcShockwave2DEmitter::kill(e);
        })");
    // In the first pass a lone emitter is killed by its own report. In the second there are two,
    // and the first to report ends both.
    for (const int count : {1, 2}) {
        Execute(count == 1 ? "gKillAll = false;" : "gKillAll = true;");
        int kind = 0;
        for (const auto& [creation, start] : kHittingKinds) {
            SCOPED_TRACE(creation);
            for (int i = 0; i < count; ++i)
                MakeAny(creation, "e.mVar = " + std::to_string(kind) + ";" + std::string(start));
            RunFrames(10);
            // 10 frames have room for two checks by an emitter, in frames 4 and 8, so a single
            // event shows that a killed one checks no more.
            EXPECT_EQ(TakeEvents(GeEvent::kEmitterHit).size(), 1);
            EXPECT_EQ(CountEmitters(), 0);
            ++kind;
        }
    }
}

}  // namespace
