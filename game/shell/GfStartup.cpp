#include "game/shell/GfStartup.h"

#include <cstddef>

#include "engine/foundation/containers/SfNodePool.h"
#include "engine/foundation/core/SfInit.h"
#include "engine/foundation/files/SfDiscErrors.h"
#include "engine/foundation/memory/SfMemory.h"
#include "engine/foundation/process/SfProcessManager.h"
#include "engine/foundation/process/SfTimer.h"
#include "engine/foundation/registry/SfContextManager.h"
#include "engine/foundation/registry/SfDirector.h"
#include "engine/foundation/tables/SfSLKManager.h"
#include "engine/script/libraries/SfOSILibraries.h"
#include "game/shell/GfReset.h"
#include "game/shell/GfScriptClasses.h"
#include "platform/DVD.h"
#include "platform/OS.h"

namespace {

// In the order in which they start.
// clang-format off
constexpr ScStartUpFunction kStartUpFunctions[] = {
    SrInitTimer,
    SrInitIdentifierMapsBase,
    SrInitList,
    SrInitDirector,
    SrInitMessageRegistry,
    SrInitContextManager,
    InitSLOSIDebug,
    ScSLKManagerInit,
};
// clang-format on

void RegisterStartUpFunctions() {
    for (ScStartUpFunction function : kStartUpFunctions) ScInitFunc{function};
}

// What the engine needs of the game.
void InstallEngineHooks() { gDiscHooks.checkForReset = GrCheckForReset; }

}  // namespace

void SrInitMemory() {
    auto* const low = static_cast<std::byte*>(OSGetArenaLo());
    auto* const high = static_cast<std::byte*>(OSGetArenaHi());
    if (low == high) return;
    SrInitMemory(low, static_cast<std::size_t>(high - low));
    OSSetArenaLo(high);
}

void GrStartUp() {
    OSInit();
    SrInitMemory();
    RegisterStartUpFunctions();
    GrRegisterScriptClasses();
    InstallEngineHooks();
    DVDInit();

    SrInitializeAll();
    SrShowMemoryInfo();
    SrCheckMemoryIntegrity();
}
