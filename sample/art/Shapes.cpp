/*
 * Makes rounded meshes, all by way of Loft, which joins neighbouring rings with quads. Sphere and
 * Limb only work out rings for it, and Stretched reshapes a finished mesh. Ends close because a
 * ring of radius 0 puts its points in one place, and the triangles that this flattens are then
 * dropped.
 */
#include "sample/art/Shapes.h"

#include <algorithm>
#include <cmath>

namespace sample {
namespace {

// `turn` runs from 0 at the back, by way of the right, to 0.5 at the front.
Vector3 PointOn(const Ring& ring, float turn) {
    // The remainder brings turn 1 back to exactly the point of turn 0. Without it, rounding in the
    // sine would leave the seam slightly open.
    const float angle = 2 * kPi * std::fmod(turn, 1.0f);
    return ring.centre + Vector3{-std::sin(angle) * ring.radiusX, std::cos(angle) * ring.radiusY, 0};
}

tools::Vertex LoftVertex(const std::vector<Ring>& rings, std::size_t level, float turn) {
    const Ring& ring = rings[level];
    // At the first and last ring the missing neighbour is the ring itself, so the slope comes from
    // the one on the other side.
    const Ring& above = rings[level == 0 ? 0 : level - 1];
    const Ring& below = rings[std::min(level + 1, rings.size() - 1)];
    const Vector3 position = PointOn(ring, turn);
    const Vector3 down = Normalized(position - PointOn(above, turn)) + Normalized(PointOn(below, turn) - position);
    // A quarter turn ahead on an ellipse lies in the direction of the tangent here, even when the
    // two radii differ.
    const Vector3 around = PointOn(ring, turn + 0.25f) - ring.centre;
    // A closed end has no tangent to cross with, so its normal points straight up at the first
    // ring and straight down at any other.
    const Vector3 normal = ring.radiusX > 0 ? Normalized(Cross(down, around)) : level == 0 ? kUp : -kUp;
    const float top = rings.front().centre.z;
    // Divides by the height between the first and last rings, which therefore must not be level
    // with each other.
    const float depth = (top - ring.centre.z) / (top - rings.back().centre.z);
    return {.position = position, .normal = normal, .uv = {turn, depth}, .bone = ring.bone};
}

// Exact comparison is enough, because points that coincide at a closed end come from the same
// centre with nothing added.
bool HasNoArea(const tools::Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    return a.position == b.position || b.position == c.position || c.position == a.position;
}

}  // namespace

Mesh Loft(const std::vector<Ring>& rings, int sides) {
    Mesh mesh;
    for (std::size_t level = 0; level + 1 < rings.size(); ++level) {
        for (int side = 0; side < sides; ++side) {
            const float from = static_cast<float>(side) / sides;
            const float to = static_cast<float>(side + 1) / sides;
            mesh.AddQuad({LoftVertex(rings, level, from), LoftVertex(rings, level, to),
                          LoftVertex(rings, level + 1, to), LoftVertex(rings, level + 1, from)});
        }
    }
    std::erase_if(mesh.triangles, HasNoArea);
    return mesh;
}

Mesh Sphere(Vector3 centre, Vector3 radii, int sides) {
    // Half as many bands as sides, rounded up: 5 or 6 sides give 3 bands.
    const int bands = (sides + 1) / 2;
    std::vector<Ring> rings;
    for (int i = 0; i <= bands; ++i) {
        const float angle = kPi * i / bands;
        // The sine of a rounded pi is not quite 0. An exact 0 lets Loft close the bottom and drop
        // its flat triangles.
        const float girth = i == bands ? 0 : std::sin(angle);
        rings.push_back({centre + kUp * (radii.z * std::cos(angle)), radii.x * girth, radii.y * girth});
    }
    return Loft(rings, sides);
}

Mesh Limb(Vector3 from, float fromRadius, Vector3 to, float toRadius, int sides) {
    constexpr float kCapDepth = 0.7f;  // of the radius
    const float length = Length(to - from);
    // Built hanging down from the origin, because Loft takes its rings from the top, and then
    // turned so that its top end lies at `from`. A radius of 0 also makes its cap 0 deep, which
    // leaves a point.
    const Mesh hanging = Loft({{kUp * (fromRadius * kCapDepth)},
                               {{}, fromRadius},
                               {kUp * -length, toRadius},
                               {kUp * -(length + toRadius * kCapDepth)}},
                              sides);
    return Transformed(hanging, Translation(from) * AxesAlongZ(from - to));
}

Mesh Stretched(Mesh mesh, Vector3 factors) {
    mesh.ForEachVertex([&](tools::Vertex& vertex) {
        vertex.position = Scaled(vertex.position, factors);
        // Normals take the inverse factors to stay square to the surface: doubling x turns the
        // direction (1, 0, 1) into (0.5, 0, 1). No factor may be 0.
        vertex.normal = Normalized(Scaled(vertex.normal, {1 / factors.x, 1 / factors.y, 1 / factors.z}));
    });
    // One or three negative factors turn the triangles inside out, and reversing the corners
    // undoes that. Two amount to half a turn and need nothing.
    if (factors.x * factors.y * factors.z < 0) {
        for (tools::Triangle& triangle : mesh.triangles) std::ranges::reverse(triangle.corners);
    }
    return mesh;
}

}  // namespace sample
