#pragma once

// Restarts the console once the reset button has been pressed and released. Every loop that can last calls it.
void GrCheckForReset();
