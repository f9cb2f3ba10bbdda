// The engine's dynamic memory.
#pragma once

#include <cstddef>

// How hard the holders of spare memory are being asked to give it back.
enum class SeMemoryRecoveryPriority { kGentle, kUrgent };

using ScRecoveryFunc = void (*)(SeMemoryRecoveryPriority);

// Hands the engine its heap. Until then, and always under the address sanitizer, blocks come from the host.
void SrInitMemory(void* start, std::size_t length);

// Null when memory is exhausted even after recovery. Blocks are aligned to 16 bytes at least.
void* SrMalloc(std::size_t size);

// For callers that cannot go on without the block: exhaustion is a panic.
void* SrMallocOrPanic(std::size_t size);

// Null is ignored.
void SrFree(void* block);

// Callbacks run in the order of registration, and are never removed.
void SrRegisterRecoveryFunc(ScRecoveryFunc callback);
void SrRecoverMemory(SeMemoryRecoveryPriority priority);

// The bytes of the engine heap that are handed out, the pools' stock among them. 0 while blocks come from the host.
std::size_t SrHeapUsedBytes();

// Places for a debugger's breakpoint; they print nothing and change nothing.
void SrShowMemoryInfo();
void SrCheckMemoryIntegrity();

// Base of every class whose objects are made with `new`: it puts them on the engine heap.
class SxHeapObject {
public:
    static void* operator new(std::size_t size) { return SrMallocOrPanic(size); }
    static void* operator new[](std::size_t size) { return SrMallocOrPanic(size); }
    static void operator delete(void* block) { SrFree(block); }
    static void operator delete[](void* block) { SrFree(block); }
};
