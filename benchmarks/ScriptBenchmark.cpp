/*
 * Times calls into the script machine, with one benchmark for each program of kScriptProgramList
 * and one for a nearly empty call. Each builds a machine, then calls the entry by name and checks
 * the integer it gives.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "benchmarks/ScriptPrograms.h"
#include "engine/script/SfOSIClass.h"
#include "tests/support/TestMachine.h"

namespace {

std::int32_t Max(std::int32_t a, std::int32_t b) { return std::max(a, b); }

void Script(benchmark::State& state, const char* entry, std::int32_t expected) {
    // Registered before the script is built, since its programs name Benchmark::Max.
    ScOSIClass<>("Benchmark").Function<&Max>("Max");
    const auto machine = MachineFromScript(benchmarks::kScriptPrograms);
    for (auto _ : state) {
        if (machine->CallWithReturn(entry)->AsInteger() != expected) state.SkipWithError("wrong result");
    }
}

// The initializer runs before main, so the benchmarks are registered by the time main runs them.
[[maybe_unused]] const bool kRegistered = [] {
    for (const benchmarks::StScriptProgram& program : benchmarks::kScriptProgramList) {
        benchmark::RegisterBenchmark((std::string("Script/") + program.entry).c_str(), Script, program.entry,
                                     program.result);
    }
    benchmark::RegisterBenchmark("Script/CallFromNativeCode", Script, "Empty", 0);
    return true;
}();

}  // namespace
