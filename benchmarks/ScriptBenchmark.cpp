#include <benchmark/benchmark.h>

#include "engine/script/SfOSIClass.h"
#include "tests/support/TestMachine.h"

namespace {

constexpr const char* kPrograms = R"(
    function Fibonacci(n) {
        if (n < 2) return n;
        return Fibonacci(n - 1) + Fibonacci(n - 2);
    }
    entry Recursion() { return Fibonacci(24); }

    entry Arithmetic() {
        var sum = 0;
        for (var i = 0; i < 100000; i++) sum = sum + i * 3 % 7;
        return sum;
    }

    class Counter {
        var total;
        function Init() { total = 0; }
        function Add(amount) { total = total + amount; }
    }
    entry Methods() {
        var counter = new Counter();
        for (var i = 0; i < 100000; i++) counter.Add(2);
        return counter.total;
    }

    entry Arrays() {
        var values = [], sum = 0;
        for (var i = 0; i < 1000; i++) append(values, i);
        for (var round = 0; round < 100; round++) {
            for (var i = 0; i < 1000; i++) values[i] = values[i] + 1;
        }
        for (var i = 0; i < 1000; i++) sum = sum + values[i];
        return sum;
    }

    entry NativeCalls() {
        var sum = 0;
        for (var i = 0; i < 100000; i++) sum = Benchmark::Sum(sum, 2);
        return sum;
    }

    entry Empty() { return 0; }
)";

std::int32_t Sum(std::int32_t a, std::int32_t b) { return a + b; }

void Script(benchmark::State& state, const char* entry, std::int32_t expected) {
    ScOSIClass<>("Benchmark").Function<&Sum>("Sum");
    const auto machine = MachineFromScript(kPrograms);
    for (auto _ : state) {
        if (machine->CallWithReturn(entry)->AsInteger() != expected) state.SkipWithError("wrong result");
    }
}

BENCHMARK_CAPTURE(Script, Recursion, "Recursion", 46368);
BENCHMARK_CAPTURE(Script, Arithmetic, "Arithmetic", 14285 * 21 + 16);
BENCHMARK_CAPTURE(Script, Methods, "Methods", 200000);
BENCHMARK_CAPTURE(Script, Arrays, "Arrays", 999 * 500 + 100000);
BENCHMARK_CAPTURE(Script, NativeCalls, "NativeCalls", 200000);
BENCHMARK_CAPTURE(Script, CallFromNativeCode, "Empty", 0);

}  // namespace
