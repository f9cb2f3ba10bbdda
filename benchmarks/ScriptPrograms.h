// The programs that time the script machine, and what each gives.
#pragma once

#include <array>
#include <cstdint>

namespace benchmarks {

// Pairs an entry of the script with the integer it has to return. The benchmarks compare results
// with it, so a program whose loop counts change needs a new result here.
struct StScriptProgram {
    // Also the name of a global function in the Lua text that the script comparison runs, so both
    // have to be renamed together.
    const char* entry;
    std::int32_t result;
};

// Benchmark::Max is a native function that gives the greater of two integers.
inline constexpr const char* kScriptPrograms = R"(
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
        for (var i = 0; i < 100000; i++) sum = Benchmark::Max(sum, i);
        return sum;
    }

    entry Empty() { return 0; }
)";

// Empty is left out, as it serves to time a bare call. Arrays sums 0 to 999, which is 499500, and
// adds 100 rounds of 1 on 1000 elements. The size is fixed at 5, so a missing row would leave a
// null entry at the end.
inline constexpr std::array<StScriptProgram, 5> kScriptProgramList{{
    {"Recursion", 46368},
    {"Arithmetic", 14285 * 21 + 16},  // 14285 whole rounds of 0, 3, 6, 2, 5, 1, 4, then 0, 3, 6, 2, 5
    {"Methods", 200000},
    {"Arrays", 999 * 500 + 100000},
    {"NativeCalls", 99999},
}};

}  // namespace benchmarks
