#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "game/shell/GfStartup.h"
#include "platform/OS.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) std::_Exit(EXIT_FAILURE);

    // Without its heap the engine takes every block from the host, and the figures would be the host's.
    OSInit();
    SrInitMemory();
    benchmark::RunSpecifiedBenchmarks();

    // As in the game, static objects are never destroyed.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}
