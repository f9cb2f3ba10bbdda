#pragma once

#include <optional>

#include "engine/render/drawables/SfDrawableTexture.h"
#include "engine/render/drawables/SfMaterialFile.h"
#include "engine/render/driver/SfMultiColor.h"

// Layers of textures, which may scroll. Models and strips bind the first layer only; a material that draws itself draws
// a quad for each. Materials are not cached, but their textures are.
class ScDrawableMaterial : public ScDrawable {
public:
    // One layer, with the texture of that name.
    static ScAutoRefPtr<ScDrawableMaterial> Create(std::string_view name);

    // A material of NAME.tng. Without that file it is as above; for an index past the file it has no layers.
    static ScAutoRefPtr<ScDrawableMaterial> Create(std::string_view name, std::uint32_t index);

    static ScAutoRefPtr<ScDrawableMaterial> Create(const StMaterialRecord& record);

    bool Load(std::string_view name) override;
    bool LoadIndexed(std::string_view name, std::uint32_t index);
    std::uint32_t GetReqMatrixCount() const override { return 1; }

    using ScDrawable::Draw;
    void Draw(ScDrawableContext& context, std::span<const ScFastMatrix> matrices, float timeStep) override;
    void Draw64th(const ScFastMatrix& matrix, std::uint32_t column, std::uint32_t row) const;

    // Binds the first layer, scrolled as far as Update has brought it.
    void SetTexture(ScDrawableContext& context) const;

    // Only the first call of a frame counts, however many models share the material.
    void Update(const ScDrawableContext& context, float timeStep);
    bool IsAnimated() const { return mAnimated; }

    // Of the first layer's texture.
    std::uint16_t GetWidth() const { return mLayers.empty() ? 0 : mLayers.front().texture->GetWidth(); }
    std::uint16_t GetHeight() const { return mLayers.empty() ? 0 : mLayers.front().texture->GetHeight(); }

    std::uint8_t GetOpacity() const { return mOpacity; }
    bool HasTextureAlpha() const;

    // A layer's number must be below GetNumTextures().
    std::uint32_t GetNumTextures() const { return static_cast<std::uint32_t>(mLayers.size()); }
    bool GetAlpha(std::uint32_t layer) const { return mLayers[layer].settings.hasAlpha; }
    void SetAlpha(std::uint32_t layer, bool hasAlpha) { mLayers[layer].settings.hasAlpha = hasAlpha; }
    const ScMultiColor& GetAmbient(std::uint32_t layer) const { return mLayers[layer].ambient; }
    void SetAmbient(std::uint32_t layer, const ScMultiColor& color) { mLayers[layer].ambient = color; }
    const ScMultiColor& GetDiffuse(std::uint32_t layer) const { return mLayers[layer].diffuse; }
    void SetDiffuse(std::uint32_t layer, const ScMultiColor& color) { mLayers[layer].diffuse = color; }

private:
    struct StTextureData {
        StMaterialLayer settings{};
        ScAutoRefPtr<ScDrawableTexture> texture{};
        ScMultiColor ambient = kWhiteMultiColor;
        ScMultiColor diffuse = kWhiteMultiColor;
    };

    // How far the texture has moved along one of its axes.
    struct StScroll {
        void Advance(float speed, float time, std::uint16_t texels);

        float translation = 0;  // in textures
        float stepTimer = 0;
    };

    bool Build(const StMaterialRecord& record);

    ScHeapVector<StTextureData> mLayers;
    std::uint8_t mOpacity = 255;
    bool mScrolls = false;
    bool mAnimated = false;

    // There is one scroll for the whole material, which each scrolling layer moves in turn.
    float mScrollTime = -1;
    StScroll mScrollU;
    StScroll mScrollV;
    std::optional<std::uint8_t> mUpdateParity;
};
