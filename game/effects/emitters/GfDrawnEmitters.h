// The two ways in which an emitter's particles are drawn: each emitter's in one blended batch.
#pragma once

#include <string_view>

#include "engine/render/driver/SfDrawableContextGCN.h"
#include "game/effects/emitters/GfEmitter.h"
#include "game/effects/emitters/GfParticleMath.h"

// Never null; ready to be drawn.
ScAutoRefPtr<ScDrawableTexture> GrLoadParticleTexture(std::string_view name);

// Draws squares of one texture that face the camera, and leave the depth buffer alone.
class GcSpriteEmitter : public GcEmitter {
public:
    int Render(ScRenderNode* node) final;

    void SetAdditive(bool additive) { mAdditive = additive; }

protected:
    enum class Blend { kAlpha, kAdditive };

    GcSpriteEmitter(std::string_view texture, Blend blend);
    ~GcSpriteEmitter() override;

    // For DrawParticle. The angle is in radians.
    static void DrawSprite(const ScPoint3d& position, float size, const GsParticleColor& color, float angle = 0);

private:
    ScAutoRefPtr<ScDrawableTexture> mTexture;
    bool mAdditive = false;
};

// Draws instances of a model or, if the model's name is empty, of a unit square with the texture.
class GcModelEmitter : public GcEmitter {
public:
    int Render(ScRenderNode* node) final;

protected:
    enum class Depth { kLeft, kWritten };

    GcModelEmitter(std::string_view model, std::string_view texture, Depth depth = Depth::kLeft);

    // For DrawParticle. The colour is added to a model's vertex colours, if it has any, and may then be negative.
    static void DrawModel(const StModelPlacement& placement, const GsParticleColor& color);
    static void DrawModel(const ScFastMatrix& matrix, const GsParticleColor& color);

private:
    SeModelBatchHandle mBatch = SeModelBatchHandle::kNone;
    Depth mDepth = Depth::kLeft;
};
