/*
 * Runs one pattern of small allocations through the engine's allocator and through the host's, so
 * that the two figures can be compared directly.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdlib>

#include "engine/foundation/memory/SfMemory.h"

namespace {

// Allocates a batch of small blocks of mixed sizes and frees it.
template <void* (*Allocate)(std::size_t), void (*Free)(void*)>
void AllocateAndFree(benchmark::State& state) {
    constexpr std::array<std::size_t, 8> kSizes{16, 24, 32, 48, 32, 64, 96, 192};
    std::array<void*, 32> blocks{};
    for (auto _ : state) {
        // The 8 sizes come round four times: 504 bytes by 4 makes 2016 bytes in 32 blocks.
        for (std::size_t i = 0; i < blocks.size(); ++i) blocks[i] = Allocate(kSizes[i % kSizes.size()]);
        benchmark::DoNotOptimize(blocks);
        for (void* block : blocks) Free(block);
    }
    // One item is an allocation together with its free.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(blocks.size()));
}

BENCHMARK(AllocateAndFree<SrMalloc, SrFree>)->Name("Memory/Pools");
BENCHMARK(AllocateAndFree<std::malloc, std::free>)->Name("Memory/HostMalloc");

}  // namespace
