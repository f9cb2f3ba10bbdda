/*
 * Times DecodeLZSS on 4 MiB of data that was packed beforehand, into a buffer allocated once, so
 * that neither packing nor that allocation is timed.
 */
#include <benchmark/benchmark.h>

#include "engine/foundation/files/SfUnpack.h"
#include "tests/support/PackableData.h"
#include "tools/archive/Packers.h"

namespace {

void UnpackLZSS(benchmark::State& state) {
    const tools::Bytes data = PackableData(4 << 20);
    const tools::Bytes packed = tools::PackLzss(data);
    tools::Bytes unpacked(data.size());
    for (auto _ : state) benchmark::DoNotOptimize(DecodeLZSS(packed, unpacked));
    // Checked after the loop, outside the timing.
    if (unpacked != data) state.SkipWithError("wrong output");
    // Counts unpacked bytes, not packed ones.
    state.SetBytesProcessed(state.iterations() * std::ssize(data));
}
BENCHMARK(UnpackLZSS);

}  // namespace
