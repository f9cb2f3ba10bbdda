#pragma once

#include <span>

#include "engine/foundation/core/SfReferenceCountable.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "game/characters/water/GfWaterEntity.h"
#include "platform/GXGeometry.h"

class ScDrawableTexture;

// A surface of water, whose waves are noise. Its first texture scrolls across it, and is multiplied by the second,
// which is looked up by the slope of the waves. It is made to be seen from above.
class GcCharacterWater : public SxHeapObject {
public:
    GcCharacterWater() = default;
    ~GcCharacterWater() { Destroy(); }

    // Builds it anew. A grid of no rows or no columns draws nothing.
    void Create(const ScWaterEntity& surface, ScAutoRefPtr<ScDrawableTexture> textureA,
                ScAutoRefPtr<ScDrawableTexture> textureB);
    // Frees the grid and its strips.
    void Destroy();

    // Moves the waves on, too. Leaves lighting and blending off, and depth writes on.
    void Draw(float deltaTime);

    // Both row by row.
    std::span<const ScPoint3d> GetPositions() const { return mPositions; }
    std::span<const ScVector> GetSlopes() const { return mSlopes; }

private:
    void LayOutGrid();
    void RecordStrips();
    void Animate(float deltaTime);
    ScVector GetSlope(int row, int column) const;
    void SetUpTextures() const;
    void SetUpVertices() const;

    ScWaterEntity mSurface;
    ScAutoRefPtr<ScDrawableTexture> mTextureA;
    ScAutoRefPtr<ScDrawableTexture> mTextureB;

    ScHeapVector<ScPoint3d> mPositions;
    ScHeapVector<ScVector> mSlopes;  // sent as normals; x and y are the tilt along x and z
    ScHeapVector<ScPoint2d> mTexCoords;
    GXDisplayList mDisplayList;

    float mNoiseTime = 0;
    ScPoint2d mScroll;
    ScVector mDrift;
};
