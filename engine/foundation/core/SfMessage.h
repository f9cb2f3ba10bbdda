#pragma once

#include <cstdint>

// A negative level silences MESSAGE.
extern std::int32_t gMessagingLevel;

// Writes debug text to the report output.
[[gnu::format(printf, 1, 2)]] void MESSAGE(const char* format, ...);
