/*
 * Provides the console's system calls on top of the host: the memory arena, ticks, reports, the
 * language and the progressive mode. The arena is mapped once, on first use, and the game then
 * moves its lower bound itself. Ticks and yielding go through the platform clock, and a panic
 * leaves by way of SwitchOff, so devices still get closed.
 */
#include "platform/OS.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/Console.h"
#include "platform/system/Clock.h"

namespace {

constexpr std::size_t kHeapSize = 128 << 20;
constexpr std::size_t kFrameBufferSize = 640 * 480 * 2;
// Room for the heap and two frame buffers at two bytes a pixel: 134,217,728 + 2 * 614,400 =
// 135,446,528 bytes.
constexpr std::size_t kArenaSize = kHeapSize + 2 * kFrameBufferSize;

constexpr platform::Ticks kLongestYield = platform::kTicksPerMillisecond / 2;

void* sArenaLo = nullptr;
void* sArenaHi = nullptr;
bool sProgressiveMode = false;

// The name of the locale for messages, as in "de_AT.UTF-8". The host need not have it installed.
std::string_view HostLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset. The first with a value decides, even
        // if its language is not in the list.
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

}  // namespace

void OSInit() {
    // sArenaHi marks the arena as mapped. A second call must not reset sArenaLo, which the game
    // may have raised by then.
    if (sArenaHi) return;
    // Mapped, so that a page costs nothing until it is touched.
    void* arena = mmap(nullptr, kArenaSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (arena == MAP_FAILED) OSPanic("The host has no memory for the arena");
    // With huge pages a single touch could take up far more memory than a small page.
    madvise(arena, kArenaSize, MADV_NOHUGEPAGE);
    sArenaLo = arena;
    sArenaHi = static_cast<std::byte*>(arena) + kArenaSize;
}

void* OSGetArenaLo() {
    OSInit();
    return sArenaLo;
}

void* OSGetArenaHi() {
    OSInit();
    return sArenaHi;
}

void OSSetArenaLo(void* low) { sArenaLo = low; }

// Keeps the low 32 bits, so it wraps; unsigned differences of two readings stay right across one
// wrap.
std::uint32_t OSGetTick() { return static_cast<std::uint32_t>(platform::Now()); }

void OSYieldThread() { platform::WaitOnce(platform::Now() + kLongestYield); }

void OSReport(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    OSVReport(format, arguments);
    va_end(arguments);
}

void OSVReport(const char* format, std::va_list arguments) { std::vfprintf(stderr, format, arguments); }

void OSPanic(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    OSVReport(format, arguments);
    va_end(arguments);
    // Looks at the format, not at the finished text, so a newline that comes in with an argument
    // is not noticed.
    if (!std::string_view(format).ends_with('\n')) OSReport("\n");
    platform::SwitchOff(platform::ExitStatus::kFailure);
}

OSLanguage OSGetLanguage() {
    using enum OSLanguage;
    static constexpr std::pair<std::string_view, OSLanguage> kLanguages[] = {
        {"de", kGerman}, {"fr", kFrench}, {"es", kSpanish}, {"it", kItalian}, {"nl", kDutch}};

    const std::string_view locale = HostLocale();
    for (const auto& [code, language] : kLanguages) {
        // "de_AT.UTF-8" is cut at the '_' to "de". "C" or an empty locale matches nothing and
        // gives English.
        if (code == locale.substr(0, locale.find_first_of("_.@"))) return language;
    }
    return kEnglish;
}

bool OSGetProgressiveMode() { return sProgressiveMode; }

void OSSetProgressiveMode(bool on) { sProgressiveMode = on; }
