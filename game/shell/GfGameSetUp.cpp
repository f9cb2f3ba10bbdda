#include "engine/foundation/input/SfControllerGroup.h"
#include "game/shell/GfGame.h"
#include "game/shell/GfGlobalSettings.h"

void GcGame::DoSetUp() {
    SetUpControllers();
    SetUpMountVolume();
    GrInitializeGlobalSettings();
}

void GcGame::SetUpControllers() { ScControllerGroupGCN::InitControllers(); }

void GcGame::SetUpMountVolume() { UFSFilePreLoad("/UFSFILES/STARTUP.UFS"); }
