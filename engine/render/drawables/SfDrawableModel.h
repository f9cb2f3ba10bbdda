#pragma once

#include "engine/render/drawables/SfDrawableMaterialList.h"
#include "engine/render/drawables/SfModelFile.h"
#include "engine/render/drawables/SfModelHierarchy.h"

// A rigid or skinned model: NAME.mdl with the materials of NAME.tng and, where the files exist, the skeleton of
// NAME.bhd and the bounds of NAME.bbb.
class ScDrawableModel : public ScDrawable {
public:
    // Cached by base name. Null if NAME.mdl is missing or damaged.
    static ScAutoRefPtr<ScDrawableModel> Create(std::string_view name);
    static void FlushCache();

    bool Load(std::string_view name) override;
    void Optimize(ScDrawableContext& context) override { mMaterials->Optimize(context); }

    // A bone for which there is no matrix takes the first. Leaves blending and additive off, and depth writes on.
    using ScDrawable::Draw;
    void Draw(ScDrawableContext& context, std::span<const ScFastMatrix> bones, float timeStep) override;

    bool HasVertexColors() const { return !mGeometry.colors.empty(); }
    bool HasVertexAlpha() const { return HasVertexColors() && mGeometry.hasColorAlpha; }

    // As it was when the model was loaded.
    bool HasTextureAlpha() const { return mHasTextureAlpha; }

    // Shows on everyone who shares the model.
    bool SwapTextures(std::uint32_t a, std::uint32_t b) { return mMaterials->SwapTextures(a, b); }

    // All three may be null.
    ScAutoRefPtr<ScDrawableMaterial> GetTexture(std::uint32_t index) const { return mMaterials->GetTexture(index); }
    const ScAutoRefPtr<ScModelHierarchy>& GetModelHierarchy() const { return mHierarchy; }
    const StBoundingInfo* GetBoundingInfo() const { return mBoundingInfo ? &*mBoundingInfo : nullptr; }

private:
    void SetUpVertices() const;
    void DrawGroup(ScDrawableContext& context, const StStripGroup& group, std::span<const ScFastMatrix> bones) const;

    StModelGeometry mGeometry;
    ScAutoRefPtr<ScDrawableMaterialList> mMaterials = SrNew<ScDrawableMaterialList>();
    ScAutoRefPtr<ScModelHierarchy> mHierarchy;
    std::optional<StBoundingInfo> mBoundingInfo;
    bool mHasTextureAlpha = false;
};
