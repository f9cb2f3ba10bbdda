/*
 * Takes the program from a bare console to a running engine. The arena is shared out first, so
 * that whatever follows has a heap. Start-up functions, script classes and engine hooks are put in
 * place before the drive and the graphics come up; the engine's initialisation follows, and the
 * memory card comes last.
 */
#include "game/shell/GfStartup.h"

#include <cstddef>
#include <cstdint>

#include "engine/foundation/containers/SfNodePool.h"
#include "engine/foundation/core/SfInit.h"
#include "engine/foundation/files/SfDiscErrors.h"
#include "engine/foundation/memory/SfMemory.h"
#include "engine/foundation/process/SfProcessManager.h"
#include "engine/foundation/process/SfTimer.h"
#include "engine/foundation/registry/SfContextManager.h"
#include "engine/foundation/registry/SfDirector.h"
#include "engine/foundation/tables/SfSLKManager.h"
#include "engine/particles/SlNoise.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "engine/render/scene/SfRenderDirectors.h"
#include "engine/render/scene/SfScreen.h"
#include "engine/script/libraries/SfOSILibraries.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/presentation/cameras/GfOrthoCamera.h"
#include "game/shell/GfGame.h"
#include "game/shell/GfReset.h"
#include "game/shell/GfScriptClasses.h"
#include "platform/DEMO.h"
#include "platform/DVD.h"
#include "platform/OS.h"

namespace {

constexpr std::uintptr_t kArenaAlignment = 32;

constexpr int kErrorFontSize = 24;
constexpr int kErrorFontSpacing = 1;

// In the order in which they start.
// clang-format off
constexpr ScStartUpFunction kStartUpFunctions[] = {
    SrInitTimer,
    SrInitIdentifierMapsBase,
    SrInitList,
    SrInitDirector,
    SrInitCameraDirector,
    SrInitRenderer,
    SrInitMessageRegistry,
    SrInitContextManager,
    SrInitRendererDirector,
    SrInitRenderObjectDirector,
    SrCleanupNoise,
    SrInitScreenManager,
    InitSLOSIDebug,
    ScSLKManagerInit,
};
// clang-format on

void RegisterStartUpFunctions() {
    for (ScStartUpFunction function : kStartUpFunctions) ScInitFunc{function};
}

void ShowDiscErrorScreen(std::span<const StDiscErrorLine> lines) {
    // The text does not depend on the graphics processor's state, so without a HUD camera the
    // lines are still drawn.
    if (GcGame::sHudCamera) GcGame::sHudCamera->Render(nullptr);
    // Passed as an argument, so that a percent sign in the text is not taken for a format.
    for (const auto& [x, y, text] : lines) DEMORFPrintf(x, y, "%s", text);
    ScGraphicsDriver::SwapBuffers();
}

// What the engine needs of the game.
void InstallEngineHooks() {
    gDiscHooks.checkForReset = GrCheckForReset;
    gDiscHooks.showErrorScreen = ShowDiscErrorScreen;
    ScGraphicsDriver::mHasHumanPlayers = [] { return GcCharacterDirector::mNumHumans != 0; };
}

std::byte* Aligned(std::byte* address) {
    // Unsigned negation wraps, so the remainder is the distance up to the next multiple of 32: an
    // address ending in 0x05 gives 27 and moves to 0x20, while an aligned one gives 0 and stays.
    return address + -reinterpret_cast<std::uintptr_t>(address) % kArenaAlignment;
}

// Returns the start of what is left.
std::byte* CarveFrameBuffers(std::byte* low) {
    // With a size of 100 and an arena from 0 to 1000, the buffers start at 0 and 128, and the heap
    // gets 256 to 1000.
    const std::size_t size = ScGraphicsDriver::GetFrameBufferSize();
    std::byte* const first = Aligned(low);
    std::byte* const second = Aligned(first + size);
    ScGraphicsDriver::SetFrameBuffers(first, second);
    return Aligned(second + size);
}

void StartGraphics() {
    ScGraphicsDriver::Init();
    ScGraphicsDriver::SetScreenProjection();
    DEMOInitROMFont();
    DEMOSetROMFontSize(kErrorFontSize, kErrorFontSpacing);
}

}  // namespace

void SrInitMemory() {
    auto* const low = static_cast<std::byte*>(OSGetArenaLo());
    auto* const high = static_cast<std::byte*>(OSGetArenaHi());
    if (low == high) return;
    ScGraphicsDriver::InitVideoMode();
    std::byte* const heap = CarveFrameBuffers(low);
    SrInitMemory(heap, static_cast<std::size_t>(high - heap));
    // Leaves the arena empty, which is what the comparison at the top detects on a second call.
    OSSetArenaLo(high);
}

void GrStartUp() {
    OSInit();
    SrInitMemory();
    RegisterStartUpFunctions();
    GrRegisterScriptClasses();
    InstallEngineHooks();
    DVDInit();
    StartGraphics();

    SrInitializeAll();
    SrShowMemoryInfo();
    SrCheckMemoryIntegrity();
    GcGame::SetUpMemCard();
}
