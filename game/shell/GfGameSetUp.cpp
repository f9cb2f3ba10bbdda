/*
 * Brings the whole game up, in an order that its steps depend on. The views need the cameras and
 * nodes made before them, and the main script is read from the start-up archive, so that is
 * mounted first. The script's "Setup" function runs before its controller is attached. Input is
 * opened to the script and the event context only near the end.
 */
#include <cmath>

#include "engine/foundation/core/SfNumeric.h"
#include "engine/foundation/files/SfFile.h"
#include "engine/foundation/input/SfControllerGroup.h"
#include "engine/foundation/math/SfAngle.h"
#include "engine/foundation/math/SfRandom.h"
#include "engine/foundation/registry/SfContextManager.h"
#include "engine/particles/SlNoise.h"
#include "engine/script/SfOSIVM.h"
#include "game/characters/animation/GfEventEditorSoundTable.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/ai/GfCharacterAI.h"
#include "game/shell/GfGame.h"
#include "game/shell/GfGameUtils.h"
#include "game/shell/GfGlobalSettings.h"
#include "game/shell/GfInputStates.h"
#include "game/shell/GfPaths.h"
#include "platform/OS.h"

namespace {

constexpr std::uint32_t kNoiseLength = 32768;
constexpr std::int32_t kNoiseSeed = 123456;

constexpr char kSoundTableFile[] = "/Sounds/bka_gnrl_eventeditorsounds.slb";

// Sets only rows 1 and 2, so it relies on a new matrix being the identity. For -90° the sine is -1
// and the cosine about 0: row 2 becomes (0, 1, 0), so with row vectors the z axis turns into y.
ScMatrix RotationAboutX(double angle) {
    const auto sine = static_cast<float>(std::sin(angle));
    const auto cosine = static_cast<float>(std::cos(angle));
    ScMatrix rotation;
    rotation.SetRow(1, {0, cosine, sine});
    rotation.SetRow(2, {0, -sine, cosine});
    return rotation;
}

// There is no game without its script.
ScAutoRefPtr<ScOSIVirtualMachine> CreateMainMachine() {
    // The loaded file is a temporary, gone after this statement, so the bytes can be used only
    // during Create.
    const auto script = ScOSIScript::Create(FileLoad(MainOSIFile).Bytes());
    if (!script) OSPanic("The main script %s, in %s, is missing or damaged", MainOSIFile, kStartUpArchive);
    return SrNew<ScOSIVirtualMachine>(*script);
}

void SeedRandomFromClock() {
    constexpr float kSeedsPerSecond = 2'000'000;
    // Goes through unsigned so that a long-running clock wraps to a negative seed: 2,000 seconds
    // give 4,000,000,000, which becomes -294,967,296.
    SrSetRandomSeed(static_cast<std::int32_t>(SrToUInt32(SrReadClock() * kSeedsPerSecond)));
}

void MakeContextCurrent(ScIdentifier provider, ScIdentifier context) {
    ScContextManager::GetContextProvider(provider, /*create=*/true)->SetCurrent(context);
}

}  // namespace

constinit ScAutoRefPtr<ScOSIVirtualMachine> GcGame::sVM;
constinit ScAutoRefPtr<GcDebugOptions> GcGame::mDebugOptions;

void GcGame::DoSetUp() {
    sRotateToGame = RotationAboutX(-kPi / 2);
    sRotateToMax = RotationAboutX(kPi / 2);
    SetUpRenderer();
    SetUpCamera();
    SetUpDatabase();
    SetUpView();
    SetUpControllers();
    SetUpMountVolume();
    GcCharacterDirector::Init();
    GcCharacterAI::LoadFuzzySets();
    sEventEditorSoundTable = GcEventEditorSoundTable::GetSLKFile(kSoundTableFile);
    GrInitializeGlobalSettings();
    SetUpScripting();
    SetUpLights();
    SetColorAdjustToDefault();
    // A fixed seed asks for the same noise in every run, while the general random numbers differ
    // from run to run.
    ScNoise::Initialize(kNoiseLength, kNoiseSeed);
    SeedRandomFromClock();
    mDebugOptions = SrNew<GcDebugOptions>();
    SetScriptControllerContext(kAllInputContext);
    MakeContextCurrent(kEventContextProvider, kEventInput);
}

void GcGame::SetUpControllers() { ScControllerGroupGCN::InitControllers(); }

void GcGame::SetUpMountVolume() { UFSFilePreLoad(kStartUpArchive); }

void GcGame::SetUpScripting() {
    sVM = CreateMainMachine();
    sVM->Call("Setup");
    SetUpScriptController();
    MakeContextCurrent(kScriptProvider, kInputToScript);
}

void GcGame::SetUpLights() {}

// Reads gGlobalSettings without a test, so GrInitializeGlobalSettings has to come first.
void GcGame::SetColorAdjustToDefault() { sBipedColorAdjust = gGlobalSettings->GetBipedColorAdjust(); }
