#pragma once

// Restarts the console once the reset button has been pressed and released. Every loop that can last calls it.
void GrCheckForReset();

// Only notes a press, for the next GrCheckForReset: for work that a reset must not cut short.
void GrLatchReset();
