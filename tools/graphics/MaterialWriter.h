#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/drawables/SfMaterialFormat.h"
#include "tools/ByteWriter.h"
#include "tools/graphics/Geometry.h"

namespace tools {

// The engine draws a model in the transparent pass when any of its layers is not opaque.
using LayerMode = SeMaterialLayerMode;

struct MaterialLayer {
    std::string texture{};  // without ".mtl", relative to the folder of the ".tng" file
    LayerMode mode = LayerMode::kOpaque;
    Vector2 scroll{};  // up to 1: textures a second; above: frames between steps, plus texels a step / 1000
    Vector3 offset{};
    float alpha = 1;
    bool additive = false;
};

struct Material {
    std::vector<MaterialLayer> layers{};
    float alpha = 1;
    float animation = 0;  // other than 0 marks the material as animated
};

// A material of one layer.
Material Textured(std::string texture, LayerMode mode = LayerMode::kOpaque);

// A ".tng" file.
Bytes WriteMaterials(const std::vector<Material>& materials);

}  // namespace tools
