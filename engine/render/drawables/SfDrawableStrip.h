#pragma once

#include "engine/render/drawables/SfDrawableMaterial.h"

// One triangle strip in world space, whose points its owner adds and removes: a motion-blur ribbon.
class ScDrawableStrip : public ScDrawable {
public:
    void Create(std::string_view materialName) { CreateWithMaterial(ScDrawableMaterial::Create(materialName)); }
    void CreateWithMaterial(ScAutoRefPtr<ScDrawableMaterial> material) { mMaterial = std::move(material); }

    // A strip has no file.
    bool Load(std::string_view) override { return false; }

    // The matrices play no part. Without a material nothing is drawn.
    void Draw(ScDrawableContext& context, std::span<const ScFastMatrix> matrices, float timeStep) override;

    // A point is drawn once it has its texture coordinate.
    ScHeapDeque<ScPoint3d>& Points() { return mPoints; }
    ScHeapDeque<ScPoint2d>& TexCoords() { return mTexCoords; }

private:
    ScAutoRefPtr<ScDrawableMaterial> mMaterial;
    ScHeapDeque<ScPoint3d> mPoints;
    ScHeapDeque<ScPoint2d> mTexCoords;
};
