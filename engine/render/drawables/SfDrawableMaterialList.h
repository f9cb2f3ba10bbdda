#pragma once

#include "engine/render/drawables/SfDrawableMaterial.h"

// All the materials of one ".tng" file, numbered as a model's display lists name them. Lists are not cached.
class ScDrawableMaterialList : public ScDrawable {
public:
    // Without the file, the list has one material: the texture of that name.
    static ScAutoRefPtr<ScDrawableMaterialList> Create(std::string_view name);

    bool Load(std::string_view name) override;
    std::uint32_t GetReqMatrixCount() const override { return 1; }

    using ScDrawable::Draw;
    void Draw(ScDrawableContext& context, std::span<const ScFastMatrix> matrices, float timeStep) override;

    // Until this is called, Update animates nothing.
    void Optimize(ScDrawableContext& context) override;
    void Update(const ScDrawableContext& context, float timeStep);

    // Material 0 stands in for one that the list lacks.
    void SetTexture(std::uint32_t index, ScDrawableContext& context) const;

    // Null past the end.
    ScAutoRefPtr<ScDrawableMaterial> GetTexture(std::uint32_t index) const;

    // Fails, and changes nothing, unless both exist.
    bool SwapTextures(std::uint32_t a, std::uint32_t b);

    std::uint32_t GetNumMaterials() const { return static_cast<std::uint32_t>(mMaterials.size()); }
    bool HasTextureAlpha() const;

private:
    ScHeapVector<ScAutoRefPtr<ScDrawableMaterial>> mMaterials;
    bool mHasAnimatedMaterials = false;
};
