#pragma once

#include <cstddef>

#include "engine/foundation/memory/SfAllocator.h"
#include "engine/script/SfOSIVariant.h"

// A script's array. It owns a reference for each of its elements.
class ScOSIArray final : public SxReferenceCountable, public ScHeapVector<ScOSIVariant> {
public:
    explicit ScOSIArray(std::size_t count = 0) : ScHeapVector<ScOSIVariant>(count) {}
    ScOSIArray(const ScOSIArray&) = delete;
    ScOSIArray& operator=(const ScOSIArray&) = delete;

    ~ScOSIArray() override {
        for (auto element = rbegin(); element != rend(); ++element) element->Dispose();
    }
};

template <>
inline constexpr SeOSIType theOSIType<ScOSIArray> = OSI_TYPE_ARRAY;
