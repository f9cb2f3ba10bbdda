#pragma once

#include <cstddef>
#include <list>

#include "engine/foundation/containers/SfNodePool.h"

// Gives a list its nodes from the program-wide pool.
template <class T>
struct ScListAllocator {
    using value_type = T;

    constexpr ScListAllocator() = default;
    template <class U>
    constexpr ScListAllocator(const ScListAllocator<U>&) {}

    // A list asks for one node at a time.
    T* allocate(std::size_t) { return static_cast<T*>(gListNodePool.Take<T>()); }
    void deallocate(T* node, std::size_t) { gListNodePool.Give(node); }

    friend constexpr bool operator==(const ScListAllocator&, const ScListAllocator&) { return true; }
};

// A doubly linked list of pointers or small values.
template <class T>
using ScList = std::list<T, ScListAllocator<T>>;
