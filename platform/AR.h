// Auxiliary memory: 16 MiB that the voices play from, and that the program reaches only by transfers.
#pragma once

#include <cstdint>
#include <span>

constexpr std::uint32_t kARSize = 16 * 1024 * 1024;

enum class ARQDirection { kToAram, kFromAram };

struct ARQRequest {
    std::uint32_t owner = 0;  // for the caller's own use
    ARQDirection direction = ARQDirection::kToAram;
    std::span<std::uint8_t> memory{};
    std::uint32_t aramAddress = 0;
};

using ARQCallback = void (*)(const ARQRequest& request);

// Copies at once; the callback, which may be null, follows as an interrupt. A transfer that would pass the end of
// auxiliary memory is reported and copies nothing, but it too completes, so that no wait for it is endless.
void ARQPostRequest(const ARQRequest& request, ARQCallback callback);
