#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void HostMalloc(benchmark::State& state) {
    for (auto _ : state) {
        void* block = std::malloc(32);
        benchmark::DoNotOptimize(block);
        std::free(block);
    }
}
BENCHMARK(HostMalloc);

}  // namespace
