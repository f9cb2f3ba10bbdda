/*
 * Lays a row of sprites through the midpoint between a light and the camera. Create turns the
 * names into a count, and SetBehavior must precede Flare, which gives the sprites their sizes and
 * life. While there are sprites, Advance turns the view axes to the camera, places the row again
 * and sets one alpha for all. Sprites refer to their places by index, so the shared array moves
 * them without touching the particles.
 */
#include "game/effects/emitters/GfLensFlareEmitter.h"

#include <cmath>

#include "engine/foundation/math/SfAngle.h"
#include "game/effects/emitters/GfEmitterScript.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfGame.h"

namespace {

constexpr float kLargestSizeAbove = 0.9f;  // of a signed random value

// Exact, unlike kDegreesToRadians.
constexpr float ToRadians(float degrees) { return degrees / 180 * kPi; }

// From the centre, by turns to either side: 0, 1, -1, 2, -2 and so on.
constexpr float StepsFromCenter(std::int32_t index) {
    // Integer division pairs the indices: 3 gives 1 + 1 = 2, and 4 gives -2.
    return static_cast<float>(index % 2 != 0 ? 1 + index / 2 : -(index / 2));
}

}  // namespace

void GcLensFlareEmitter::RegisterScriptClass() {
    constexpr std::size_t kLastIsOptional = 1;  // the eighth name

    GrEmitterClass<GcLensFlareEmitter>("GcLensFlareEmitter")
        .Function<&Create>("Create", kLastIsOptional)
        .Function<&GcLensFlareEmitter::SetPosition>("SetPosition")
        .Function<&GcLensFlareEmitter::SetPositionAt>("SetPositionAt")
        .Function<&GcLensFlareEmitter::SetBehavior>("SetBehavior")
        .Function<&OSIGcEmitterIgnore<bool>>("SetAdditive")
        .Function<&GcLensFlareEmitter::Flare>("Flare");
}

ScAutoRefPtr<GcLensFlareEmitter> GcLensFlareEmitter::Create(Name a, Name b, Name c, Name d, Name e, Name f, Name g,
                                                            Name h) {
    std::int32_t spriteCount = 0;
    // Only the count matters, so a missing name leaves no gap: with just the first and third
    // given, the sprites are 0 and 1. Eight names at most keep the index within mSpritePositions.
    for (const Name& name : {a, b, c, d, e, f, g, h}) spriteCount += name.has_value();
    return Launch<GcLensFlareEmitter>(spriteCount);
}

GcLensFlareEmitter::GcLensFlareEmitter(std::int32_t spriteCount) : mSpriteCount(spriteCount) { FaceCamera(); }

void GcLensFlareEmitter::SetPosition(GcCharacter* character, ScIdentifier bone, const ScVector& offset) {
    mAnchor = GcEmitterAnchor(character, bone);
    mOffset = offset;
}

void GcLensFlareEmitter::SetBehavior(StRGBABytes color, float minSize, float maxSize, float mainSize, float length,
                                     float startDegrees, float endDegrees, float duration) {
    mColor = GsParticleColor::FromBytes(color);
    mMinSize = minSize;
    mMaxSize = maxSize;
    mMainSize = mainSize;
    mLength = length;
    mStartAngle = ToRadians(startDegrees);
    mEndAngle = ToRadians(endDegrees);
    mDuration = duration;
}

void GcLensFlareEmitter::Flare() {
    // Advance does no layout while there are no particles, so the places must be ready before the
    // first sprite is added.
    ComputeSpritesLocations();
    for (std::int32_t i = 0; i < mSpriteCount; ++i) {
        auto* sprite = static_cast<Particle*>(AddParticle());
        if (!sprite) return;
        sprite->spriteIndex = i;
        sprite->size = i == 0 ? mMainSize : PickSize();
    }
}

void GcLensFlareEmitter::Advance() {
    // Also keeps the divisions by mDuration from running before SetBehavior has given it a value.
    if (!HasParticles()) return;
    ComputeSpritesLocations();
    // Runs from 0 to 2 over the duration, and alpha peaks at 1. With a duration of 2, both 0.5 and
    // 1.5 seconds give half of the colour's alpha.
    const float halves = 2 * mElapsed / mDuration;
    mAlpha = (halves > 1 ? 2 - halves : halves) * mColor.alpha;
}

void GcLensFlareEmitter::FaceCamera() {
    const ScVector view = GcGame::sMainCamera->GetTargetPosition() - GcGame::sMainCamera->GetCameraPosition();
    // Starts from the last frame's mUp, not from the world's, so the axes follow the camera from
    // frame to frame. The second product makes mUp square to the view again.
    mRight = SrCrossProduct(view, mUp).Normalized();
    mUp = SrCrossProduct(mRight, view).Normalized();
}

ScPoint3d GcLensFlareEmitter::ComputeCenter() {
    const ScPoint3d source = mAnchor.Place(mOffset);
    return source + (GcGame::sMainCamera->GetCameraPosition() - source) / 2;
}

void GcLensFlareEmitter::ComputeSpritesLocations() {
    FaceCamera();
    const ScPoint3d center = ComputeCenter();
    const float angle = mStartAngle + mElapsed / mDuration * (mEndAngle - mStartAngle);
    // Only the sideways part swings. At 0 degrees the line leans right at 45 degrees, at 90 it
    // stands upright, and at 180 it leans left; its height stays mLength, so it is longest when it
    // leans most.
    const ScVector line = mUp * mLength + mRight * (mLength * std::cos(angle));
    // With eight sprites a step is a quarter of the line, and they reach from -0.75 to 1 times the
    // line around the centre.
    const ScVector step = line * (2 / static_cast<float>(mSpriteCount));
    for (std::int32_t i = 0; i < mSpriteCount; ++i) mSpritePositions[i] = center + step * StepsFromCenter(i);
}

// Most sizes lie near the minimum, on either side of it.
float GcLensFlareEmitter::PickSize() const {
    if (SrRandomSigned() > kLargestSizeAbove) return mMaxSize;
    const ScVector drawn = GrRandomXYZ();
    // With sizes 2 and 10, three draws of 0.5 give 2 + 8 * 0.125 = 3; with one of them negative,
    // the result is 1.
    return mMinSize + (mMaxSize - mMinSize) * drawn.x * drawn.y * drawn.z;
}
