/*
 * Decodes images into textures, and puts textures, coordinate sources and texture matrices into
 * the pipeline state for later draws.
 */
#include "platform/GXTexture.h"

#include "platform/graphics/Renderer.h"
#include "platform/graphics/Texels.h"

using namespace platform;

std::optional<GXTexObj> GXTexObj::Create(const GXTexImage& image) {
    if (!IsValid(image)) return std::nullopt;

    GXTexObj texture;
    // Without a renderer a valid image still gives an object, only with no texture in it; an empty
    // result means a bad image.
    if (ActiveRenderer()) texture.mTexture = std::make_shared<Texture>(DecodeTexels(image), image.wrapS, image.wrapT);
    return texture;
}

void GXLoadTexObj(const GXTexObj& texture, GXTexMap map) { Pipeline().textures.at(IndexOf(map)) = texture.mTexture; }

void GXSetTexCoordGen(GXTexCoordID coordinate, GXTexGenSource source, GXTexMtx matrix) {
    Pipeline().texCoordGens[IndexOf(coordinate)] = {source, matrix};
}

void GXLoadTexMtx(const float matrix[2][4], GXTexMtx slot) { Pipeline().texMatrices.Load(IndexOf(slot), matrix); }
