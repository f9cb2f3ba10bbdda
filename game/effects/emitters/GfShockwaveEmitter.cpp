/*
 * Live rings share one set of rates for scale, height and colour. In each frame Advance prepares
 * the steps, tests for hits, emits a ring if one is due and removes the emitter once it is empty.
 * UpdateParticle adds the steps, so new settings also change the pace of rings already alive.
 */
#include "game/effects/emitters/GfShockwaveEmitter.h"

#include "engine/script/SfOSIArray.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/effects/emitters/GfEmitterScript.h"

namespace {

constexpr StRGBABytes kDefaultStartColor{.alpha = 1};

}  // namespace

void GcShockwaveEmitter::RegisterScriptClass() {
    constexpr std::size_t kAllButTheInterval = 7;
    GrEmitterClassWithVar<GcShockwaveEmitter>("GcShockwaveEmitter")
        .Function<&Create>("Create")
        .Function<&GcShockwaveEmitter::SetBehavior>("SetBehavior", kAllButTheInterval)
        .Function<&GcShockwaveEmitter::SetScale>("SetScale")
        .Function<&GcShockwaveEmitter::SetCollisionChecksPerSecond>("SetCollisionChecksPerSecond");
}

GcShockwaveEmitter::GcShockwaveEmitter(std::string_view model, float startScale, float endScale,
                                       const ScPoint3d& center, float ringLife, std::uint32_t ringCount)
    : GcModelEmitter(model, ""), mCenter(center), mRingLife(ringLife), mRingCount(ringCount) {
    SetScale(startScale, endScale, startScale, endScale);
    mColor.Set(kDefaultStartColor, {}, ringLife);
}

void GcShockwaveEmitter::SetBehavior(float interval, StRGBABytes startColor, StRGBABytes endColor,
                                     const ScVector& angles, float fadeInTime, bool) {
    mEmitInterval = interval;
    mAngles = angles * kDegreesToRadians;
    mFadeInTime = fadeInTime;
    mColor.Set(startColor, endColor, mRingLife);
    // Alpha leaves its start value only when the fade-in ends, so it has just the rest of the life
    // to reach the end value. With a life of 2, a fade-in of 0.5 and byte alphas of 200 and 50, it
    // rises by 400 a second, then falls by 100.
    mColor.perSecond.alpha =
        (GsParticleColor::FromBytes(endColor).alpha - mColor.start.alpha) / (mRingLife - fadeInTime);
    // Without a fade-in, a ring of age 0 still takes the fade-in branch of UpdateParticle, so that
    // branch gets the ordinary rate.
    mFadeIn.perSecond = fadeInTime != 0 ? mColor.start.alpha / fadeInTime : mColor.perSecond.alpha;
}

void GcShockwaveEmitter::SetScale(float startScale, float endScale, float startHeight, float endHeight) {
    mScale.Set(startScale, endScale, mRingLife);
    mHeight.Set(startHeight, endHeight, mRingLife);
}

void GcShockwaveEmitter::SetCollisionChecksPerSecond(float rate, float innerFactor, float outerFactor,
                                                     float heightFactor) {
    mChecks.SetChecksPerSecond(rate);
    mInnerFactor = innerFactor;
    mOuterFactor = outerFactor;
    mHeightFactor = heightFactor;
}

void GcShockwaveEmitter::InitParticle(Particle& ring) const {
    ring.mLife = mRingLife;
    ring.color = mFadeInTime == 0 ? mColor.start : mColor.start.WithAlpha(0);
    ring.scale = mScale.start;
    ring.height = mHeight.start;
    ring.orientation = ScFastMatrix::RotationXYZ(mAngles);
}

SeParticleFate GcShockwaveEmitter::UpdateParticle(Particle& ring) const {
    ring.scale += mScale.step;
    ring.height += mHeight.step;
    const float age = mRingLife - ring.mLife;
    ring.color += age > mFadeInTime ? mColor.step : mColor.step.WithAlpha(mFadeIn.step);
    return SeParticleFate::kKeep;
}

void GcShockwaveEmitter::DrawParticle(const Particle& ring) const {
    ScFastMatrix world = ScFastMatrix::Scaling({ring.scale, ring.height, ring.scale}) * ring.orientation;
    world.SetTranslation(mCenter);
    DrawModel(world, ring.color);
}

void GcShockwaveEmitter::Advance() {
    GrBeginFrame(mDeltaTime, mScale, mHeight, mColor, mFadeIn);
    // This precedes the birth, so a ring is not tested in the frame in which it is born. The birth
    // precedes the check for emptiness, or the emitter would go before its first ring.
    if (mChecks.TakeDue(mElapsed)) ReportHits(ComputeCollisions());
    if (IsRingDue()) {
        AddParticle();
        // Lateness is not made up: with an interval of 0.1 and steady frames of 0.04, rings come
        // 0.12 apart.
        mLastEmitTime = mElapsed;
        ++mRingsEmitted;
    }
    if (!HasParticles()) kill();
}

bool GcShockwaveEmitter::IsRingDue() const {
    return mRingsEmitted < mRingCount && (mRingsEmitted == 0 || mElapsed - mLastEmitTime > mEmitInterval);
}

ScAutoRefPtr<ScOSIArray> GcShockwaveEmitter::ComputeCollisions() const {
    if (!HasParticles()) return SrNew<ScOSIArray>();
    // The widest ring need not be the oldest, as rings may shrink. With the default factors, a
    // scale of 4 gives radii of 4 and 8.
    const Particle* largest = &GetParticle<Particle>(0);
    for (std::int32_t i = 1; i < GetNumParticles(); ++i) {
        if (const Particle& ring = GetParticle<Particle>(i); ring.scale > largest->scale) largest = &ring;
    }
    return GcCharacterDirector::ProjectileBlastRingCollision(
        mCenter, mInnerFactor * largest->scale, mOuterFactor * largest->scale, mHeightFactor * largest->height, false);
}
