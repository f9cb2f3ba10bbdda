/*
 * Builds the courtyard's four models from the measures in Layout.h. Panels and turned outlines are
 * joined into meshes, in which each triangle carries its `Finish` as its material number. The
 * public functions pass their mesh through `Lit`, which needs world positions to find shadows and
 * torches, and on to `PieceFiles`, which paints a texture for each finish in use, renumbers the
 * materials and moves the model to its own origin. Lighting must therefore come first.
 */
#include "sample/art/arena/Courtyard.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "sample/art/arena/Layout.h"
#include "sample/art/arena/Lighting.h"
#include "sample/art/arena/Textures.h"
#include "tools/graphics/ModelFiles.h"

// Everything here is built and lit in world space, and turned into model space as it is written.
namespace sample {
namespace {

using namespace courtyard;
using enum Finish;

constexpr Transform kModelToWorld{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}};

// How finely surfaces are divided to carry the light.
constexpr float kFloorCell = 64, kWallCell = 100, kTrimCell = 300;

Mesh Finished(Mesh mesh, Finish finish) { return WithMaterial(std::move(mesh), static_cast<std::uint8_t>(finish)); }

// The width that one copy of a texture covers.
float Repeat(Finish finish) { return finish == kFlagstones || finish == kEarth ? 400 : 180; }

// A rectangle from its top left corner, seen from the front. The texture lines up with that of its neighbours.
Mesh Panel(Vector3 corner, Vector3 across, Vector3 down, Finish finish, float cell) {
    // Rounding up keeps cells no larger than `cell`: the floor, 1600 by 1200 at 64, gets 25
    // columns and 18.75 rounded up to 19 rows.
    const float columns = std::ceil(Length(across) / cell);
    const float rows = std::ceil(Length(down) / cell);
    const auto at = [&](int column, int row) {
        const Vector3 position = corner + across * (column / columns) + down * (row / rows);
        // Measured from the world's origin and not from the corner, which is what makes neighbours
        // agree: the floor's left edge at x = -800 gets u = -800 / 400 = -2. `PieceFiles`
        // therefore has to let textures repeat.
        const Vector3 scaled = position * (1 / Repeat(finish));
        // The normal is the cross product of `down` and `across`: (0, -1, 0) and (1, 0, 0) give
        // (0, 0, 1), towards the camera.
        return tools::Vertex{.position = position,
                             .normal = Normalized(Cross(down, across)),
                             .uv = {Dot(scaled, Normalized(across)), Dot(scaled, Normalized(down))}};
    };
    Mesh mesh;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            mesh.AddQuad({at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)});
        }
    }
    return Finished(mesh, finish);
}

Mesh Lid(const Solid& solid, Finish finish, float cell) {
    const auto& [low, high] = solid;
    return Panel({low.x, high.y, low.z}, {solid.Size().x, 0, 0}, {0, 0, solid.Size().z}, finish, cell);
}

// It has an underside only if it is off the ground.
Mesh Slab(const Solid& solid, Finish finish, float cell = kTrimCell) {
    const auto& [low, high] = solid;
    const Vector3 wide{solid.Size().x, 0, 0}, down{0, -solid.Size().y, 0}, deep{0, 0, solid.Size().z};
    // Top, front, right, back and left. Each `across` runs to the right as seen from outside;
    // reversed, it would turn the face's normal inward.
    Mesh mesh = tools::Merged({Lid(solid, finish, cell), Panel(high - wide, wide, down, finish, cell),
                               Panel(high, -deep, down, finish, cell), Panel(high - deep, -wide, down, finish, cell),
                               Panel(low - down, deep, down, finish, cell)});
    if (low.y > 0) mesh.Append(Panel(low + deep, wide, -deep, finish, cell));
    return mesh;
}

// A course that rests at `level` and overhangs a solid on all sides.
Solid Course(const Solid& solid, float level, float thickness, float overhang) {
    // The solid lends only its x and z extent. `Course(kBlock, 74, 16, 5)` spans x from -645 to
    // -435 and y from 74 to 90; a negative overhang draws the sides in.
    return {{solid.minimum.x - overhang, level, solid.minimum.z - overhang},
            {solid.maximum.x + overhang, level + thickness, solid.maximum.z + overhang}};
}

// An outline of radius (x) and height (y), from the top down, turned about the upright through `base`.
Mesh Turned(Vector3 base, const std::vector<Vector2>& outline, Finish finish, int sides = 8) {
    std::vector<Ring> rings;
    for (const auto& [radius, height] : outline) rings.push_back({kUp * height, radius});
    return Finished(Transformed(Loft(rings, sides), Translation(base) * kModelToWorld), finish);
}

// A tiled roof with its ridge along x, which fills a solid, on a painted beam.
Mesh Roof(const Solid& solid) {
    const Vector3 size = solid.Size();
    const Vector3 ridge{solid.minimum.x, solid.maximum.y, solid.Base().z};
    const Vector3 along{size.x, 0, 0};
    const Solid ridgeLine{ridge, ridge + along};
    return tools::Merged({Panel(ridge, along, {0, -size.y, size.z / 2}, kRoof, kTrimCell),
                          Panel(ridge + along, -along, {0, -size.y, -size.z / 2}, kRoof, kTrimCell),
                          Slab(Course(ridgeLine, ridge.y - 6, 14, 8), kStone),
                          Slab(Course(solid, solid.minimum.y - 16, 16, -4), kLacquer)});
}

Mesh Walls() {
    // `Roof` hangs its beam 16 below the solid it is given, so the roof starts 16 above the wall's
    // top and the beam rests at 360, on the wall.
    Mesh mesh = tools::Merged({Slab(kBackWall, kMasonry, kWallCell), Slab(kFrontKerb, kStone),
                               Roof(Course(kBackWall, kBackWall.maximum.y + 16, 50, 45))});
    for (const Solid& wall : {kLeftWall, kRightWall}) {
        mesh.Append(Slab(wall, kMasonry, kWallCell));
        mesh.Append(Slab(Course(wall, wall.maximum.y, 14, 8), kRoof));
    }
    return mesh;
}

Mesh Gatehouse() {
    constexpr float kWidth = 230, kHeight = 280;
    const float face = kBackWall.maximum.z;
    // Held 8 in front of the wall, since surfaces in one plane would flicker through each other.
    const Mesh doors = Transformed(tools::Quad(kWidth, kHeight), Translation({0, kHeight / 2, face + 8}));
    return tools::Merged({Finished(doors, kGate), Slab({{-135, kHeight, face}, {135, kHeight + 26, face + 20}}, kStone),
                          Slab({{-190, 380, face - 70}, {190, 480, face + 30}}, kLacquer),
                          Roof({{-260, 490, face - 130}, {260, 570, face + 90}})});
}

Mesh Pillar(const Post& pillar) {
    const auto& [base, radius, height] = pillar;
    const float wide = radius + 9;
    // Neighbouring finishes share a height and radius where they meet, which closes the seams. The
    // ring at `height / 2` leaves the outline as it is and only adds vertices, where light is
    // sampled.
    return tools::Merged({Turned(base, {{0, height + 6}, {wide, height}, {radius, height - 26}}, kBronze),
                          Turned(base, {{radius, height - 26}, {radius, height / 2}, {radius, 30}}, kLacquer),
                          Turned(base, {{radius, 30}, {wide, 0}}, kStone)});
}

Mesh TorchStand(const Post& torch) {
    const auto& [base, radius, height] = torch;
    return tools::Merged({Turned(base, {{0, height - 4}, {radius, height}, {5, height - 22}, {5, 30}}, kBronze),
                          Turned(base, {{5, 30}, {radius - 5, 24}, {radius, 0}}, kStone)});
}

Mesh Basin() {
    constexpr float kBedHeight = 4;
    // The floor runs on under the basin at height 0; the bed is laid 4 above it so that it covers
    // the floor.
    Mesh mesh = Lid(Course(kWater, 0, kBedHeight, 0), kPool, kWallCell);
    for (const Solid& side : kBasinRim) mesh.Append(Slab(side, kStone));
    return mesh;
}

// Round the floor and not under it, where it would only be drawn over.
Mesh Grounds() {
    constexpr float kEdge = kSkyRadius, kCell = 1400;
    const auto& [low, high] = kFloor;
    Mesh mesh;
    // The far and near strips take the full width, the side strips only the floor's depth, so no
    // two overlap at the corners.
    for (const Solid& field :
         {Solid{{-kEdge, 0, -kEdge}, {kEdge, 0, low.z}}, Solid{{-kEdge, 0, high.z}, {kEdge, 0, kEdge}},
          Solid{{-kEdge, 0, low.z}, {low.x, 0, high.z}}, Solid{{high.x, 0, low.z}, {kEdge, 0, high.z}}}) {
        mesh.Append(Lid(field, kEarth, kCell));
    }
    return WithColor(mesh, {240, 205, 200});
}

Mesh SkyDome() {
    constexpr float kRepeats = 3, kMargin = 0.01f;  // the margin keeps the hills from wrapping round to the zenith
    Mesh dome = Turned({}, {{0, 1900}, {kSkyRadius, 1400}, {kSkyRadius, -20}}, kSky, 18);
    // The dome is seen from within, so the order of the corners is turned round to make the inner
    // side the front.
    for (tools::Triangle& triangle : dome.triangles) std::ranges::reverse(triangle.corners);
    dome.ForEachVertex([&](tools::Vertex& vertex) {
        vertex.uv = {vertex.uv.x * kRepeats, std::clamp(vertex.uv.y, kMargin, 1 - kMargin)};
    });
    return dome;
}

// Only the finishes that the mesh uses are written, in their order.
tools::NamedFiles PieceFiles(const std::string& id, Mesh mesh, Vector3 position) {
    constexpr tools::TextureOptions kTiling{
        .format = tools::TexelFormat::kRGB565, .wrapS = tools::WrapMode::kRepeat, .wrapT = tools::WrapMode::kRepeat};
    const std::string folder = "Models/" + id + "/";
    tools::NamedFiles files;
    std::vector<tools::Material> materials;
    // The loop below starts a material whenever the finish changes, so equal finishes must lie
    // together.
    std::ranges::stable_sort(mesh.triangles, {}, &tools::Triangle::material);
    std::optional<Finish> finish;
    for (tools::Triangle& triangle : mesh.triangles) {
        // An empty optional equals no finish, so the first triangle starts material 0. For the
        // block, stone becomes 0 and masonry 1.
        if (finish != Finish{triangle.material}) {
            finish = Finish{triangle.material};
            const std::string texture = id + "_" + std::to_string(materials.size());
            materials.push_back(tools::Textured(texture));
            files.push_back({folder + texture + ".mtl", WriteTexture(PaintFinish(*finish), kTiling)});
        }
        triangle.material = static_cast<std::uint8_t>(materials.size() - 1);
    }
    // World to model: `position` is taken off, then the model is turned z-up. The pole's (560,
    // 440, 60) comes out as (0, 0, 440).
    const Mesh model = Transformed(mesh, Inverse(Translation(position) * kModelToWorld));
    Append(files, ModelFiles(folder + id + "0", model, materials, tools::VertexColors::kRGB));
    return files;
}

}  // namespace

tools::NamedFiles CourtyardFiles(const std::string& id) {
    Mesh mesh = tools::Merged({Lid(kFloor, kFlagstones, kFloorCell), Walls(), Gatehouse(), Basin()});
    for (const Post& pillar : kPillars) mesh.Append(Pillar(pillar));
    for (const Post& torch : kTorches) mesh.Append(TorchStand(torch));
    // The ground and sky join after the lighting, so no light is baked into them.
    return PieceFiles(id, tools::Merged({Lit(mesh), Grounds(), SkyDome()}), {});
}

tools::NamedFiles BlockFiles(const std::string& id) {
    constexpr float kCap = 16;
    // The cap is taken out of the block's height, 90 - 16 = 74, so that the model's top stays
    // where `kBlock` has it.
    const float shoulder = kBlock.maximum.y - kCap;
    const Mesh mesh = tools::Merged({Slab(Course(kBlock, 0, shoulder, 0), kMasonry, kWallCell),
                                     Slab(Course(kBlock, shoulder, kCap, 5), kStone, kWallCell)});
    return PieceFiles(id, Lit(mesh), kBlock.Base());
}

tools::NamedFiles LedgeFiles(const std::string& id) {
    constexpr float kDeck = 10;
    const Mesh mesh =
        tools::Merged({Slab(Course(kLedge, kLedge.minimum.y, kLedge.Size().y - kDeck, 0), kLacquer, kWallCell),
                       Slab(Course(kLedge, kLedge.maximum.y - kDeck, kDeck, 5), kStone, kWallCell)});
    // The origin is the middle of the underside, (600, 270, -480), not a point on the floor.
    return PieceFiles(id, Lit(mesh), kLedge.Base());
}

tools::NamedFiles PoleFiles(const std::string& id) {
    const auto& [base, radius, height] = kPole;
    const Mesh mesh = tools::Merged({Turned(base, {{0, height + 34}, {13, height + 12}, {radius, height}}, kBronze),
                                     Turned(base, {{radius, height}, {radius, height / 2}, {radius, 10}}, kLacquer),
                                     Turned(base, {{radius, 10}, {22, 8}, {26, 0}}, kStone)});
    return PieceFiles(id, Lit(mesh), base);
}

}  // namespace sample
