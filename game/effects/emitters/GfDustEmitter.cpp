/*
 * Scatters motes in a box and ages them in two halves. MakeDust starts a spell of emission and
 * adds its first motes at once; after that Advance adds more by chance each frame until the time
 * has run out. Colours and sizes are read afresh in each update, so a new setting also changes the
 * motes already in the air.
 */
#include "game/effects/emitters/GfDustEmitter.h"

#include "engine/foundation/math/SfAngle.h"

namespace {

// The share is not clamped: Mix(10, 20, -1) is 0, as far below 10 as 20 is above it.
constexpr float Mix(float from, float to, float share) { return from * (1 - share) + to * share; }

}  // namespace

void GcDustEmitter::RegisterScriptClass() {
    HazeClass<GcDustEmitter>("GcDustEmitter")
        .Function<&GcDustEmitter::SetPosition>("SetPosition")
        .Function<&GcDustEmitter::SetColor>("SetColor")
        .Function<&GcDustEmitter::SetScale>("SetScale")
        .Function<&GcDustEmitter::MakeDust>("MakeDust")
        .Function<&GcDustEmitter::Stop>("StopDust");
}

void GcDustEmitter::SetPosition(const ScPoint3d& corner1, const ScPoint3d& corner2) {
    mCorner1 = corner1;
    mCorner2 = corner2;
}

void GcDustEmitter::SetColor(StRGBABytes young, StRGBABytes old, StRGBABytes, std::int32_t) {
    mYoungColor = GsParticleColor::FromBytes(young);
    mOldColor = GsParticleColor::FromBytes(old);
}

void GcDustEmitter::SetScale(float startSize, float middleSize, float endSize, float) {
    mStartSize = startSize;
    mMiddleSize = middleSize;
    mEndSize = endSize;
}

void GcDustEmitter::MakeDust(std::int32_t count, float rate, float duration) {
    Start(rate, duration);
    AddParticles(count);
}

void GcDustEmitter::InitParticle(Particle& mote) {
    mote.mLife = mMaxLife;
    mote.position = PickPosition();
    mote.color = mYoungColor;
    mote.size = mStartSize;
    // The one variation serves twice, for the first angle and for the spin; at 0 the motes all
    // start unturned and spin at mRotation.
    mote.angle = mRotationVariation * SrRandomSigned();
    mote.spin = mRotation + mRotationVariation * SrRandomSigned();
}

SeParticleFate GcDustEmitter::UpdateParticle(Particle& mote) const {
    // Runs from 0 at birth to 2 at death. With a full life of 4, a mote with 3 left is at 0.5,
    // midway from the start size to the middle one; with 1 left it is at 1.5, midway from the
    // middle size to the end one. The colour does not blend but switches at 1.
    const float halves = 2 * (1 - mote.mLife / mMaxLife);
    const bool young = halves < 1;
    mote.color = young ? mYoungColor : mOldColor;
    mote.size = young ? Mix(mStartSize, mMiddleSize, halves) : Mix(mMiddleSize, mEndSize, halves - 1);
    mote.angle = SrWrapRadians(mote.angle + mote.spin * mDeltaTime);
    mTurbulence.Stir(mote.position, mote.mLife);
    return SeParticleFate::kKeep;
}

void GcDustEmitter::Advance() {
    EmitByChance(SrRandomSigned);  // so even a rate of 0 gives a mote in every other frame
    mTimeLeft -= mDeltaTime;
    if (mTimeLeft < 0) Stop();
}

ScPoint3d GcDustEmitter::PickPosition() {
    const bool clumped = DrawClumped();
    // One draw of clumped holds for all three axes. Each new place is written back, because the
    // next mote is drawn from it; what is kept are shares of the box, not world positions.
    for (float* place : {&mLastClump.x, &mLastClump.y, &mLastClump.z}) *place = DrawPlace(*place, clumped);
    return {Mix(mCorner1.x, mCorner2.x, mLastClump.x), Mix(mCorner1.y, mCorner2.y, mLastClump.y),
            Mix(mCorner1.z, mCorner2.z, mLastClump.z)};
}
