/*
 * Decodes the first image of a texture file into a GX texture object and draws it on a quad.
 * Create shares textures through a cache, and Load falls back to other paths when the named file
 * cannot be used. Drawing binds the texture, loads the matrix, describes the vertices and then
 * runs one shared display list. SetTexture and SrTranslateTexCoords set the same coordinate
 * generator, so whichever is called last takes effect.
 */
#include "engine/render/drawables/SfDrawableTexture.h"

#include <array>

#include "engine/foundation/files/SfDecodeFile.h"
#include "engine/render/drawables/SfResourceCache.h"
#include "engine/render/drawables/SfTextureFormat.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "platform/GX.h"
#include "platform/OS.h"

namespace {

constexpr std::string_view kInterfaceFolder = "KTL/interface/";
constexpr std::string_view kStandInTexture = "Data/face4.mtl";

constexpr std::uint32_t kMaxDescriptors = 0xFFFF;

constexpr float kCellSize = 1.0f / ScDrawableTexture::kCellsInRow;

using QuadTexCoords = std::array<ScPoint2d, 4>;

// A square of side 1 around the origin, in strip order: top left, top right, bottom left, bottom
// right. The texture coordinates below keep the same order, with t growing downward.
constexpr ScPoint3d kQuadVertices[] = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}};
constexpr QuadTexCoords kTexCoords{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
constexpr QuadTexCoords kTexCoords64th{{{0, 0}, {kCellSize, 0}, {0, kCellSize}, {kCellSize, kCellSize}}};

// A strip of four vertices in format 0, each the index of a position and of a texture coordinate.
constexpr std::uint8_t kQuadCommands[] = {
    static_cast<std::uint8_t>(GXPrimitive::kTriangleStrip), 0, 4, 0, 0, 1, 1, 2, 2, 3, 3};

ScResourceCache<ScDrawableTexture> gTextures;

// ---- The file

std::span<const std::byte> BytesFrom(ScByteReader data) { return std::as_bytes(data.Bytes(data.Remaining())); }

// The filters and levels of detail that follow are not used.
GXTexImage ReadTextureHeader(ScByteReader header) {
    // The reads follow the order of the file, height before width, and cannot be rearranged. No
    // length is read for the texels, so their span runs to the end of the data.
    GXTexImage image;
    image.height = header.U16();
    image.width = header.U16();
    image.format = GXTexFormat{header.U32()};
    image.texels = BytesFrom(header.At(header.U32()));
    image.wrapS = GXWrapMode{header.U32()};
    image.wrapT = GXWrapMode{header.U32()};
    return image;
}

void ReadColorTable(ScByteReader header, GXTexImage& image) {
    const std::uint16_t entryCount = header.U16();
    header.Skip(2);  // a flag for readers that relocate in place, and padding
    image.tlutFormat = GXTlutFormat{header.U32()};
    // Entries are 16 bits each, so a table of 256 takes 512 bytes.
    image.tlut = std::as_bytes(header.At(header.U32()).Bytes(entryCount * sizeof(std::uint16_t)));
}

// The image points into the file.
GXTexImage ReadFirstImage(ScByteReader& file) {
    const std::uint32_t version = file.U32();
    // Ok() is tested first so that a file too short to hold a version counts as a failed read and
    // does not halt the program.
    if (file.Ok() && version != kTexturePaletteVersion) OSPanic("invalid version number for texture palette");

    const std::uint32_t descriptorCount = file.U32();
    ScByteReader descriptors = file.At(file.U32());
    descriptors.Require(descriptorCount, kTextureDescriptorSize);
    const std::uint32_t textureHeader = descriptors.U32();
    const std::uint32_t colorTableHeader = descriptors.U32();
    // Only the first descriptor is used. It must exist and have a texture header, while its color
    // table is optional.
    if (descriptorCount == 0 || descriptorCount > kMaxDescriptors || textureHeader == kNoTextureHeader) file.Fail();

    GXTexImage image = ReadTextureHeader(file.At(textureHeader));
    if (colorTableHeader != kNoTextureHeader) ReadColorTable(file.At(colorTableHeader), image);
    return image;
}

struct StPicture {
    GXTexObj texture{};
    std::uint16_t width = 0;
    std::uint16_t height = 0;
};

StPicture ReadPalette(ScByteReader& file) {
    const GXTexImage image = ReadFirstImage(file);
    const std::optional<GXTexObj> texture = GXTexObj::Create(image);
    if (!texture) file.Fail();
    // When no texture object could be made, the reader is already marked as failed and the empty
    // object only fills the place.
    return {texture.value_or(GXTexObj()), image.width, image.height};
}

// ---- The quad

void SetUpQuadWith(const QuadTexCoords& texCoords) {
    GXClearVtxDesc();
    GXSetVtxDesc(GXAttr::kPosition, GXAttrType::kIndex8);
    GXSetVtxDesc(GXAttr::kTexCoord0, GXAttrType::kIndex8);
    GXSetArray(GXAttr::kPosition, std::span(kQuadVertices), GXArrayUse::kConstant);
    GXSetArray(GXAttr::kTexCoord0, std::span(texCoords), GXArrayUse::kConstant);
}

// The vertex description has to be in place before DrawQuad, whose commands hold nothing but
// indices into these arrays.
void DrawQuadAt(const ScFastMatrix& matrix, const QuadTexCoords& texCoords) {
    ScGraphicsDriver::LoadModelMatrix(matrix);
    SetUpQuadWith(texCoords);
    ScDrawableTexture::DrawQuad();
}

void UseOwnTexCoords() { GXSetTexCoordGen(GXTexCoordID::k0, GXTexGenSource::kTexCoord0, GXTexMtx::kIdentity); }

}  // namespace

// Adds s and t to each texture coordinate: with s at 0.25, 0.5 becomes 0.75. This stays in force
// until the generator is set again, as SetTexture does.
void SrTranslateTexCoords(float s, float t) {
    const float translation[2][4] = {{1, 0, 0, s}, {0, 1, 0, t}};
    GXLoadTexMtx(translation, GXTexMtx::k0);
    GXSetTexCoordGen(GXTexCoordID::k0, GXTexGenSource::kTexCoord0, GXTexMtx::k0);
}

ScAutoRefPtr<ScDrawableTexture> ScDrawableTexture::Create(std::string_view name) {
    // Names with the same base name share one texture, loaded from the path that was asked for
    // first. A texture that failed to load is returned too, and its draw methods do nothing.
    return gTextures.FindOrLoad(SrBaseName(name), [&] { return SrNewLoaded<ScDrawableTexture>(name); });
}

void ScDrawableTexture::FlushCache() { gTextures.Flush(); }

bool ScDrawableTexture::Load(std::string_view name) {
    ScPath path = SrWithExtension(name, ".mtl");
    if (!FileExists(path)) path = ScPath(kInterfaceFolder).append(path);
    mLoaded = LoadPalette(path) || LoadPalette(kStandInTexture);
    return mLoaded;
}

bool ScDrawableTexture::LoadPalette(std::string_view path) {
    const std::optional<StPicture> picture = SrDecodeFile(path, std::endian::big, ReadPalette);
    // The members change only after a full decode, so a failed attempt leaves them as they were.
    if (!picture) return false;
    mTexObj = picture->texture;
    mWidth = picture->width;
    mHeight = picture->height;
    return true;
}

// The copy is made directly, not through Create, so it is an object apart from the cached one.
ScAutoRefPtr<ScDrawable> ScDrawableTexture::Clone() const { return SrNew<ScDrawableTexture>(*this); }

void ScDrawableTexture::SetUpQuad() { SetUpQuadWith(kTexCoords); }

void ScDrawableTexture::DrawQuad() {
    // Built on the first call and then reused. One list serves the whole texture and a single cell
    // alike, because it holds indices and the caller chooses the arrays.
    static const GXDisplayList sQuad(std::as_bytes(std::span(kQuadCommands)));
    GXCallDisplayList(sQuad);
}

void ScDrawableTexture::SetTexture() const {
    UseOwnTexCoords();
    GXLoadTexObj(mTexObj, GXTexMap::k0);
}

void ScDrawableTexture::Draw(ScDrawableContext&, std::span<const ScFastMatrix> matrices, float) {
    // Only the first matrix is used, so there must be one.
    if (!mLoaded || matrices.empty()) return;
    SetTexture();
    DrawQuadAt(matrices.front(), kTexCoords);
}

void ScDrawableTexture::Draw64th(const ScFastMatrix& matrix, std::uint32_t column, std::uint32_t row) const {
    if (!mLoaded) return;
    SetTexture();
    // Must come after SetTexture, which would cancel the shift. The quad's own coordinates cover
    // the top left cell; column 3, row 1 moves them three cells right and one down.
    SrTranslateTexCoords(kCellSize * static_cast<float>(column), kCellSize * static_cast<float>(row));
    DrawQuadAt(matrix, kTexCoords64th);
    // Takes the shift off again, so that it does not carry over to whatever is drawn next.
    UseOwnTexCoords();
}
