#pragma once

#include <string_view>

#include "engine/foundation/core/SfReferenceCountable.h"
#include "engine/foundation/memory/SfAllocator.h"

// What follows the last slash or, if there is none, the last backslash.
constexpr std::string_view SrBaseName(std::string_view path) {
    std::size_t separator = path.rfind('/');
    if (separator == path.npos) separator = path.rfind('\\');
    return separator == path.npos ? path : path.substr(separator + 1);
}

// Shares loaded resources by name, and holds one reference to each.
template <class Resource>
class ScResourceCache {
public:
    // Calls `load()` for a key that is new. A null result is not remembered.
    template <class Load>
    ScAutoRefPtr<Resource> FindOrLoad(std::string_view key, Load load) {
        if (const auto found = mEntries.find(key); found != mEntries.end()) return found->second;
        ScAutoRefPtr<Resource> resource = load();
        if (resource) mEntries.emplace(key, resource);
        return resource;
    }

    // Drops what nobody else holds.
    void Flush() {
        std::erase_if(mEntries, [](const auto& entry) { return entry.second->GetReferenceCount() == 1; });
    }

private:
    ScHeapMap<ScHeapString, ScAutoRefPtr<Resource>> mEntries;
};
