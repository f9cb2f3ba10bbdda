/*
 * Builds the crate and the sabre, each from a mesh and a texture made in code. The crate's picture
 * is painted stroke by stroke, while the sabre's parts each take one flat colour from a shared
 * striped texture, so that they can be merged into a single mesh.
 */
#include "sample/art/Props.h"

#include "sample/art/Paint.h"
#include "sample/art/Shapes.h"
#include "tools/graphics/ModelFiles.h"

namespace sample {
namespace {

Image CrateSide() {
    constexpr Color kGap{70, 44, 24}, kBatten{206, 156, 92}, kIron{72, 70, 78};
    Image side = Mottled(64, 64, {170, 118, 64}, 0.16f, 20, 2);
    for (float x : {20, 32, 44}) PaintStroke(side, {{x, 0}, {x, 64}}, 1.2f, kGap);
    // One path does for the whole frame: round the four sides, then across from the bottom left to
    // the top right.
    const std::vector<Vector2> battens{{4, 60}, {4, 4}, {60, 4}, {60, 60}, {4, 60}, {60, 4}};
    // The wider, darker stroke goes first, so that 1.25 pixels of it show on either side of the
    // batten.
    PaintStroke(side, battens, 11, kGap);
    PaintStroke(side, battens, 8.5f, kBatten);
    for (float x : {5, 59}) {
        for (float y : {5, 59}) PaintEllipse(side, {x, y}, {2, 2}, kIron);
    }
    return side;
}

// Bands of one colour each, for the parts of the sabre.
enum class Band { kSteel, kBrass, kCord };
// In the order of Band, whose value picks the row of the texture.
constexpr Color kBandColors[] = {{226, 234, 246}, {232, 180, 76}, {140, 36, 32}};
constexpr int kBandPixels = 4, kBandsSize = 16;

Mesh Banded(Mesh mesh, Band band) {
    // The middle of the band, away from its neighbours' colours: kBrass gives 1.5 * 4 / 16 =
    // 0.375, which is the middle of rows 4 to 7.
    const float middle = (static_cast<int>(band) + 0.5f) * kBandPixels / kBandsSize;
    mesh.ForEachVertex([&](tools::Vertex& vertex) { vertex.uv = {0.5f, middle}; });
    return mesh;
}

// The 16 rows make four bands for three colours, so the remainder starts again with steel in the
// last.
Image Bands() {
    return Image::Generate(kBandsSize, kBandsSize,
                           [](int, int y) { return kBandColors[y / kBandPixels % std::size(kBandColors)]; });
}

// The edge is towards -y, the side of the knuckles.
Mesh Sabre() {
    // Listed from the tip down, as Loft wants its rings. The first has no radius and closes to a
    // point.
    const Mesh blade = Loft(
        {{{0, 9, kSabreTip}}, {{0, 2, 76}, 1.4f, 6.5f}, {{0, 0, 44}, 1.6f, 4.6f}, {kUp * kSabreGuard, 1.6f, 3.4f}}, 4);
    return tools::Merged({Banded(blade, Band::kSteel), Banded(Sphere(kUp * kSabreGuard, {5, 8, 2}, 6), Band::kBrass),
                          Banded(Limb(kUp * kSabreGuard, 2, kUp * -11, 2, 5), Band::kCord),
                          Banded(Sphere(kUp * -13, {3, 3, 3}, 5), Band::kBrass)});
}

}  // namespace

tools::NamedFiles CrateFiles(const std::string& id) {
    const std::string name = "Models/" + id + "/" + id;
    // The box is raised by half its height to bring its underside to the origin.
    const Mesh box = Transformed(tools::Box({kCrateSize, kCrateSize, kCrateSize}), Translation(kUp * (kCrateSize / 2)));
    return TexturedModel(name + "0", box, CrateSide());
}

tools::NamedFiles SabreFiles(const std::string& owner, const std::string& id) {
    const std::string name = "Models/" + owner + "/" + id;
    tools::NamedFiles files = TexturedModel(name, Sabre(), Bands());
    // The shadow model is the same mesh in plain black, under the same name with an "s" added.
    Append(files, TexturedModel(name + "s", Sabre(), Image(4, 4, tools::kBlack)));
    return files;
}

}  // namespace sample
