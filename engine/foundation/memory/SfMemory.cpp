/*
 * Serves each request from the pools, then from the heap, or from the host while there is no heap.
 * A freed block finds its way back by its address alone. When an attempt fails, the registered
 * callbacks are asked to release memory and the request is tried again. The interrupt guard covers
 * single attempts and not the callbacks, which can therefore call SrFree as usual.
 */
#include "engine/foundation/memory/SfMemory.h"

#include <cstdlib>

#include "engine/foundation/core/SfInterruptGuard.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "engine/foundation/memory/SfHeap.h"
#include "engine/foundation/memory/SfMemoryPools.h"
#include "platform/OS.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kAlwaysUseHost = true;  // so that the sanitizer sees every object
#else
constexpr bool kAlwaysUseHost = false;
#endif

// The host would grant requests that the arena never could.
constexpr std::size_t kLargestHostBlock = 128 << 20;

constinit ScHeap sHeap;
constinit ScMemoryPools sPools;
constinit ScHeapVector<ScRecoveryFunc> sRecoveryFuncs;

void* SrMemoryAllocate(std::size_t size) {
    // An empty pool also gives null, and the request then falls through to the heap.
    if (void* block = sPools.Allocate(size)) return block;
    if (sHeap.Exists()) return sHeap.Allocate(size);
    return size <= kLargestHostBlock ? std::malloc(size) : nullptr;
}

void SrMemoryFree(void* block) {
    // The pools must be asked first: their memory lies inside the heap, so Contains would claim
    // their blocks too. Blocks that the host gave out before SrInitMemory lie in neither range and
    // reach std::free.
    if (sPools.Free(block)) return;
    if (sHeap.Contains(block)) return sHeap.Free(block);
    std::free(block);
}

// Transfer callbacks free their buffers at interrupt level.
void* SrAllocateBlock(std::size_t size) {
    const ScInterruptGuard guard;
    return SrMemoryAllocate(size);
}

void SrFreeBlock(void* block) {
    const ScInterruptGuard guard;
    SrMemoryFree(block);
}

[[gnu::cold]] void* AllocateWithRecovery(std::size_t size) {
    // The urgent round runs only if the request still fails after the gentle one.
    for (auto priority : {SeMemoryRecoveryPriority::kGentle, SeMemoryRecoveryPriority::kUrgent}) {
        SrRecoverMemory(priority);
        if (void* block = SrAllocateBlock(size)) return block;
    }
    return nullptr;
}

}  // namespace

void SrInitMemory(void* start, std::size_t length) {
    // With no heap set up, the pools stay empty and every request goes to the host.
    if (kAlwaysUseHost) return;
    sHeap.Initialize({static_cast<std::byte*>(start), length});
    // Must follow the heap's own setup, as the pools allocate their memory from it.
    sPools.Initialize(sHeap);
}

void* SrMalloc(std::size_t size) {
    void* block = SrAllocateBlock(size);
    return block ? block : AllocateWithRecovery(size);
}

void* SrMallocOrPanic(std::size_t size) {
    void* block = SrMalloc(size);
    if (!block) OSPanic("Out of memory: no block of %zu bytes is left", size);
    return block;
}

void SrFree(void* block) {
    if (block) SrFreeBlock(block);
}

void SrRegisterRecoveryFunc(ScRecoveryFunc callback) { sRecoveryFuncs.push_back(callback); }

void SrRecoverMemory(SeMemoryRecoveryPriority priority) {
    // A callback must not register another one: growing the vector would invalidate this walk.
    for (ScRecoveryFunc callback : sRecoveryFuncs) callback(priority);
}

std::size_t SrHeapUsedBytes() { return sHeap.UsedBytes(); }

void SrShowMemoryInfo() {}

void SrCheckMemoryIntegrity() {}
