/*
 * Hands out fixed slots from a free list threaded through the unused slots themselves, and adds a
 * chunk when the list is empty.
 */
#include "engine/foundation/containers/SfNodePool.h"

#include <sanitizer/asan_interface.h>

#include <new>
#include <utility>

#include "engine/foundation/memory/SfMemory.h"

constinit ScNodePool gMapNodePool(4096, 1024);
constinit ScNodePool gListNodePool(1024, 512);

void ScNodePool::Grow() {
    // A chunk's first slot chains the chunks together.
    const std::size_t nodes = mChunks ? mLaterChunkNodes : mFirstChunkNodes;
    auto* chunk = static_cast<std::byte*>(SrMallocOrPanic((1 + nodes) * kNodeSize));
    mChunks = new (chunk) Link{mChunks};
    // Runs backwards so that slot 1 ends up at the head and slots are taken in rising address
    // order.
    for (std::size_t slot = nodes; slot > 0; --slot) Give(chunk + slot * kNodeSize);
}

void* ScNodePool::TakeSlot() {
    if (!mFree) Grow();
    // The link lies inside the poisoned slot, so this must precede reading it.
    ASAN_UNPOISON_MEMORY_REGION(mFree, kNodeSize);
    return std::exchange(mFree, mFree->next);
}

void ScNodePool::Give(void* node) {
    mFree = new (node) Link{mFree};
    ASAN_POISON_MEMORY_REGION(node, kNodeSize);
}

void SrInitIdentifierMapsBase(bool stop) {
    if (!stop) gMapNodePool.Grow();
}

// The list pool grows on first use.
void SrInitList(bool) {}
