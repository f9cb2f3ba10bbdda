// From the commands of a display list to plain triangles.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/GXGeometry.h"

namespace platform {

struct AttributeInput {
    bool IsIndexed() const { return type == GXAttrType::kIndex8 || type == GXAttrType::kIndex16; }

    GXAttrType type = GXAttrType::kNone;
    std::span<const std::byte> array{};
    std::size_t stride = 0;
    GXArrayUse use = GXArrayUse::kChanging;
};

// All the state that gives a display list its meaning.
struct VertexInput {
    AttributeInput& operator[](GXAttr attribute) { return attributes[static_cast<std::size_t>(attribute)]; }
    const AttributeInput& operator[](GXAttr attribute) const { return attributes[static_cast<std::size_t>(attribute)]; }

    // Whether a list gives the same triangles every time.
    bool IsConstant() const;

    // Whether a list gives the same triangles with both. Arrays that no vertex reads do not count.
    bool IsEquivalent(const VertexInput& other) const;

    std::array<AttributeInput, static_cast<std::size_t>(GXAttr::kTexCoord0) + 1> attributes{};
    std::array<GXColorType, kGXVertexFormatCount> colorTypes{};
};

struct Vertex {
    std::array<float, 3> position{};
    std::array<float, 3> normal{};
    std::array<float, 2> texCoord{};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    std::int32_t matrixRow = 0;  // the first of three in the palette
};

struct Mesh {
    std::vector<Vertex> vertices{};
    std::vector<std::uint32_t> corners{};  // three for each triangle
};

// Replaces the mesh's contents. Reads nothing outside the commands and the arrays, whatever they hold.
void DecodeDisplayList(std::span<const std::byte> commands, const VertexInput& input, Mesh& mesh);

// Makes equal vertices one, so that each is transformed and lit once.
Mesh Welded(const Mesh& mesh);

}  // namespace platform
