#pragma once

#include "engine/render/drawables/SfDrawable.h"
#include "platform/GXTexture.h"

// Takes the x and y of a unit normal to a place in a texture, for reflections.
inline constexpr Mtx kNormalToTexCoord = {{0.5f, 0, 0, 0.5f}, {0, -0.5f, 0, 0.5f}, {0, 0, 0, 1}};

// The first picture of a ".mtl" texture palette. It draws itself as the unit quad: a square around the origin, upright
// when y is up.
class ScDrawableTexture : public ScDrawable {
public:
    // Cached by base name, and never null: a stand-in picture replaces one that is missing. If that is missing too, the
    // texture stays unloaded; it then binds as white and does not draw itself.
    static ScAutoRefPtr<ScDrawableTexture> Create(std::string_view name);
    static void FlushCache();

    // For drawing many quads in a row: the first sets the vertex attributes, and the second draws with the current
    // matrix and texture.
    static void SetUpQuad();
    static void DrawQuad();

    bool Load(std::string_view name) override;
    ScAutoRefPtr<ScDrawable> Clone() const override;

    using ScDrawable::Draw;
    void Draw(ScDrawableContext& context, std::span<const ScFastMatrix> matrices, float timeStep) override;

    // Draws one cell of an 8 x 8 grid, counted from the top left.
    static constexpr std::uint32_t kCellsInRow = 8;
    void Draw64th(const ScFastMatrix& matrix, std::uint32_t column, std::uint32_t row) const;

    // Binds the texture to map 0, to be read at the vertices' own coordinates.
    void SetTexture() const;

    // For binding to another map.
    const GXTexObj& GetTexObj() const { return mTexObj; }

    std::uint16_t GetWidth() const { return mWidth; }
    std::uint16_t GetHeight() const { return mHeight; }

private:
    bool LoadPalette(std::string_view path);

    GXTexObj mTexObj;
    std::uint16_t mWidth = 0;
    std::uint16_t mHeight = 0;
};

// Moves the texture just bound by a share of its size, until the next one is bound.
void SrTranslateTexCoords(float s, float t);
