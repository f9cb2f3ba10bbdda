#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/foundation/core/SfIdentifier.h"
#include "engine/foundation/math/SfVector.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "game/characters/GfCharacterLink.h"

class ScDrawableMaterial;
class ScDrawableStrip;

// A ribbon that trails behind a bone or a projectile. Its owner feeds it samples, each the places of its two edges at
// one moment, and it adds the recent ones to the picture. The texture runs from u = 0 at the oldest sample to 1 at the
// newest, and from v = 1 at the first edge to 0 at the second.
class GcMotionBlur final : public SxReferenceCountable {
public:
    static constexpr std::int32_t kNoOffset = std::numeric_limits<std::int32_t>::min();

    // With a character and both offsets, the edges lie that far from a sample's first point towards its second, scaled
    // as the bone is.
    GcMotionBlur(ScIdentifier bone, ScAutoRefPtr<ScDrawableMaterial> material, float duration, std::int32_t offsetA,
                 std::int32_t offsetB, GcCharacter* character);
    // The edges are the points that it is given.
    GcMotionBlur(ScAutoRefPtr<ScDrawableMaterial> material, float duration);
    ~GcMotionBlur() override;

    // The time is that since the sample before.
    void AddSample(ScPoint3d edge1, ScPoint3d edge2, float deltaTime);

    // Drops the samples that are older than the newest by the duration. A ribbon that is fed but not drawn needs this.
    void Trim();

    // Trims first. Leaves lighting, blending and additive off, and depth writes on.
    void Draw();

    ScIdentifier GetBone() const { return mBone; }
    std::size_t GetNumSamples() const { return mNumSamples; }

    bool mVisible = false;  // for the owner
    float mDuration = 0;    // seconds

private:
    void DrawStrip();
    void DropOldestSample();
    void FitTexCoords();

    GcCharacterLink mCharacter;
    ScIdentifier mBone;
    std::int32_t mOffsetA = kNoOffset;
    std::int32_t mOffsetB = kNoOffset;
    ScHeapDeque<float> mSampleTimes;       // oldest first
    ScAutoRefPtr<ScDrawableStrip> mStrip;  // two points for each sample
    std::uint32_t mNumSamples = 0;
    std::uint32_t mLastDrawnSamples = 0;  // the texture coordinates were laid out for this many
};
