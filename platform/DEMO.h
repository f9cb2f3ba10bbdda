// Text in the console's built-in font, which needs nothing from the disc.
#pragma once

// Ends the program if the host lacks the font.
void DEMOInitROMFont();

// The height of a character and the gap after it, on a 640 x 480 screen.
void DEMOSetROMFontSize(int size, int spacing);

// Draws one line of Shift-JIS text in white, over whatever the frame holds: centred on x, with its baseline at y, on a
// 640 x 480 screen. Control characters are left out. The graphics processor's state is neither used nor changed.
[[gnu::format(printf, 3, 4)]] void DEMORFPrintf(int x, int y, const char* format, ...);
