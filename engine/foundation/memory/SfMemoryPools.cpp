#include "engine/foundation/memory/SfMemoryPools.h"

#include "engine/foundation/memory/SfHeap.h"
#include "platform/OS.h"

namespace {

// A pool's first block starts this far into its memory, which costs the pool one block.
constexpr std::size_t kFirstBlockOffset = 32;

}  // namespace

void ScMemoryPools::Initialize(ScHeap& heap) {
    for (std::size_t i = 0; i < kPoolCount; ++i) {
        const auto [blockSize, count] = kShapes[i];
        auto* memory = static_cast<std::byte*>(heap.Allocate(blockSize * count));
        if (!memory) OSPanic("The heap is too small for its pools");
        if (i == 0) mStart = reinterpret_cast<std::uintptr_t>(memory);

        // Chained from the last to the first, so that blocks are handed out in address order.
        FreeBlock* head = nullptr;
        for (std::size_t block = count - 1; block-- > 0;) {
            head = new (memory + kFirstBlockOffset + block * blockSize) FreeBlock{head};
        }
        mPools[i] = {.head = head, .end = reinterpret_cast<std::uintptr_t>(memory + blockSize * count)};
    }
}
