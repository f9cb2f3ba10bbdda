/*
 * Pairs the writers' encoded bytes with file names: each public function adds extensions to one
 * common path and returns the set without storing it. A textured model is the plain model's set
 * with the texture appended.
 */
#include "tools/graphics/ModelFiles.h"

namespace tools {
namespace {

// Keeps what follows the last slash: "Models/crte/crte0" gives "crte0". Without a slash, npos + 1
// wraps to 0 and the whole name stays.
Material OwnTextureMaterial(const std::string& name, LayerMode mode) {
    return Textured(name.substr(name.find_last_of('/') + 1), mode);
}

}  // namespace

NamedFiles MaterialFiles(const std::string& name, const Image& image, LayerMode mode, const TextureOptions& options) {
    return {{name + ".tng", WriteMaterials({OwnTextureMaterial(name, mode)})},
            {name + ".mtl", WriteTexture(image, options)}};
}

NamedFiles ModelFiles(const std::string& name, const Mesh& mesh, const std::vector<Material>& materials,
                      VertexColors colors) {
    return {{name + ".mdl", WriteModel(mesh, colors)},
            {name + ".tng", WriteMaterials(materials)},
            {name + ".bbb", WriteBounds(BoundsOf(mesh))}};
}

NamedFiles TexturedModel(const std::string& name, const Mesh& mesh, const Image& image, LayerMode mode,
                         const TextureOptions& options) {
    NamedFiles files = ModelFiles(name, mesh, {OwnTextureMaterial(name, mode)});
    files.push_back({name + ".mtl", WriteTexture(image, options)});
    return files;
}

}  // namespace tools
