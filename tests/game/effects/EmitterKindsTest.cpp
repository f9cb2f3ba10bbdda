// What holds for every kind of emitter.
#include <algorithm>

#include "game/shell/GfGame.h"
#include "tests/game/effects/EmitterTest.h"
#include "tools/graphics/ModelFiles.h"

namespace {

// What an emitter must show 20 frames after its start. The first two have particles in
// GetNumParticles, and of all three only kDrawn may light pixels; kNone has a count of 0 and, like
// kUndrawn, must leave the picture black.
enum class Particles { kDrawn, kUndrawn, kNone };

// The statements start the effect at kStage, by the variables rate, life and speed.
struct Kind {
    Particles particles{};
    // The text before "::" doubles as the class name: MakeAny cuts it out for Tell, and the reset
    // test matches it by prefix.
    std::string_view creation{};
    std::string_view start{};
};

// Where an effect takes a place, it is at or around (0, 5000, 0), so that the camera sees it. The
// flame thrower is given c, which Start sets before it runs these lines.
constexpr Kind kKinds[] = {
    {Particles::kDrawn, R"(GcBurstEmitter::Create("white", 100))",
     "e.SetBehavior(life, speed * 5, 0, 8, 2, #FFC040, #FF0000); e.Burst(rate, 0, 5000, 0);"},
    {Particles::kNone, R"(Gc3DBurstEmitter::Create("box", 100))",
     "e.SetBehavior(life, speed, 0, 8, 2, #FFC040, #FF0000); e.Burst(rate, 0, 5000, 0);"},
    {Particles::kNone, "GcCameraShakeEmitter::Create()", "e.MakeCameraShake(0.01, 1, life);"},
    {Particles::kDrawn, R"(GcCGlowEmitter::Create("white"))",
     "e.SetBehavior(50, life / 4, life / 4, life, #40C0FF); e.AddPoint(0, 0, 5000, 0); e.FadeIn();"},
    {Particles::kUndrawn, R"(GcFootPrintEmitter::Create("white"))",
     "e.SetBehavior(life, 50, 50, #FFFFFF, #FFFFFF); e.AddFootPrint(0, 5000, 0, 0, false);"},
    {Particles::kDrawn, R"(GcImplosionEmitter::CreateAt("white"))",
     "e.SetBehavior(speed * 2, #4080FF, #FFFFFF, 4, 1, 30, 10); e.Implode(rate * 2, 100, 10, 80, 0, 5000, 0);"},
    {Particles::kUndrawn,
     R"(GcLensFlareEmitter::Create("white", "white", "white", "white", "white", "white", "white"))",
     "e.SetPositionAt(0, 5000, 0); e.SetBehavior(#FFFFFF, 10, 20, 50, 100, 0, 90, life); e.Flare();"},
    {Particles::kDrawn, R"(GcSparkleEmitter::Create("white", 100))",
     "e.SetBehavior(life, speed * 5, 0, 8, 2, 1, #C0FFC0, #008000); e.Sparkle(rate * 3, -1, 0, 5000, 0);"},
    {Particles::kUndrawn, R"(GcCloudsEmitter::Create("white"))",
     R"(e.SetPosition(-100, 5000, 0, 10, 100, 5000, 0, 10); e.SetColor(#FFFFFF, 0, #FFFFFF, 0); e.SetScale(50, 0, 50, 0);
        e.SetSpeed(speed, 0); e.SetMaxLife(life); e.SetTurbulence(1, 1, 1); e.SetRotation(speed, 0);
        e.SetAdditive(true); e.SetClipping(true); e.MakeClouds(rate, rate, -1);)"},
    {Particles::kUndrawn, R"(GcDustEmitter::Create("white"))",
     R"(e.SetPosition(0, 5000, 0, 50, 5050, 50); e.SetColor(#FFFFFF, #FFFFFF, #FFFFFF, 0); e.SetScale(50, 50, 50, 0);
        e.SetMaxLife(life); e.SetTurbulence(speed, 1, 1); e.SetRotation(speed, 0); e.MakeDust(rate, rate, 5);)"},
    {Particles::kDrawn, R"(GcFireEmitter::CreateAt("white", -50, 5000, 0, 50, 5000, 0))",
     R"(e.SetBehavior(rate, 20, 5, #804010, #40000000, life, speed * 3, 0.1); e.Turbulence(3, 100, 0.1);
        e.FadeIn(0.02, rate / 2, life); e.FadeOut(life, rate, life, true); e.SetAdditive(false); e.DoClipping(true);
        e.AddSoundEffect("roar"); e.SetSoundDistanceVolume(1, 1, 0);)"},
    {Particles::kDrawn, R"(GcFlameThrowerEmitter::Create("white", c, 0, -100, 5000, 0, 100, 5000, 0))",
     R"(e.SetParticleBehavior(#2020C0, #804010, #40000000, 5, 30, 40, true); e.Turbulence(3, 100, 0.1);
        e.SetStreamBehavior(rate, speed * 10, 0, 75, 150, 50, life / 10, life / 10); e.DoClipping(true);
        e.SetCollisionChecksPerSecond(rate); e.StartStream();)"},
    {Particles::kDrawn, R"(Gc3DStreamEmitter::Create("", "white"))",
     R"(e.SetPosition(-50, 5000, 0, 5); e.SetVelocity(speed * 5, speed * 5, 0, 30); e.SetAdditive(true);
        e.SetBehavior(4, life, 10, 3, #FFFFFF, #0080FF, 0); e.SetCollisionChecksPerSecond(rate); e.StartStream(rate, 1);)"},
    {Particles::kDrawn, R"(GcShockwaveEmitter::Create("box", 1, 1, 0, 5000, 0, 1, 3))",
     R"(e.SetBehavior(life / 8, #FF8040, #FF000000, 20, 0, 0, life / 10); e.SetScale(1, speed / 2, 1, 5);
        e.SetCollisionChecksPerSecond(rate, 1, 2, 1);)"},
    {Particles::kDrawn, R"(GcShockwave2DEmitter::Create("white"))",
     R"(e.SetParticleBehavior(life, #4080C0, #00204000, 8, 2, speed * 3, true, 1); e.SetRingBehavior(speed * 5, 1, 0, 1, 2);
        e.SetCollisionChecksPerSecond(rate, 50); e.DoClipping(true); e.Shockwave(rate * 5, 0, 5000, 0);)"},
};

class EveryEmitterKind : public EmitterTest {
protected:
    EveryEmitterKind() {
        // The model goes on the disc before a test calls BootStage, which adds the texture "white"
        // itself.
        mDisc.Add(tools::TexturedModel("box", tools::Box({10, 10, 10}), tools::Image(8, 8, tools::kWhite)));
    }

    // In place of all other effects.
    GcEmitter& Start(const Kind& kind, std::string_view changes = "") {
        // Without this, the emitters of the kind before would still be in the picture and in
        // CountEmitters.
        GcGame::KillParticleSystem();
        // c must be set before the creation runs, because the flame thrower's Create reads it.
        Cast(Arena());  // at the origin
        // The changes stand between the variables and the start, so they can overwrite a variable
        // before it is read, or act on e before it starts: "rate = 0.0; " turns the first kind's
        // burst into e.Burst(0.0, 0, 5000, 0).
        return MakeAny(kind.creation,
                       "var rate = 60.0, life = 1.0, speed = 60.0; " + std::string(changes) + std::string(kind.start));
    }
};

// mLife counts down, so among particles born with equal lives the one with the least left is the
// oldest.
float OldestLife(const GcEmitter& emitter) {
    // Stays infinite for an emitter without particles, so that a "less than" check fails for it.
    float life = std::numeric_limits<float>::infinity();
    for (std::int32_t i = 0; i < emitter.GetNumParticles(); ++i) life = std::min(life, emitter.GetParticle(i).mLife);
    return life;
}

TEST_F(EveryEmitterKind, ChangesPixelsWhereItIsPlacedOnlyIfItIsDrawnAndRestoresTheRenderState) {
    BootStage();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.creation);
        const GcEmitter& emitter = Start(kind);
        // A third of a second, well within the life of 1 s that Start sets.
        const Picture picture = Shoot(20);
        EXPECT_EQ(picture.CountLit() > 0, kind.particles == Particles::kDrawn);
        // Both counts agree only if nothing is lit outside the square that reaches 150 pixels to
        // each side of the centre, (320, 240).
        EXPECT_EQ(picture.CountLit(170, 90, 470, 390), picture.CountLit());
        // Blending left on, or depth writing left off, by one effect would change what is drawn
        // after it.
        EXPECT_TRUE(RenderStateIsRestored());

        EXPECT_EQ(emitter.GetNumParticles() == 0, kind.particles == Particles::kNone);
        // No pixel can show that these particles are alive, so their ageing does: 20 frames of
        // 1/60 s leave about 0.67 of a life of 1 s.
        if (kind.particles == Particles::kUndrawn) {
            EXPECT_LT(OldestLife(emitter), 0.7f);
        }
        Tell("e.kill();");
        // Shoot runs one frame before it looks, so the kill must have emptied the picture by the
        // very next frame.
        EXPECT_EQ(Shoot().CountLit(), 0);
    }
}

TEST_F(EveryEmitterKind, AResetLetsGoOfTheScriptValueAsAKillDoes) {
    BootStage("", platform::Display::kNone);
    // Both shockwaves are listed because neither name is a prefix of the other.
    constexpr std::string_view kClassesWithVar[] = {"Gc3DStreamEmitter", "GcFlameThrowerEmitter", "GcImplosionEmitter",
                                                    "GcShockwaveEmitter", "GcShockwave2DEmitter"};
    for (const Kind& kind : kKinds) {
        if (std::ranges::none_of(kClassesWithVar,
                                 [&](std::string_view name) { return kind.creation.starts_with(name); }))
            continue;
        SCOPED_TRACE(kind.creation);
        for (const char* end : {"e.kill();", "GcGame::KillParticleSystem();"}) {
            // The arena in c differs from nothing, so a value that was kept would show.
            Start(kind, "e.mVar = c; ");
            // The script's e still holds the emitter after either end, which is why mVar can be
            // read.
            EXPECT_EQ(Tell(std::string(end) + " return e.mVar;"), ScriptValue()) << end;
        }
    }
}

// A fault shows as a hang, or to the sanitizers.
TEST_F(EveryEmitterKind, BearsZeroNegativeAndInfiniteSettingsAndAStartAfterItsKill) {
    BootStage("", platform::Display::kNone);
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.creation);
        // One setting is spoilt at a time while the other two keep their values, which makes 3 * 4
        // = 12 starts for each kind.
        for (const std::string setting : {"rate", "life", "speed"}) {
            // The last product is too large for a float and so becomes infinite.
            for (const char* value : {"0.0", "-1.0", "-5.0", "1e30 * 1e30"}) {
                Start(kind, setting + " = " + value + "; ");
                RunFrames(2);
            }
        }
        // The kill runs before the kind's start statements, so these reach an emitter that is
        // already dead. The reference stays valid because e holds it.
        const GcEmitter& killed = Start(kind, "e.kill(); ");
        RunFrames();
        EXPECT_EQ(killed.GetNumParticles(), 0);
        // The late start must not bring the emitter back into the particle system.
        EXPECT_EQ(CountEmitters(), 0);
    }
}

}  // namespace
