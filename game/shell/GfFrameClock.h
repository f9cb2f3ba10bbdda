// The times of the current frame, in seconds.
#pragma once

// Game time. It stands still while the game is paused.
inline float gCurrentTime = 0;
// The step of game time: 0 while paused, and 1/30 after a hitch, though gCurrentTime jumps in full.
inline float gDeltaTime = 0;
// The step of real time, paused or not. After a hitch it is gDeltaTime.
inline float gTrueDeltaTime = 0;

// Just before the first frame.
void GrStartFrameClock();

// Once a frame. With a fixed frame rate (SlowMotion) game time moves by that step, however long the frame took.
void GrAdvanceFrameClock(bool paused);
