#pragma once

#include <cstdint>
#include <string_view>

#include "engine/foundation/core/SfReferenceCountable.h"
#include "engine/foundation/math/SfFastMatrix.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "engine/render/driver/SfDrawableContext.h"

class ScDrawableModel;
class ScDrawableTexture;

// Names a model batch, for scripts too. No handle is given out twice, so one whose batch is gone names nothing.
enum class SeModelBatchHandle : std::uint32_t { kNone = 0 };

// Where an instance of a batch goes. The steps act in this order; a rotation is in radians, about z, then y, then x.
struct StModelPlacement {
    ScFastVector scale = kOnePoint3d;
    ScFastVector localRotation{};
    ScFastVector localOffset{};
    ScFastVector rotation{};
    ScFastVector position{};
};

// Full intensity is 128. It is added to a model's vertex colours, if there are any, and may then be negative.
struct StModelTint {
    float red = 128;
    float green = 128;
    float blue = 128;
    float alpha = 128;
};

// The context, with the batches in which effects draw one thing many times. Each sprite and instance is drawn as it is
// added, so a batch needs no ending.
class ScDrawableContextGCN : public ScDrawableContext {
public:
    ScDrawableContextGCN();
    ~ScDrawableContextGCN();

    // Nothing else may be drawn between the start of a batch and its sprites.
    void StartSpriteBatch(ScDrawableTexture& texture);
    // A square that faces the camera, turned anticlockwise by the angle.
    void AddSprite(const ScFastVector& position, float size, float angle, const ScRGBAFloats& color);

    // The batch of a model, shared by base name; or, if the model's name is empty, that of a textured unit square.
    SeModelBatchHandle InitModelBatch(std::string_view model, std::string_view texture);
    void LoadModelBatchModel(std::string_view model);
    void FreeAllModelBatchModels();

    void StartModelBatch(SeModelBatchHandle batch) { mCurrentBatch = batch; }
    // Both switch lighting off, and leave the other render modes as they are.
    void AddModel(const StModelPlacement& placement, const StModelTint& tint);
    void AddModel(const ScFastMatrix& matrix, const StModelTint& tint);

    // While set, a placement's instance faces the camera, whatever its `rotation`.
    bool mBillboardModels = false;

private:
    struct StModelBatch;

    SeModelBatchHandle FindHandle(std::string_view key) const;
    void AddBatch(std::string_view key, const StModelBatch& batch);
    const StModelBatch* FindBatch(SeModelBatchHandle handle) const;

    bool mHasSpriteTexture = false;

    ScHeapMap<ScHeapString, SeModelBatchHandle> mMultiDrawModelMap;
    ScHeapVector<StModelBatch> mBatches;  // by handle, from mFirstHandle on
    std::uint32_t mFirstHandle = 1;
    SeModelBatchHandle mCurrentBatch = SeModelBatchHandle::kNone;
};
