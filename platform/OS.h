// The console's operating system.
#pragma once

#include <cstdarg>

// Writes to the report output.
[[gnu::format(printf, 1, 2)]] void OSReport(const char* format, ...);
[[gnu::format(printf, 1, 0)]] void OSVReport(const char* format, std::va_list arguments);

// Returns whether interrupts were enabled, for OSRestoreInterrupts.
bool OSDisableInterrupts();
void OSRestoreInterrupts(bool enabled);
