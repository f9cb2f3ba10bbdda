/*
 * Writes materials as a little-endian file: a 16-byte header with their number, then each material
 * followed directly by its layers. The layer count in a material's record is what tells where the
 * next material starts.
 */
#include "tools/graphics/MaterialWriter.h"

#include <stdexcept>

namespace tools {
namespace {

// The number of materials is stored in a single byte.
constexpr std::size_t kMaxMaterials = 255;

// Here and in the headers, the runs of zeros are fields that the engine does not read.
void WriteLayer(ByteWriter& out, const MaterialLayer& layer) {
    out.Zeros(12).U32(static_cast<std::uint32_t>(layer.mode));
    out.Zeros(28).F32(layer.scroll.x).F32(layer.scroll.y);
    out.Zeros(12).F32(layer.offset.x).F32(layer.offset.y).F32(layer.offset.z);
    out.Zeros(28).F32(layer.alpha).U32(layer.additive ? kMaterialAdditiveBlend : kMaterialNormalBlend);
    // The last byte of the field is kept for the zero, so even the longest name that fits is
    // terminated.
    out.FixedText(layer.texture, kMaterialTextureNameSize - 1).U8(0);
}

}  // namespace

Material Textured(std::string texture, LayerMode mode) {
    return {.layers = {{.texture = std::move(texture), .mode = mode}}};
}

Bytes WriteMaterials(const std::vector<Material>& materials) {
    if (materials.size() > kMaxMaterials) throw std::length_error("too many materials for one file");
    ByteWriter out(std::endian::little);
    out.U8(materials.size()).Zeros(15);
    for (const Material& material : materials) {
        // Comes to 116 bytes before the first layer.
        out.Zeros(88).F32(material.animation).F32(material.alpha).Zeros(16).U32(material.layers.size());
        for (const MaterialLayer& layer : material.layers) WriteLayer(out, layer);
    }
    return out.Take();
}

}  // namespace tools
