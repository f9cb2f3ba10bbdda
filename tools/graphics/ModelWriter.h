#pragma once

#include <cstdint>

#include "tools/ByteWriter.h"
#include "tools/graphics/Mesh.h"

namespace tools {

// Which of a vertex's colour components are kept. The numbers are the drawable context's vertex formats.
enum class VertexColors : std::uint8_t { kNone = 1, kRGB = 2, kRGBA = 3 };

// A ".mdl" file. It is skinned if any vertex names a bone other than 0; the triangles are then shared out over groups
// of at most ten bones. Within a group, materials are drawn in ascending order. Throws past the format's limits.
Bytes WriteModel(const Mesh& mesh, VertexColors colors = VertexColors::kNone);

// In the model's own axes, z up. The engine swaps y and z as it loads them, so that `size.z` is the height.
struct Bounds {
    Vector3 minimum{}, maximum{}, centre{}, size{};
    float radius = 0;
};

Bounds BoundsOf(const Mesh& mesh);

// A ".bbb" file.
Bytes WriteBounds(const Bounds& bounds);

}  // namespace tools
