// Times each script program against the same program in Lua 5.4, the usual choice for game scripts, and prints how many
// times Lua's time ours takes. The two take turns, so that a busy machine slows both alike; each time is the median.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <lua.hpp>

#include "benchmarks/ScriptPrograms.h"
#include "engine/script/SfOSIClass.h"
#include "game/shell/GfStartup.h"
#include "platform/OS.h"
#include "tests/support/TestMachine.h"

namespace {

using Clock = std::chrono::steady_clock;

// The same programs, line for line. Lua counts an array's elements from 1. Its native function is one of its own,
// held in a local as a game script would hold it.
constexpr const char* kLuaPrograms = R"(
    local function Fibonacci(n)
        if n < 2 then return n end
        return Fibonacci(n - 1) + Fibonacci(n - 2)
    end
    function Recursion() return Fibonacci(24) end

    function Arithmetic()
        local sum = 0
        for i = 0, 100000 - 1 do sum = sum + i * 3 % 7 end
        return sum
    end

    local Counter = {}
    Counter.__index = Counter
    function Counter.new() local counter = setmetatable({}, Counter); counter:Init(); return counter end
    function Counter:Init() self.total = 0 end
    function Counter:Add(amount) self.total = self.total + amount end
    function Methods()
        local counter = Counter.new()
        for i = 0, 100000 - 1 do counter:Add(2) end
        return counter.total
    end

    function Arrays()
        local values, sum = {}, 0
        for i = 0, 1000 - 1 do values[#values + 1] = i end
        for round = 0, 100 - 1 do
            for i = 1, 1000 do values[i] = values[i] + 1 end
        end
        for i = 1, 1000 do sum = sum + values[i] end
        return sum
    end

    local max = math.max
    function NativeCalls()
        local sum = 0
        for i = 0, 100000 - 1 do sum = max(sum, i) end
        return sum
    end
)";

constexpr int kSamples = 9;
constexpr double kSampleSeconds = 0.05;

std::int32_t Max(std::int32_t a, std::int32_t b) { return std::max(a, b); }

[[noreturn]] void Fail(const char* what, const char* entry) {
    std::fprintf(stderr, "%s: %s\n", entry, what);
    std::exit(EXIT_FAILURE);
}

// Seconds per call, over `calls` calls.
double Time(const std::function<std::int64_t()>& call, int calls, const benchmarks::StScriptProgram& program) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < calls; ++i) {
        if (call() != program.result) Fail("wrong result", program.entry);
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / calls;
}

double Median(std::array<double, kSamples> times) {
    std::nth_element(times.begin(), times.begin() + kSamples / 2, times.end());
    return times[kSamples / 2];
}

}  // namespace

int main() {
    // Without its heap the engine takes every block from the host, and the figures would be the host's.
    OSInit();
    SrInitMemory();

    ScOSIClass<>("Benchmark").Function<&Max>("Max");
    const auto machine = MachineFromScript(benchmarks::kScriptPrograms);

    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    if (luaL_dostring(lua, kLuaPrograms) != LUA_OK) Fail(lua_tostring(lua, -1), "Lua");

    std::printf("%-12s %12s %12s %8s\n", "program", "ours (ms)", "Lua (ms)", "ratio");
    double logSum = 0;
    for (const benchmarks::StScriptProgram& program : benchmarks::kScriptProgramList) {
        const auto ours = [&] { return std::int64_t{machine->CallWithReturn(program.entry)->AsInteger()}; };
        const auto theirs = [&] {
            lua_getglobal(lua, program.entry);
            if (lua_pcall(lua, 0, 1, 0) != LUA_OK) Fail(lua_tostring(lua, -1), program.entry);
            const lua_Integer result = lua_tointeger(lua, -1);
            lua_pop(lua, 1);
            return std::int64_t{result};
        };

        const int calls = std::max(1, static_cast<int>(kSampleSeconds / Time(ours, 1, program)));
        std::array<double, kSamples> oursTimes{}, luaTimes{};
        for (int sample = 0; sample < kSamples; ++sample) {
            oursTimes[sample] = Time(ours, calls, program);
            luaTimes[sample] = Time(theirs, calls, program);
        }
        const double ratio = Median(oursTimes) / Median(luaTimes);
        logSum += std::log(ratio);
        std::printf("%-12s %12.3f %12.3f %8.2f\n", program.entry, Median(oursTimes) * 1e3, Median(luaTimes) * 1e3,
                    ratio);
    }
    std::printf("%-12s %12s %12s %8.2f\n", "geometric mean", "", "",
                std::exp(logSum / static_cast<double>(benchmarks::kScriptProgramList.size())));

    lua_close(lua);
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}
