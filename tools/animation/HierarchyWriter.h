#pragma once

#include <cstdint>
#include <vector>

#include "tools/ByteWriter.h"
#include "tools/graphics/Geometry.h"

namespace tools {

struct HierarchyBone {
    static constexpr std::uint8_t kNoParent = 255;

    std::uint8_t parent = kNoParent;
    Transform rest{};
    Transform inverseBind{};
};

// A ".bhd" file. Bone 0 is the root; the engine ignores its two matrices.
Bytes WriteHierarchy(const std::vector<HierarchyBone>& bones);

}  // namespace tools
