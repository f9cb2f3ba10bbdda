#pragma once

// Gives the engine heap all that is left of the arena; a second call finds nothing left. After OSInit.
void SrInitMemory();

// Brings up the console's libraries, the heap and the engine. Once, before anything else of the game.
void GrStartUp();
