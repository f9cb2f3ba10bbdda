#pragma once

// Brings up the console's libraries, the heap and the engine. Once, before anything else of the game.
void GrStartUp();
