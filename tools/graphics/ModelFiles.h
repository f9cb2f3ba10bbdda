#pragma once

#include <string>

#include "tools/NamedFile.h"
#include "tools/graphics/MaterialWriter.h"
#include "tools/graphics/ModelWriter.h"
#include "tools/graphics/TextureWriter.h"

// Whole sets of files in one call. `name` is a path without an extension, as the engine's `Create` functions take it.
namespace tools {

// NAME.tng and NAME.mtl: one material of one layer.
NamedFiles MaterialFiles(const std::string& name, const Image& image, LayerMode mode = LayerMode::kOpaque,
                         const TextureOptions& options = {});

// NAME.mdl, NAME.tng and NAME.bbb; the textures are the caller's to add. The bounds suit rigid models only.
NamedFiles ModelFiles(const std::string& name, const Mesh& mesh, const std::vector<Material>& materials,
                      VertexColors colors = VertexColors::kNone);

// The same with NAME.mtl as the only texture: TexturedModel("Models/crte/crte0", Box({50, 50, 50}), picture).
NamedFiles TexturedModel(const std::string& name, const Mesh& mesh, const Image& image,
                         LayerMode mode = LayerMode::kOpaque, const TextureOptions& options = {});

}  // namespace tools
