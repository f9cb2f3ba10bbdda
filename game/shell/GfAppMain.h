// The game's life after start-up: set-up, then frames until the console is reset or switched off.
#pragma once

// GrBeginGame, then GrRunFrame for ever.
[[noreturn]] void AppMain();

// Builds the game, up to its first frame.
void GrBeginGame();

// One turn of the main loop. It ends with a vertical retrace.
void GrRunFrame();
