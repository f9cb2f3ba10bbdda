/*
 * Loads models and sprites ahead of use by name, and empties the engine's caches again. The
 * objects that Create returns are dropped at once, as only what the call leaves cached is wanted.
 * A flush also initialises path finding and resets the boss AI, so it touches more than drawing
 * data.
 */
#include "engine/render/animation/SfBKDAnimation.h"
#include "engine/render/drawables/SfDrawableMaterial.h"
#include "engine/render/drawables/SfDrawableModel.h"
#include "engine/render/drawables/SfDrawableTexture.h"
#include "engine/render/drawables/SfModelHierarchy.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "game/combat/ai/GfCharacterAI.h"
#include "game/combat/ai/GfPathFind.h"
#include "game/shell/GfGame.h"

void GcGame::CacheModel(std::string_view name) {
    ScDrawableModel::Create(name);
    // The default context keeps batch models of its own, which is why FlushCache has to free them
    // separately from the model cache.
    ScGraphicsDriver::mDefaultContext->LoadModelBatchModel(name);
}

// Materials are not cached: what stays is the texture.
void GcGame::CacheSprite(std::string_view name) { ScDrawableMaterial::Create(name); }

// Each goes before the caches whose entries it holds.
void GcGame::FlushCache() {
    ScBKDAnimation::FlushAramAnimCache();
    ScGraphicsDriver::mDefaultContext->FreeAllModelBatchModels();
    ScDrawableModel::FlushCache();
    ScDrawableTexture::FlushCache();
    ScModelHierarchy::FlushCache();
    GcPathFind::Init();
    GcCharacterAI::ResetBossAI();
}
