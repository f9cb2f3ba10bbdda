/*
 * Builds simple collision shapes and turns collision volumes into files. The shape helpers return
 * plain polygons, which a caller can still give flags, a surface or a path. WriteCollisionFiles
 * then names a file for each volume and passes the volume to the writer for its kind. A ".cdx"
 * file opens with a word that tells which kind of shape follows, and a polygon's ".bam" and ".aip"
 * files share its number. These three formats are little-endian.
 */
#include "tools/collision/CollisionWriter.h"

#include <algorithm>
#include <stdexcept>

#include "tools/tables/SlbWriter.h"

namespace tools {
namespace {

std::uint32_t Count(const auto& items) { return static_cast<std::uint32_t>(items.size()); }

ByteWriter BeginCdx(GeCollisionFlag kind) {
    ByteWriter file(std::endian::little);
    file.U32(static_cast<std::uint32_t>(kind));
    return file;
}

// The side of each edge on which characters belong is the outside if the signed area is positive, else the inside.
std::vector<ScPoint2d> WoundVertices(const CollisionPolygon& polygon) {
    // A copy, so that the caller's polygon keeps its own order.
    std::vector<ScPoint2d> vertices = polygon.vertices;
    float doubleArea = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const ScPoint2d &start = vertices[i], &end = vertices[(i + 1) % vertices.size()];
        // Adds up twice the signed area; only its sign matters, so it is never halved. The
        // remainder above joins the last vertex to the first.
        doubleArea += start.x * end.y - end.x * start.y;
    }
    // Blocks end up with a positive area and enclosures with a negative one. The corners (0,0),
    // (1,0), (1,1), (0,1) add up to 2, so a block keeps them and an enclosure reverses them.
    if ((doubleArea > 0) == polygon.flags.Has(GePolygonFlag::kEnclosure)) std::ranges::reverse(vertices);
    return vertices;
}

void WriteGrid(ByteWriter& file, const SurfaceLayer& layer) {
    file.F32(layer.origin.x).F32(layer.origin.y).F32(layer.cellSize.x).F32(layer.cellSize.y);
    file.U32(Count(layer.cells.front())).U32(Count(layer.cells));
    for (const Bytes& row : layer.cells) {
        // The file states one row length, that of the first row, so a row of another length would
        // shift all the cells after it.
        if (row.size() != layer.cells.front().size()) throw std::invalid_argument("a surface's rows differ in length");
        file.Append(row);
    }
    // Cells are single bytes: a grid of 5 by 3 is filled up from 15 bytes to 16, which keeps the
    // next grid on a word boundary.
    file.Align(sizeof(std::uint32_t));
}

}  // namespace

CollisionPolygon Block(const ScPoint3d& low, const ScPoint3d& high) {
    // Height runs along y, so the outline lies in x and z, and the second coordinate of each
    // vertex is a z.
    return {.top = high.y,
            .bottom = low.y,
            .vertices = {{low.x, low.z}, {high.x, low.z}, {high.x, high.z}, {low.x, high.z}}};
}

CollisionPolygon Enclosure(const ScPoint3d& low, const ScPoint3d& high) {
    CollisionPolygon room = Block(low, high);
    room.flags = GePolygonFlag::kEnclosure;
    return room;
}

CollisionPolygon Floor(float halfWidth, float height) {
    // The thickness goes downwards: a floor at height 0 reaches from -200 to 0.
    constexpr float kThickness = 200;
    return Block({-halfWidth, height - kThickness, -halfWidth}, {halfWidth, height, halfWidth});
}

CollisionPolygon Wall(const ScPoint2d& from, const ScPoint2d& to, float height, float thickness) {
    const float dx = to.x - from.x, dz = to.y - from.y;
    // The two ends must differ, since the distance between them is the divisor. From (0,0) to
    // (100,0) with a thickness of 50, the scale is 0.25 and the side (0,-25), so the wall covers z
    // from -25 to 25.
    const float scale = thickness / 2 / std::hypot(dx, dz);
    const ScPoint2d side{dz * scale, -dx * scale};
    return {.top = height,
            .vertices = {{from.x + side.x, from.y + side.y},
                         {to.x + side.x, to.y + side.y},
                         {to.x - side.x, to.y - side.y},
                         {from.x - side.x, from.y - side.y}}};
}

NamedFiles WriteCollisionFiles(const std::string& name, const CollisionVolumes& volumes) {
    NamedFiles files;
    int number = 0;
    // Each call uses up a number, so the order of the calls below fixes the names: a cylinder, two
    // polygons and spheres become 0, 1, 2 and 3. The body's table takes no number.
    const auto nextName = [&] { return name + std::to_string(number++); };

    if (volumes.body) files.push_back({name + "_cylinder.slb", WriteCylinderTable(*volumes.body)});
    if (volumes.cylinder) files.push_back({nextName() + ".cdx", WriteCdx(*volumes.cylinder)});
    for (const CollisionPolygon& polygon : volumes.polygons) {
        // Taken once for each polygon, or its surface and path would get numbers of their own.
        const std::string numbered = nextName();
        files.push_back({numbered + ".cdx", WriteCdx(polygon)});
        if (!polygon.surface.empty()) files.push_back({numbered + ".bam", WriteBam(polygon.surface)});
        if (polygon.path) files.push_back({numbered + ".aip", WriteAip(*polygon.path)});
    }
    if (volumes.spheres) files.push_back({nextName() + ".cdx", WriteCdx(*volumes.spheres)});
    return files;
}

Bytes WriteCylinderTable(const CylinderTable& body) {
    SlbWriter table;
    table.Zeros(kCylinderTableUnusedSize);
    return table.F32(body.radius).F32(body.height).F32(body.base).F32(body.lowZone).F32(body.highZone).Finish();
}

Bytes WriteCdx(const CollisionCylinder& cylinder) {
    ByteWriter file = BeginCdx(GeCollisionFlag::kCylinder);
    return file.F32(cylinder.radius).F32(cylinder.height).F32(cylinder.offset.x).F32(cylinder.offset.y).Take();
}

Bytes WriteCdx(const std::vector<CollisionSphere>& spheres) {
    ByteWriter file = BeginCdx(GeCollisionFlag::kAttackSpheres);
    file.U32(Count(spheres));
    // The names are bound by position, so they depend on the order of the fields in
    // CollisionSphere.
    for (const auto& [radius, bone, offset] : spheres) {
        file.F32(radius).U32(bone).F32(offset.x).F32(offset.y).F32(offset.z);
    }
    return file.Take();
}

Bytes WriteCdx(const CollisionPolygon& polygon) {
    ByteWriter file = BeginCdx(GeCollisionFlag::kPolygons);
    file.U32(polygon.flags.Bits()).F32(polygon.top).F32(polygon.bottom).U32(Count(polygon.vertices));
    for (const ScPoint2d& vertex : WoundVertices(polygon)) file.F32(vertex.x).F32(vertex.y);
    return file.Take();
}

Bytes WriteBam(const std::vector<SurfaceLayer>& layers) {
    ByteWriter file(std::endian::little);
    std::vector<std::uint32_t> offsetFields;
    file.U32(Count(layers));
    for (const SurfaceLayer& layer : layers) {
        // The layer and its constant share one word, so the constant must keep clear of the
        // layer's bits. The next word is 1 if a grid follows and 0 if not.
        file.U32(static_cast<std::uint32_t>(layer.layer) | layer.constant).U32(!layer.cells.empty());
        offsetFields.push_back(file.Size());
        // Holds the place of the grid's offset, which is known only after all the layer records
        // are written; it stays 0 for a layer without cells.
        file.U32(0);
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].cells.empty()) continue;
        // Offsets count from the start of the file. With two layers the first grid starts at 4 + 2
        // * 12 = 28.
        file.PatchU32(offsetFields[i], file.Size());
        WriteGrid(file, layers[i]);
    }
    return file.Take();
}

Bytes WriteAip(const PathNode& node) {
    if (node.portals.empty()) throw std::invalid_argument("a path node has no portal");

    ByteWriter file(std::endian::little);
    const auto beginRecord = [&](const Portal& portal, std::uint32_t number) {
        // Each end fills four words, the last of them zero.
        for (const ScPoint3d& end : {portal.start, portal.end}) file.F32(end.x).F32(end.y).F32(end.z).U32(0);
        file.U32(number);
    };
    for (const Portal& portal : node.portals) {
        beginRecord(portal, node.number);
        file.U32(portal.neighbour).Zeros(8);
    }
    // The file has no count of portals. It closes with a shorter record whose number is the
    // complement of the node's, and so can never equal it.
    beginRecord({}, ~node.number);
    return file.Take();
}

}  // namespace tools
