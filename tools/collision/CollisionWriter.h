// A character's collision files: its cylinder table, its numbered ".cdx" files and their ".bam" and ".aip" files.
#pragma once

#include <optional>

#include "engine/foundation/core/SfIdentifier.h"
#include "engine/foundation/math/SfVector.h"
#include "game/combat/collision/GfCollisionFlags.h"
#include "tools/NamedFile.h"

namespace tools {

// A body. Heights are measured from the character's origin.
struct CylinderTable {
    float radius = 30;
    float height = 180;
    float base = 0;
    float lowZone = height / 3;  // the heights that part low, middle and high hits
    float highZone = 2 * height / 3;
};

// A body that need not stand on the character's origin.
struct CollisionCylinder {
    float radius = 30;
    float height = 180;
    ScPoint2d offset{};  // x and z
};

struct CollisionSphere {
    float radius = 15;
    ScIdentifier bone{0u};  // the hash of its name; 0 for none
    ScPoint3d offset{};
};

// The same value everywhere, unless it has cells.
struct SurfaceLayer {
    GeSurfaceLayer layer = GeSurfaceLayer::kSurface;
    std::uint32_t constant = 0;
    ScPoint2d origin{};  // x and z
    ScPoint2d cellSize{100, 100};
    std::vector<Bytes> cells{};  // a row along x for each step in z
};

// An edge, in the world, over which the computer's fighters can walk into another node.
struct Portal {
    ScPoint3d start{};
    ScPoint3d end{};
    std::uint32_t neighbour = 0;
};

// Its number is below 200, and no other polygon of the scene has it. It needs at least one portal.
struct PathNode {
    std::uint32_t number = 0;
    std::vector<Portal> portals{};
};

struct CollisionPolygon {
    ScFlags<GePolygonFlag> flags = GePolygonFlag::kBlock;
    float top = 100;
    float bottom = 0;
    std::vector<ScPoint2d> vertices{};  // x and z, either way round: the writer winds them as the kind needs
    std::vector<SurfaceLayer> surface{};
    std::optional<PathNode> path{};
};

// A solid box between two opposite corners.
CollisionPolygon Block(const ScPoint3d& low, const ScPoint3d& high);
// A room between two opposite corners: floor, walls and ceiling in one.
CollisionPolygon Enclosure(const ScPoint3d& low, const ScPoint3d& high);
// A square slab about the origin, with its top at that height and nothing beyond its edges.
CollisionPolygon Floor(float halfWidth, float height = 0);
// Stands at height 0, along a line in x and z.
CollisionPolygon Wall(const ScPoint2d& from, const ScPoint2d& to, float height = 400, float thickness = 50);

// A character with polygons has no body, and one with more than one polygon is an arena.
struct CollisionVolumes {
    std::optional<CylinderTable> body{};
    std::optional<CollisionCylinder> cylinder{};            // replaces the body
    std::optional<std::vector<CollisionSphere>> spheres{};  // even an empty block gives a human its body spheres
    std::vector<CollisionPolygon> polygons{};
};

// "<name>_cylinder.slb", "<name>0.cdx", "<name>0.bam" and so on, numbered as the game looks for them.
NamedFiles WriteCollisionFiles(const std::string& name, const CollisionVolumes& volumes);

Bytes WriteCylinderTable(const CylinderTable& body);
Bytes WriteCdx(const CollisionCylinder& cylinder);
Bytes WriteCdx(const std::vector<CollisionSphere>& spheres);
Bytes WriteCdx(const CollisionPolygon& polygon);
Bytes WriteBam(const std::vector<SurfaceLayer>& layers);
Bytes WriteAip(const PathNode& node);

}  // namespace tools
