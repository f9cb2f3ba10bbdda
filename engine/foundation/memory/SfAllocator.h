// The standard containers, on the engine heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/foundation/memory/SfMemory.h"

// Has no state: all memory comes from the global engine heap.
template <class T>
struct ScAllocator {
    using value_type = T;

    constexpr ScAllocator() = default;
    // Containers convert the allocator to one for their own node type.
    template <class U>
    constexpr ScAllocator(const ScAllocator<U>&) {}

    // Exhaustion panics here, so a container never receives null.
    T* allocate(std::size_t count) { return static_cast<T*>(SrMallocOrPanic(count * sizeof(T))); }
    void deallocate(T* block, std::size_t) { SrFree(block); }

    // Any instance may free another's blocks, which lets containers hand over their storage when
    // moved.
    friend constexpr bool operator==(const ScAllocator&, const ScAllocator&) { return true; }
};

template <class T>
using ScHeapVector = std::vector<T, ScAllocator<T>>;

template <class T>
using ScHeapDeque = std::deque<T, ScAllocator<T>>;

template <class Key, class T, class Less = std::less<>>
using ScHeapMap = std::map<Key, T, Less, ScAllocator<std::pair<const Key, T>>>;

using ScHeapString = std::basic_string<char, std::char_traits<char>, ScAllocator<char>>;
