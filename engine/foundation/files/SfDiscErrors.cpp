/*
 * Maps the drive's status to a screen of text and holds the caller until the status is acceptable.
 * Both waits run HandleErrorsUntil, which reads the status and passes it to GrHandleDiskErrors
 * over and over; they differ only in the test that ends the loop. Each pass polls for a reset, and
 * during an error it also lasts one frame. An empty screen stands for no error.
 */
#include "engine/foundation/files/SfDiscErrors.h"

#include "engine/foundation/input/SfControllerGroup.h"
#include "platform/VI.h"

namespace {

// Japanese, whatever the console's language.
constexpr StDiscErrorLine kCoverOpenScreen[] = {
    // ディスクカバーが開いています。
    {320, 210,
     "\x83\x66\x83\x42\x83\x58\x83\x4E\x83\x4A\x83\x6F\x81\x5B\x82\xAA\x8A\x4A\x82\xA2\x82\xC4\x82\xA2"
     "\x82\xDC\x82\xB7\x81\x42"},
    // ゲームを続ける場合は、
    {320, 240, "\x83\x51\x81\x5B\x83\x80\x82\xF0\x91\xB1\x82\xAF\x82\xE9\x8F\xEA\x8D\x87\x82\xCD\x81\x41"},
    // ディスクカバーを閉めてください。
    {320, 270,
     "\x83\x66\x83\x42\x83\x58\x83\x4E\x83\x4A\x83\x6F\x81\x5B\x82\xF0\x95\xC2\x82\xDF\x82\xC4\x82\xAD"
     "\x82\xBE\x82\xB3\x82\xA2\x81\x42\r\n"},
};

constexpr StDiscErrorLine kInsertDiscScreen[] = {
    // Emberquillonの
    {305, 225, "Emberquillon\x82\xCC"},
    // ディスクをセットしてください｡
    {320, 255,
     "\x83\x66\x83\x42\x83\x58\x83\x4E\x82\xF0\x83\x5A\x83\x62\x83\x67\x82\xB5\x82\xC4\x82\xAD\x82\xBE"
     "\x82\xB3\x82\xA2\xA1\r\n"},
};

constexpr StDiscErrorLine kUnreadableScreen[] = {
    // ディスクを読めませんでした。
    {320, 225,
     "\x83\x66\x83\x42\x83\x58\x83\x4E\x82\xF0\x93\xC7\x82\xDF\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5"
     "\x82\xBD\x81\x42"},
    // くわしくは、本体の取扱説明書をお読みください。
    {320, 255,
     "\x82\xAD\x82\xED\x82\xB5\x82\xAD\x82\xCD\x81\x41\x96\x7B\x91\xCC\x82\xCC\x8E\xE6\x88\xB5\x90\xE0"
     "\x96\xBE\x8F\x91\x82\xF0\x82\xA8\x93\xC7\x82\xDD\x82\xAD\x82\xBE\x82\xB3\x82\xA2\x81\x42"},
};

constexpr StDiscErrorLine kFatalErrorScreen[] = {
    // エラーが発生しました。
    {320, 210, "\x83\x47\x83\x89\x81\x5B\x82\xAA\x94\xAD\x90\xB6\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42"},
    // 本体のパワーボタンを押して電源をOFFにし、
    {320, 240,
     "\x96\x7B\x91\xCC\x82\xCC\x83\x70\x83\x8F\x81\x5B\x83\x7B\x83\x5E\x83\x93\x82\xF0\x89\x9F\x82\xB5"
     "\x82\xC4\x93\x64\x8C\xB9\x82\xF0\x4F\x46\x46\x82\xC9\x82\xB5\x81\x41"},
    // 本体の取扱説明書の指示に従ってください。
    {320, 270,
     "\x96\x7B\x91\xCC\x82\xCC\x8E\xE6\x88\xB5\x90\xE0\x96\xBE\x8F\x91\x82\xCC\x8E\x77\x8E\xA6\x82\xC9"
     "\x8F\x5D\x82\xC1\x82\xC4\x82\xAD\x82\xBE\x82\xB3\x82\xA2\x81\x42\r\n"},
};

// The test comes after GrHandleDiskErrors, which may have read the status afresh. At least one
// pass runs, so a reset is polled even if the drive is already good.
void HandleErrorsUntil(bool (*isGood)(DVDStatus)) {
    gDiscProblems = false;
    DVDStatus status = DVDStatus::kIdle;
    do {
        status = DVDGetDriveStatus();
        GrHandleDiskErrors(status);
    } while (!isGood(status));
    gDiscProblems = false;
    gNoLoadingAnim = false;
}

}  // namespace

std::span<const StDiscErrorLine> SrDiscErrorScreen(DVDStatus status) {
    switch (status) {
    case DVDStatus::kCoverOpen: return kCoverOpenScreen;
    case DVDStatus::kNoDisc:
    case DVDStatus::kWrongDisc: return kInsertDiscScreen;
    case DVDStatus::kRetry: return kUnreadableScreen;
    case DVDStatus::kFatalError: return kFatalErrorScreen;
    default: return {};
    }
}

void GrHandleDiskErrors(DVDStatus& status) {
    gDiscHooks.checkForReset();
    // Written back through the reference, so the loop's test sees the newer status.
    if (status == DVDStatus::kWaiting) status = DVDGetDriveStatus();
    const std::span<const StDiscErrorLine> screen = SrDiscErrorScreen(status);
    if (screen.empty()) return;

    gDiscProblems = true;
    gNoLoadingAnim = true;
    // The caller is held in the wait loop, so a rumble under way could otherwise run on.
    ScControllerGroup::StopAllRumble();
    // Polled again now that gDiscProblems is set, which the poll above may have run without.
    if (status == DVDStatus::kFatalError) gDiscHooks.checkForReset();
    if (gDiscHooks.showErrorScreen) {
        gDiscHooks.showErrorScreen(screen);
    } else {
        // With no screen to present, this keeps the loop to one pass per frame during an error.
        VIWaitForRetrace();
    }
}

// Suits a read in progress: a busy drive shows no screen but still keeps the loop going.
void SrWaitForDrive() {
    HandleErrorsUntil([](DVDStatus status) { return status == DVDStatus::kIdle; });
}

void SrWaitOutDiscErrors() {
    HandleErrorsUntil([](DVDStatus status) { return SrDiscErrorScreen(status).empty(); });
}
