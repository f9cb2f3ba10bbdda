// The console's operating system.
#pragma once

#include <cstdarg>
#include <cstdint>

namespace platform {
inline bool gInterruptsEnabled = true;
}

// Sets up the arena. Calls after the first do nothing.
void OSInit();

// The arena: the memory that nobody has claimed yet. One claims some by raising the low end.
void* OSGetArenaLo();
void* OSGetArenaHi();
void OSSetArenaLo(void* low);

inline constexpr std::uint32_t kOSBusClock = 162'000'000;  // hertz
inline constexpr std::uint32_t kOSTicksPerSecond = kOSBusClock / 4;

// Starts at 0 and wraps every 106 seconds. Headless it moves only while the game waits.
std::uint32_t OSGetTick();

// Lets a moment pass and interrupts in. Every loop that waits for an interrupt or for the clock must call it.
void OSYieldThread();

inline void OSRestoreInterrupts(bool enabled) { platform::gInterruptsEnabled = enabled; }

// Both return whether interrupts were enabled, for OSRestoreInterrupts.
inline bool OSDisableInterrupts() {
    const bool wereEnabled = platform::gInterruptsEnabled;
    platform::gInterruptsEnabled = false;
    return wereEnabled;
}

inline bool OSEnableInterrupts() {
    const bool wereEnabled = platform::gInterruptsEnabled;
    platform::gInterruptsEnabled = true;
    return wereEnabled;
}

// Writes to the report output.
[[gnu::format(printf, 1, 2)]] void OSReport(const char* format, ...);
[[gnu::format(printf, 1, 0)]] void OSVReport(const char* format, std::va_list arguments);

// Reports one line and stops the program with exit status 1.
[[noreturn, gnu::format(printf, 1, 2)]] void OSPanic(const char* format, ...);

// True while the button is down. Long loads ask often and never wait, so interrupts that are due come in here too.
bool OSGetResetButtonState();

enum class OSResetKind { kRestart, kHotReset };

// Starts the program anew. Headless, or sent to the console's menu (we have none), it switches off.
[[noreturn]] void OSResetSystem(OSResetKind kind, bool toMenu = false);

enum class OSLanguage { kEnglish, kGerman, kFrench, kSpanish, kItalian, kDutch };

// The language of the host's locale, or English.
OSLanguage OSGetLanguage();

// The user's choice of progressive scan; off at power-on.
bool OSGetProgressiveMode();
void OSSetProgressiveMode(bool on);
