#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/graphics/Geometry.h"
#include "tools/graphics/Image.h"

namespace tools {

struct Vertex {
    Vector3 position{};  // like the normal, in the space of the vertex's bone
    Vector3 normal{};
    Vector2 uv{};
    Color color = kWhite;
    std::uint8_t bone = 0;
};

struct Triangle {
    std::array<Vertex, 3> corners{};  // clockwise, seen from the front
    std::uint8_t material = 0;
};

// A plain list of triangles; the model writer finds the values that corners share.
struct Mesh {
    std::vector<Triangle> triangles{};

    void Append(const Mesh& other);

    // Two triangles, from corners that run clockwise as seen from the front.
    void AddQuad(const std::array<Vertex, 4>& corners, std::uint8_t material = 0);

    template <typename Change>
    void ForEachVertex(Change change) {
        for (Triangle& triangle : triangles) {
            for (Vertex& vertex : triangle.corners) change(vertex);
        }
    }
};

// Centred on the origin and facing +z, with the whole texture upright when +y is up.
Mesh Quad(float width, float height);

// Centred on the origin, with the whole texture on each face; upright on the four sides when +z is up.
Mesh Box(Vector3 size);

Mesh Transformed(Mesh mesh, const Transform& transform);
Mesh WithMaterial(Mesh mesh, std::uint8_t material);
Mesh WithBone(Mesh mesh, std::uint8_t bone);
Mesh WithColor(Mesh mesh, Color color);
Mesh Merged(const std::vector<Mesh>& meshes);

}  // namespace tools
