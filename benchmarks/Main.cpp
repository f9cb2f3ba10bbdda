#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "engine/foundation/memory/SfMemory.h"
#include "platform/OS.h"

namespace {

// Without its heap the engine takes every block from the host, and the figures would be the host's.
void GiveArenaToHeap() {
    OSInit();
    auto* low = static_cast<std::byte*>(OSGetArenaLo());
    auto* high = static_cast<std::byte*>(OSGetArenaHi());
    SrInitMemory(low, static_cast<std::size_t>(high - low));
    OSSetArenaLo(high);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) std::_Exit(EXIT_FAILURE);

    GiveArenaToHeap();
    benchmark::RunSpecifiedBenchmarks();

    // As in the game, static objects are never destroyed.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}
