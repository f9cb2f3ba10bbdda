/*
 * Boots a world with a stage for effects, makes emitters by script and reads back what they do.
 * BootStage comes first, since it declares the globals e and c; MakeAny then fills e and notes the
 * class name, and Tell uses that name to call methods on what e holds. So Tell needs a MakeAny
 * before it, and an e that still has that class.
 */
#include "tests/game/effects/EmitterTest.h"

#include "engine/particles/SlParticleSystem.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "engine/script/SfOSISystem.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfGame.h"
#include "tools/graphics/TextureWriter.h"

namespace {

constexpr float kUnitIsPixelDistance = 761;
constexpr int kFramesUntilUnblanked = 3;

}  // namespace

void EmitterTest::BootStage(std::string_view script, platform::Display display) {
    mDisc.Add("white.mtl", tools::WriteTexture(tools::Image(8, 8, tools::kWhite)));
    mOptions.display = display;
    // The globals are declared ahead of the test's script, so that its functions can use them.
    BootWorld("var e, c: GcCharacter;\n" + std::string(script));
    LookAt(kStage);
    RunFrames(kFramesUntilUnblanked);
}

GcEmitter& EmitterTest::MakeAny(std::string_view creation, std::string_view statements) {
    mClassName = creation.substr(0, creation.find("::"));
    Execute("e = " + std::string(creation) + ";");
    Tell(statements);
    return static_cast<GcEmitter&>(*reinterpret_cast<SxReferenceCountable*>(Global("e").Variant().Payload()));
}

ScriptValue EmitterTest::Tell(std::string_view statements) {
    // The inner e hides the global one, so made carries the value across. For a fire the text is
    // "var made = e; { var e: GcFireEmitter = made; ... }".
    return Execute("var made = e; { var e: " + mClassName + " = made; " + std::string(statements) + " }");
}

void EmitterTest::LookAt(const ScPoint3d& target) {
    GcGame::sMainCamera->SetCameraPosition(target + kZAxis * kUnitIsPixelDistance);
    GcGame::sMainCamera->SetTargetPosition(target);
}

GcCharacter& EmitterTest::Cast(GcCharacter& character) {
    ScOSIVariant& global = *ScOSISystem::Get().GetGlobalVariable(ScOSISystem::GetToken("c"));
    // The old value is released only once the new one is in its place.
    std::exchange(global, CreateVariant(&character)).Dispose();
    return character;
}

Picture EmitterTest::Shoot(int frames) {
    RunFrames(frames);
    return {};
}

std::int32_t EmitterTest::CountEmitters() { return GcGame::sParticleSystem->GetNumEmitters(); }

bool EmitterTest::RenderStateIsRestored() {
    const ScDrawableContext& context = *ScGraphicsDriver::mDefaultContext;
    return context.GetRenderMode(SeRenderMode::kDepthWrite) && !context.GetRenderMode(SeRenderMode::kBlend) &&
           !context.GetRenderMode(SeRenderMode::kAdditive);
}
