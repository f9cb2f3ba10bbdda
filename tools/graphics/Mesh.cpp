/*
 * Builds triangle lists and changes them. Quad makes a flat face, and Box puts six of them
 * together. Transformed and the With functions work on their own copy of the mesh and return it,
 * so calls can be nested without touching the caller's mesh.
 */
#include "tools/graphics/Mesh.h"

namespace tools {

void Mesh::Append(const Mesh& other) {
    // The other mesh must not be this one, since inserting may move the triangles being read.
    triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
}

void Mesh::AddQuad(const std::array<Vertex, 4>& corners, std::uint8_t material) {
    // Both triangles share the diagonal from corner 0 to corner 2 and keep the winding, so they
    // face the same way.
    triangles.push_back({{corners[0], corners[1], corners[2]}, material});
    triangles.push_back({{corners[0], corners[2], corners[3]}, material});
}

Mesh Quad(float width, float height) {
    const auto corner = [&](float s, float t) {
        // t grows downwards and y upwards, hence the opposite signs: (0,0) is the top left corner.
        return Vertex{.position = {(s - 0.5f) * width, (0.5f - t) * height, 0}, .normal = {0, 0, 1}, .uv = {s, t}};
    };
    Mesh quad;
    quad.AddQuad({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    return quad;
}

Mesh Box(Vector3 size) {
    constexpr Vector3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};
    Mesh box;
    for (Vector3 normal : {kX, -kX, kY, -kY, kZ, -kZ}) {
        // On the top and bottom, z is parallel to the normal and the cross product would be zero,
        // so y serves as up.
        const Vector3 up = normal.z == 0 ? kZ : kY;
        box.Append(Transformed(Quad(1, 1), {Cross(up, normal), up, normal, normal * 0.5f}));
    }
    // Scaling a finished unit cube leaves the normals at unit length. A size of (2,4,6) reaches 1,
    // 2 and 3 from the centre.
    box.ForEachVertex([&](Vertex& vertex) { vertex.position = Scaled(vertex.position, size); });
    return box;
}

Mesh Transformed(Mesh mesh, const Transform& transform) {
    mesh.ForEachVertex([&](Vertex& vertex) {
        vertex.position = transform.Point(vertex.position);
        // A normal is only turned; the translation must not affect it.
        vertex.normal = transform.Direction(vertex.normal);
    });
    return mesh;
}

Mesh WithMaterial(Mesh mesh, std::uint8_t material) {
    for (Triangle& triangle : mesh.triangles) triangle.material = material;
    return mesh;
}

Mesh WithBone(Mesh mesh, std::uint8_t bone) {
    mesh.ForEachVertex([&](Vertex& vertex) { vertex.bone = bone; });
    return mesh;
}

Mesh WithColor(Mesh mesh, Color color) {
    mesh.ForEachVertex([&](Vertex& vertex) { vertex.color = color; });
    return mesh;
}

Mesh Merged(const std::vector<Mesh>& meshes) {
    Mesh all;
    for (const Mesh& mesh : meshes) all.Append(mesh);
    return all;
}

}  // namespace tools
