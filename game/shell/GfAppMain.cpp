#include "game/shell/GfAppMain.h"

#include "engine/foundation/files/SfDiscErrors.h"
#include "engine/foundation/input/SfControllerGroup.h"
#include "engine/foundation/process/SfProcessManager.h"
#include "game/shell/GfFrameClock.h"
#include "game/shell/GfGame.h"
#include "game/shell/GfReset.h"
#include "platform/VI.h"

namespace {

void AdoptPauseRequest() {
    if (GcGame::mAttemptPause == GcGame::mPause) return;
    GcGame::mPause = GcGame::mAttemptPause;
    if (GcGame::mPause) {
        ScControllerGroup::SaveButtonStates();
        ScControllerGroup::StopAllRumble();
    } else {
        ScControllerGroup::RestoreButtonStates();
    }
}

// All of a frame's game work. Scripts and tuned data rely on the order.
void handleProcess() {
    ScControllerGroupGCN::CheckControllers();
    ScControllerGroupGCN::PollControllers();
    gProcessManager->Process();
}

[[noreturn]] void taskMainLoop() {
    for (;;) GrRunFrame();
}

}  // namespace

void AppMain() {
    GrBeginGame();
    taskMainLoop();
}

void GrBeginGame() {
    static ScProcessManager processManager;
    gProcessManager = &processManager;

    GcGame::DoSetUp();
    processManager.BeginProcessing();
    GrStartFrameClock();
}

void GrRunFrame() {
    SrWaitForDrive();
    GrCheckForReset();
    AdoptPauseRequest();
    GrAdvanceFrameClock(GcGame::GetPause());
    handleProcess();
    VIWaitForRetrace();
}
