#pragma once

// Shares the arena out to the two frame buffers and the engine heap; a second call finds nothing left. After OSInit.
void SrInitMemory();

// Brings up the console's libraries, the heap and the engine. Once, before anything else of the game.
void GrStartUp();
