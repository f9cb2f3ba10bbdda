#pragma once

#include <cstdint>
#include <vector>

#include "sample/art/Space.h"
#include "tools/graphics/Mesh.h"

// Rounded shapes. Quads, boxes, transforms and merging come with `tools::Mesh`.
namespace sample {

using tools::Mesh;

// A level, elliptical cross-section.
struct Ring {
    Vector3 centre{};
    float radiusX = 0;
    float radiusY = radiusX;
    std::uint8_t bone = 0;
};

// A smooth skin over rings listed from the top down; a ring of radius 0 closes an end. The texture wraps round once
// with its middle at the front, and runs evenly from the first ring's height to the last's.
Mesh Loft(const std::vector<Ring>& rings, int sides);

Mesh Sphere(Vector3 centre, Vector3 radii, int sides);

// A tapered rod with rounded ends, which reach a little past the two points. An end of radius 0 is a spike.
Mesh Limb(Vector3 from, float fromRadius, Vector3 to, float toRadius, int sides);

// Scaled along each axis. A negative factor mirrors the mesh, which still faces outwards.
Mesh Stretched(Mesh mesh, Vector3 factors);

}  // namespace sample
