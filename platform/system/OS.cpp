#include "platform/OS.h"

#include <cstdio>

void OSReport(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    OSVReport(format, arguments);
    va_end(arguments);
}

void OSVReport(const char* format, std::va_list arguments) { std::vfprintf(stderr, format, arguments); }
