/*
 * Keeps a queue of edge pairs with their times and draws it as an additive strip. Each sample is
 * one time and two points, and adding and dropping change both queues and the count together.
 * Drawing trims old samples first, then lays out the texture coordinates again only if the count
 * has changed since the last drawing.
 */
#include "game/effects/trails/GfMotionBlur.h"

#include "engine/render/drawables/SfDrawableStrip.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "game/characters/GfCharacter.h"

GcMotionBlur::GcMotionBlur(ScIdentifier bone, ScAutoRefPtr<ScDrawableMaterial> material, float duration,
                           std::int32_t offsetA, std::int32_t offsetB, GcCharacter* character)
    : mDuration(duration),
      mCharacter(character),
      mBone(bone),
      mOffsetA(offsetA),
      mOffsetB(offsetB),
      mStrip(SrNew<ScDrawableStrip>()) {
    mStrip->CreateWithMaterial(std::move(material));
}

GcMotionBlur::GcMotionBlur(ScAutoRefPtr<ScDrawableMaterial> material, float duration)
    : GcMotionBlur(ScIdentifier(0u), std::move(material), duration, kNoOffset, kNoOffset, nullptr) {}

GcMotionBlur::~GcMotionBlur() = default;

void GcMotionBlur::AddSample(ScPoint3d edge1, ScPoint3d edge2, float deltaTime) {
    if (mCharacter && mOffsetA != kNoOffset && mOffsetB != kNoOffset) {
        const float scale = mCharacter->GetBoneScale(mBone).x;
        const ScVector direction = (edge2 - edge1).Normalized();
        // The second edge comes first because both are measured from the unmoved first point. With
        // offsets 10 and 50 and a bone scale of 2, the edges lie 20 and 100 along the direction.
        edge2 = edge1 + direction * (static_cast<float>(mOffsetB) * scale);
        edge1 += direction * (static_cast<float>(mOffsetA) * scale);
    }
    mStrip->Points().push_back(edge1);
    mStrip->Points().push_back(edge2);
    // A running total; only differences between times matter.
    mSampleTimes.push_back(mSampleTimes.empty() ? deltaTime : mSampleTimes.back() + deltaTime);
    ++mNumSamples;
}

void GcMotionBlur::Trim() {
    constexpr float kTolerance = 0.00001f;
    // With a duration of 0.1 and times 0, 0.05 and 0.1, the first sample goes and the other two
    // stay. A duration of 0 empties the ribbon.
    while (!mSampleTimes.empty() && mSampleTimes.back() - mSampleTimes.front() > mDuration - kTolerance) {
        DropOldestSample();
        // One sample left over has no length to draw.
        if (GetNumSamples() == 1) DropOldestSample();
    }
}

void GcMotionBlur::Draw() {
    Trim();
    if (mNumSamples != 0) DrawStrip();
    // Set after drawing, which compares the new count with the old one.
    mLastDrawnSamples = mNumSamples;
}

void GcMotionBlur::DrawStrip() {
    FitTexCoords();

    ScDrawableContext& context = *ScGraphicsDriver::mDefaultContext;
    context.SetRenderMode(SeRenderMode::kAdditive, true);
    context.SetSeeThrough(true);
    context.SetUpUnlit();
    mStrip->Draw(context, {}, 0);
    context.SetRenderMode(SeRenderMode::kAdditive, false);
    context.SetSeeThrough(false);
}

void GcMotionBlur::DropOldestSample() {
    mSampleTimes.pop_front();
    mStrip->Points().pop_front();
    mStrip->Points().pop_front();
    --mNumSamples;
}

// They depend on the number of samples alone, which is steady for most of a ribbon's life.
void GcMotionBlur::FitTexCoords() {
    if (mNumSamples == mLastDrawnSamples) return;

    ScHeapDeque<ScPoint2d>& texCoords = mStrip->TexCoords();
    texCoords.clear();
    const float step = 1.0f / static_cast<float>(mNumSamples - 1);
    for (std::uint32_t i = 0; i + 1 < mNumSamples; ++i) {
        texCoords.push_back({static_cast<float>(i) * step, 1});
        texCoords.push_back({static_cast<float>(i) * step, 0});
    }
    // The last pair is written as exactly 1, free of rounding. Three samples give u = 0, 0.5 and
    // 1.
    texCoords.push_back({1, 1});
    texCoords.push_back({1, 0});
}
