#pragma once

#include <string>

#include "game/effects/emitters/GfEmitter.h"
#include "tests/game/support/WorldTest.h"
#include "tests/support/Picture.h"

// A world for effects. The camera looks along -z at kStage, which is in the middle of the picture, with nothing but
// black behind it; there a unit is about a pixel. The disc has the plain white texture "white".
//
//     BootStage();
//     auto& glow = Make<GcCGlowEmitter>(R"(GcCGlowEmitter::Create("white"))",
//                                       "e.SetBehavior(50, 0, 1, -1, #FF0000); e.AddPoint(0, 0, 5000, 0);
//                                       e.FadeIn();");
//     EXPECT_TRUE(Shoot().Shows(320, 240, {255, 0, 0}));
class EmitterTest : public WorldTest {
protected:
    static constexpr ScPoint3d kStage{0, 5000, 0};

    // The script sees the globals e, the emitter made last, and c, which a test sets with Cast.
    void BootStage(std::string_view script = "", platform::Display display = platform::Display::kOffscreen);

    // Stores what "Class::Create(...)" gives in e, and runs the statements. The script's e is the only holder besides
    // the particle system, so the result is valid until e changes.
    template <class Kind>
    Kind& Make(std::string_view creation, std::string_view statements = "") {
        MakeAny(creation, statements);
        return *Global("e").As<Kind>();
    }
    GcEmitter& MakeAny(std::string_view creation, std::string_view statements);

    // Runs statements in which e has its class, and so its methods.
    ScriptValue Tell(std::string_view statements);

    static void LookAt(const ScPoint3d& target);

    static GcCharacter& Cast(GcCharacter& character);

    // Runs the frames, and gives the picture of the last.
    static Picture Shoot(int frames = 1);

    static std::int32_t CountEmitters();  // of the main particle system
    static bool RenderStateIsRestored();

    template <class Kind>
    static typename Kind::Particle& ParticleOf(const Kind& emitter, std::int32_t index = 0) {
        if (index >= emitter.GetNumParticles()) throw std::out_of_range("the emitter has no such particle");
        return emitter.template GetParticle<typename Kind::Particle>(index);
    }

private:
    std::string mClassName;
};
