/*
 * Runs emitters whose hooks are written in script, and checks what those hooks see and leave
 * behind. The fixture puts a compiled hook script on the disc before it boots a world whose own
 * script can create an emitter from it. The two scripts share globals by name: the hooks append to
 * gLog and act on gOrder, while the first test sets and reads the same variables from outside. The
 * later tests leave the hooks aside and turn to the particle limit, the forces and the particle
 * events.
 */
#include "engine/particles/SlOSIEmitter.h"
#include "engine/script/SfOSIArray.h"
#include "tests/game/support/WorldTest.h"
#include "tools/script/ScriptCompiler.h"

namespace {

// Each particle has a letter for its name, and lives for two frames. gOrder asks for mischief.
constexpr std::string_view kEmitterScript = R"(
    var gLog, gOrder, gName, gHeld, gStep, gKept;
    function Log(text, emitter: ScSLOSIEmitter) {
        gLog += text + " ";
        if (gOrder == "kill in " + text) emitter.kill();
        if (gOrder == "add in " + text) { gName = "b"; emitter.AddParticle(); }
    }
    entry eProcess(emitter: ScSLOSIEmitter, time, step) {
        gStep = step;
        Log("eProcess", emitter);
        if (emitter.mScriptVariable == nothing) { emitter.mScriptVariable = gHeld; gName = "a"; emitter.AddParticle(); }
    }
    entry eDie(emitter) { Log("eDie", emitter); }
    entry pInit(emitter, particle: ScSLOSIParticleContainer) {
        if (particle.mVar0 != nothing || particle.GetLife() != -1.0) gLog += "stale ";
        particle.mVar0 = gName + "";
        particle.mVar9 = gHeld;
        particle.SetLife(0.02);
        Log("pInit:" + particle.mVar0, emitter);
    }
    entry pProcess(emitter, particle: ScSLOSIParticleContainer, step) {
        if (step != gStep) gLog += "mistimed ";
        Log("pProcess:" + particle.mVar0, emitter);
        particle.mVar0 += "+";
        gKept = particle;
    }
    entry pDie(emitter, particle: ScSLOSIParticleContainer) { Log("pDie:" + particle.mVar0, emitter); }
)";

class ScriptedParticles : public WorldTest {
protected:
    ScriptedParticles() {
        mDisc.Add("sparks.osi", tools::CompileScript(kEmitterScript));
        BootWorld(R"(
            var gLog, gOrder, gHeld, gKept: ScSLOSIParticleContainer, e: ScSLOSIEmitter;
            entry Begin(log, order) { gLog = log; gOrder = order; ScSLOSIEmitter::Create("sparks.osi"); })");
        RunFrames();
    }
};

TEST_F(ScriptedParticles, HooksRunInOrderAndNothingLeaksWhateverTheyDo) {
    // Whatever is not released keeps a reference to gHeld.
    const auto* held = Execute("gHeld = []; return gHeld;").As<ScOSIArray>();
    // Particle a lives for 0.02 s and a frame is a 60th, so it is processed in two frames and dies
    // in the second as a++. A kill in pProcess:a+ comes before the hook appends its plus, hence
    // pDie:a+. A particle added in pProcess:a+ is processed in that same frame, after a has died.
    const struct {
        std::string order;
        std::string log;
    } cases[] = {
        {"", "eProcess pInit:a pProcess:a eProcess pProcess:a+ pDie:a++ eProcess eDie "},
        {"kill in eProcess", "eProcess eDie "},
        {"kill in pProcess:a+", "eProcess pInit:a pProcess:a eProcess pProcess:a+ pDie:a+ eDie "},
        {"kill in pDie:a++", "eProcess pInit:a pProcess:a eProcess pProcess:a+ pDie:a++ eDie "},
        {"add in pProcess:a+",
         "eProcess pInit:a pProcess:a eProcess pProcess:a+ pInit:b pDie:a++ pProcess:b eProcess pProcess:b+ pDie:b++ "
         "eDie "},
    };
    for (const auto& [order, log] : cases) {
        Call("Begin", std::string_view(""), std::string_view(order));
        RunFrames(3);
        // Ends whatever the case left alive, so that eDie is logged and mScriptVariable gives up
        // its reference before the count is taken.
        Execute("ScSLOSIParticleSystem::kill();");
        EXPECT_EQ(Global("gLog").Text(), log);
        EXPECT_EQ(held->GetReferenceCount(), 1) << order;
    }
    // The script still has gKept although its particle is dead: the write is ignored, and the
    // reads give a life of 0 and no variable.
    EXPECT_EQ(Execute("gKept.SetLife(5); return [gKept.GetLife(), gKept.mVar0];"), ScriptValue::Array({0.0f, {}}));
}

TEST_F(ScriptedParticles, TheArenaHolds119AndAMissingScriptLeavesAPlainEmitter) {
    EXPECT_EQ(Execute(R"(
        e = ScSLOSIEmitter::Create("missing.osi");
        for (var i = 0; i < 200; i++) e.AddParticle();
        return e.GetNumParticles();)"),
              119);
    RunFrames();
    // The script's e can still be asked after the kill, and answers 0.
    EXPECT_EQ(Execute("GcGame::KillParticleSystem(); return e.GetNumParticles();"), 0);
}

TEST_F(ScriptedParticles, ScriptsReadForcesAndFireParticleEvents) {
    // GetY reads what the Find call before it left behind, so the order of the two matters.
    EXPECT_EQ(Execute(R"(
        ScSLOSIParticleForces::FindGravityForceSpherical(5, 0, 0, 10, 0);
        return ScSLOSIParticleForces::GetY();)"),
              -5.0f);

    GcCharacter& prop = AddProp({});
    // 0x10002 arrives as its two 16-bit halves, 1 and 2, and -1 as its low half, 65535.
    Execute(
        "GcGame::FireParticleEvent(GcCharacterDirector::Get('prp1'), GcCharacterDirector::Get('aren'), 5, 0x10002, -1, "
        "3, 4);");
    EXPECT_EQ(TakeEvents(GeEvent::kParticle).at(0).values, (ScriptValues{&prop, &Arena(), 1, 2, 65535, 3, 4}));
}

}  // namespace
