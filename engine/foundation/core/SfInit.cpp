/*
 * Collects start-up functions, runs each once with false, and on stopping calls them with true in
 * reverse order.
 */
#include "engine/foundation/core/SfInit.h"

#include <algorithm>
#include <utility>

#include "engine/foundation/memory/SfAllocator.h"

namespace {

constinit ScHeapVector<ScStartUpFunction> gStaticInitList;  // registered
constinit ScHeapVector<ScStartUpFunction> gAllocInitList;   // started

}  // namespace

ScInitFunc::ScInitFunc(ScStartUpFunction function) { gStaticInitList.push_back(function); }

void SrInitializeAll() {
    // Emptying the list first lets a function register others while it runs; those wait for the
    // next call.
    for (ScStartUpFunction function : std::exchange(gStaticInitList, {})) {
        if (std::ranges::count(gAllocInitList, function) != 0) continue;
        function(false);
        gAllocInitList.push_back(function);
    }
}

std::span<const ScStartUpFunction> SrStartedFunctions() { return gAllocInitList; }

void SrDestroyAll() {
    std::for_each(gAllocInitList.rbegin(), gAllocInitList.rend(), [](ScStartUpFunction function) { function(true); });
}
