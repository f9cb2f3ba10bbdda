#pragma once

// Starts the graphics driver without the game, on a console that is on. The next frame is the first to be seen.
void StartGraphicsDriver();
