/*
 * Holds a model's materials by number and passes loading, drawing, animation and binding on to
 * them. Load fills the list, Optimize notes whether any material is animated, and Update relies on
 * that note to skip lists that stand still.
 */
#include "engine/render/drawables/SfDrawableMaterialList.h"

#include <algorithm>

ScAutoRefPtr<ScDrawableMaterialList> ScDrawableMaterialList::Create(std::string_view name) {
    return SrNewLoaded<ScDrawableMaterialList>(name);
}

bool ScDrawableMaterialList::Load(std::string_view name) {
    // Either branch counts as loaded, so a missing file is not reported as a failure.
    if (const auto records = SrLoadMaterialFile(name)) {
        for (const StMaterialRecord& record : *records) mMaterials.push_back(ScDrawableMaterial::Create(record));
    } else {
        mMaterials.push_back(ScDrawableMaterial::Create(name));
    }
    mLoaded = true;
    return mLoaded;
}

void ScDrawableMaterialList::Draw(ScDrawableContext& context, std::span<const ScFastMatrix> matrices, float timeStep) {
    for (const auto& material : mMaterials) material->Draw(context, matrices, timeStep);
}

void ScDrawableMaterialList::Optimize(ScDrawableContext&) {
    // The answer is stored, not kept up to date, so this has to run after Load has filled the
    // list.
    mHasAnimatedMaterials = std::ranges::any_of(mMaterials, &ScDrawableMaterial::IsAnimated);
}

void ScDrawableMaterialList::Update(const ScDrawableContext& context, float timeStep) {
    if (!mHasAnimatedMaterials) return;
    for (const auto& material : mMaterials) {
        if (material->IsAnimated()) material->Update(context, timeStep);
    }
}

void ScDrawableMaterialList::SetTexture(std::uint32_t index, ScDrawableContext& context) const {
    // The check for an empty list comes first because the fallback needs a material 0. Of three
    // materials, index 2 binds itself and index 5 binds material 0.
    if (!mMaterials.empty()) mMaterials[index < mMaterials.size() ? index : 0]->SetTexture(context);
}

ScAutoRefPtr<ScDrawableMaterial> ScDrawableMaterialList::GetTexture(std::uint32_t index) const {
    return index < mMaterials.size() ? mMaterials[index] : nullptr;
}

bool ScDrawableMaterialList::SwapTextures(std::uint32_t a, std::uint32_t b) {
    // Testing the larger index covers both. Equal indices succeed and change nothing.
    if (std::max(a, b) >= mMaterials.size()) return false;
    std::swap(mMaterials[a], mMaterials[b]);
    return true;
}

bool ScDrawableMaterialList::HasTextureAlpha() const {
    return std::ranges::any_of(mMaterials, &ScDrawableMaterial::HasTextureAlpha);
}
