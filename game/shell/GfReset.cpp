/*
 * Restarts the console once the reset button has gone down and come up again. A latch shared by
 * both entry points remembers the press; only the polling one acts on it, when it finds the button
 * up, and control then never returns to its caller.
 */
#include "game/shell/GfReset.h"

#include "engine/foundation/audio/SfMultiStream.h"
#include "engine/foundation/files/SfDiscErrors.h"
#include "game/shell/GfGame.h"
#include "platform/DVD.h"
#include "platform/GX.h"
#include "platform/OS.h"
#include "platform/VI.h"

namespace {

constexpr std::uint16_t kDrawingDoneToken = 0xDE34;

bool sResetDown = false;

// A restart loads the program from the disc again, so it needs a disc that can be read.
bool CanRestart() { return DVDCheckDisk() && !gDiscProblems; }

void WaitForDrawing() {
    GXSetDrawSync(kDrawingDoneToken);
    while (GXReadDrawSync() != kDrawingDoneToken) OSYieldThread();
}

void BlankScreen() {
    VISetBlack(true);
    VIFlush();
    VIWaitForRetrace();
}

[[noreturn]] void Reset() {
    gNoLoadingAnim = true;
    if (!CanRestart()) {
        OSReport("OS_RESET_HOTRESET\n");
        OSResetSystem(OSResetKind::kHotReset);
    }
    GcGame::mAudioSound.Quit();
    WaitForDrawing();
    BlankScreen();
    // Asked again, because the disc may have gone while drawing finished.
    OSResetSystem(CanRestart() ? OSResetKind::kRestart : OSResetKind::kHotReset);
}

}  // namespace

void GrCheckForReset() {
    if (OSGetResetButtonState()) {
        sResetDown = true;
    } else if (sResetDown) {
        Reset();
    }
}

void GrLatchReset() {
    if (OSGetResetButtonState()) sResetDown = true;
}
