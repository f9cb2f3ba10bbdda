// What the player sees while the drive cannot deliver.
#pragma once

#include <cstdint>
#include <span>

#include "platform/DVD.h"

struct StDiscErrorLine {
    std::int16_t x = 0;
    std::int16_t y = 0;
    const char* text = "";  // Shift-JIS, for the console's ROM font
};

// What the file layer needs of the shell while it waits for the drive.
struct StDiscHooks {
    void (*checkForReset)() = [] {};
    // Draws one frame that shows the lines, and presents it. While there is none, the frame passes undrawn.
    void (*showErrorScreen)(std::span<const StDiscErrorLine> lines) = nullptr;
};

inline StDiscHooks gDiscHooks;

// Both are set while an error screen is up.
inline bool gDiscProblems = false;   // a reset must be a hot reset
inline bool gNoLoadingAnim = false;  // the loading animation must keep off the screen

// The lines of the screen for a drive status; none if it is no error.
std::span<const StDiscErrorLine> SrDiscErrorScreen(DVDStatus status);

// Shows one frame of the screen for a drive status, if that status is an error. "Waiting" is read again first.
void GrHandleDiskErrors(DVDStatus& status);

// Returns once the drive is idle, with both flags above cleared; shows the error screens meanwhile.
void SrWaitForDrive();

// The same, but a drive that is merely busy will do.
void SrWaitOutDiscErrors();
