/*
 * Passes printf-style text on to OSVReport unless gMessagingLevel is negative; the starting level,
 * 0, lets it through.
 */
#include "engine/foundation/core/SfMessage.h"

#include <cstdarg>

#include "platform/OS.h"

std::int32_t gMessagingLevel = 0;

void MESSAGE(const char* format, ...) {
    if (gMessagingLevel < 0) return;
    std::va_list arguments;
    va_start(arguments, format);
    OSVReport(format, arguments);
    va_end(arguments);
}
