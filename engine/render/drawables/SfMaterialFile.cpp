/*
 * Reads a little-endian material file in one forward pass: a header whose first byte counts the
 * materials, then each material with its layers straight after it. Nothing marks where a material
 * begins, so ReadMaterial must use up exactly the bytes of the one before.
 */
#include "engine/render/drawables/SfMaterialFile.h"

#include "engine/foundation/files/SfDecodeFile.h"
#include "engine/render/drawables/SfMaterialFormat.h"

namespace {

constexpr std::size_t kFileHeaderSize = 16;
// The reads and skips in ReadLayer add up to this: 112 bytes, then 32 for the texture's name.
constexpr std::size_t kLayerSize = 144;

// Here and in the material's header, what is skipped is the exporter's own.
StMaterialLayer ReadLayer(ScByteReader& record, std::string_view folder) {
    StMaterialLayer layer;
    record.Skip(12);
    const SeMaterialLayerMode mode{record.U32()};
    layer.hasAlpha = mode == SeMaterialLayerMode::kTransparent || mode == SeMaterialLayerMode::kTransparentAlternative;
    record.Skip(28);
    layer.scrollSpeed = {record.F32(), record.F32()};
    record.Skip(12);
    layer.offset = SrReadVector(record);
    record.Skip(28);
    layer.alpha = record.F32();
    layer.additive = record.U32() == kMaterialAdditiveBlend;
    layer.texture.append(folder).append(record.FixedText(kMaterialTextureNameSize));
    return layer;
}

StMaterialRecord ReadMaterial(ScByteReader& file, std::string_view folder) {
    StMaterialRecord material;
    // The fixed part is 116 bytes long, and its last word counts the layers that follow.
    file.Skip(88);
    material.animated = file.F32() != 0;
    material.alpha = file.F32();
    file.Skip(16);
    const std::uint32_t layerCount = file.U32();
    material.layers =
        file.Array(layerCount, kLayerSize, [&](ScByteReader& record) { return ReadLayer(record, folder); });
    return material;
}

// With its last separator.
std::string_view FolderOf(std::string_view path) {
    // "art/wood" gives "art/". A bare name gives nothing, and the texture's name then stands
    // alone.
    const std::size_t separator = path.find_last_of("/\\");
    return separator == path.npos ? std::string_view() : path.substr(0, separator + 1);
}

}  // namespace

std::optional<ScHeapVector<StMaterialRecord>> SrLoadMaterialFile(std::string_view name) {
    return SrDecodeFile(SrWithExtension(name, ".tng"), std::endian::little, [&](ScByteReader& file) {
        // One byte holds the count, so there are at most 255 materials.
        ScHeapVector<StMaterialRecord> materials(file.Take(kFileHeaderSize).U8());
        for (StMaterialRecord& material : materials) material = ReadMaterial(file, FolderOf(name));
        return materials;
    });
}
