/*
 * Keeps a segment burning. Each frame Advance works out the steps of colour, size and rise, moves
 * the segment and adds the flames that are due; UpdateParticle then applies those steps to each
 * flame. Both fades ramp between their own figures and the interval and life that SetBehavior
 * stored, so the behaviour has to be set before a fade. A stop ends the births only, and the
 * living flames burn out.
 */
#include "game/effects/emitters/GfFireEmitter.h"

#include "game/effects/emitters/GfEmitterScript.h"

namespace {

constexpr std::int32_t kDefaultCount = 70;
constexpr float kDefaultSize = 1;
constexpr StRGBABytes kDefaultColor{255, 255, 255, 255};
constexpr float kDefaultLife = 0.5f;
constexpr float kDefaultRise = 1;

}  // namespace

void GcFireEmitter::RegisterScriptClass() {
    GrEmitterClass<GcFireEmitter>("GcFireEmitter")
        .Function<&Create>("Create")
        .Function<&CreateAt>("CreateAt")
        .Function<&GcFireEmitter::SetBehavior>("SetBehavior")
        .Function<&GcFireEmitter::FadeIn>("FadeIn")
        .Function<&GcFireEmitter::FadeOut>("FadeOut")
        .Function<&GcFireEmitter::Stop>("Stop")
        .Function<&GcFireEmitter::SetPosition>("SetPosition")
        .Function<&GcFireEmitter::Turbulence>("Turbulence")
        .Function<&OSIGcEmitterIgnore<bool>>("SetAdditive")
        .Function<&OSIGcEmitterIgnore<bool>>("DoClipping")
        .Function<&OSIGcEmitterIgnore<std::string_view>>("AddSoundEffect")
        .Function<&OSIGcEmitterIgnore<float, float, bool>>("SetSoundDistanceVolume");
}

GcFireEmitter::GcFireEmitter(std::string_view texture, const GcEmitterSegment& segment)
    : GcSpriteEmitter(texture, Blend::kAdditive), mSegment(segment) {
    SetBehavior(kDefaultCount, kDefaultSize, kDefaultSize, kDefaultColor, kDefaultColor, kDefaultLife, kDefaultRise, 0);
}

void GcFireEmitter::SetBehavior(std::int32_t count, float startSize, float endSize, StRGBABytes startColor,
                                StRGBABytes endColor, float life, float rise, float growTime) {
    // The default 70 flames with a life of 0.5 make one birth in about 0.007 seconds, so that 70
    // are alive at once.
    mEmitInterval = life / static_cast<float>(count);
    mParticleLife = mBehaviorLife = life;
    mColor.Set(startColor, endColor, life);
    // With a life of 2 and a grow time of 0.5, the change to the end size is spread over the
    // remaining 1.5.
    mSize.Set(startSize, endSize, life - growTime);
    // Without a grow time both rates are the same, because UpdateParticle still takes the growth
    // step for a flame whose age is not above 0.
    mGrowth.perSecond = growTime != 0 ? startSize / growTime : mSize.perSecond;
    mGrowTime = growTime;
    mRise.perSecond = rise;
}

void GcFireEmitter::FadeIn(float time, float count, float life) {
    mFadeInEnd = time;
    // This also calls off a stop or a fade-out, so a fire that was put out can be lit again.
    mFadingOut = mStopped = mKillWhenDone = false;
    mParticleLife = life;
    mFadeInterval = life / count;
    // From 10 flames to 70, with a life of 0.5 and a time of 2, the interval goes from 0.05 to
    // about 0.007, a rate of about -0.021 per second.
    mIntervalRate = (mEmitInterval - mFadeInterval) / time;
    mLifeRate = (mBehaviorLife - life) / time;
}

void GcFireEmitter::FadeOut(float time, float count, float life, bool killWhenDone) {
    // The rates below divide by the time, so a fade without any is a plain stop.
    if (time <= 0) {
        Stop(killWhenDone);
        return;
    }
    mFadeOutEnd = mElapsed + time;
    mFadingOut = true;
    mKillWhenDone = killWhenDone;
    mFadeInterval = mEmitInterval;
    mIntervalRate = (life / count - mEmitInterval) / time;
    mLifeRate = (life - mParticleLife) / time;
}

void GcFireEmitter::Stop(bool killWhenDone) {
    mStopped = true;
    mKillWhenDone = killWhenDone;
}

// Flames are spread over the segment's motion, a frame back and a frame ahead, so that a fast one leaves no gaps.
void GcFireEmitter::InitParticle(Particle& flame) const {
    const float framesBack = SrRandomSigned();
    const float along = SrRandomUnit();
    // mStartChange points backwards: if the start moved from 0 to 3 it is -3, so framesBack of 1
    // gives 0 and -1 gives 6. The span uses the same framesBack, which keeps the flame on one
    // position of the moving segment.
    flame.position = mSegment.GetWorldStart() + mStartChange * framesBack;
    flame.position += (mSegment.GetWorldSpan() + mSpanChange * framesBack) * along;
    flame.color = mColor.start;
    flame.size = mGrowTime == 0 ? mSize.start : 0;
    flame.mLife = mParticleLife;
}

SeParticleFate GcFireEmitter::UpdateParticle(Particle& flame) const {
    const float age = mBehaviorLife - flame.mLife;
    flame.size += age > mGrowTime ? mSize.step : mGrowth.step;
    flame.color += mColor.step;
    mTurbulence.Stir(flame.position, flame.mLife);
    flame.position.y += mRise.step;
    return SeParticleFate::kKeep;
}

void GcFireEmitter::Advance() {
    // The steps must be set before the particles are updated, even when stopped, since the flames
    // still alive use them.
    GrBeginFrame(mDeltaTime, mColor, mSize, mGrowth, mRise);
    PlaceSegment();
    if (!mStopped) Emit();
    // Flames in the air keep the emitter, and so does anyone who still holds it and could call
    // FadeIn.
    if (mKillWhenDone && !HasParticles() && IsAbandoned()) kill();
}

void GcFireEmitter::PlaceSegment() {
    // Copies, since Place overwrites both values.
    const ScPoint3d previousStart = mSegment.GetWorldStart();
    const ScVector previousSpan = mSegment.GetWorldSpan();
    mSegment.Place();
    mStartChange = previousStart - mSegment.GetWorldStart();
    mSpanChange = previousSpan - mSegment.GetWorldSpan();
}

void GcFireEmitter::Emit() {
    const bool fadingIn = mElapsed < mFadeInEnd;
    const bool fading = fadingIn || mFadingOut;
    if (fading) {
        mFadeInterval += mIntervalRate * mDeltaTime;
        mParticleLife += mLifeRate * mDeltaTime;
    }
    AddParticles(mClock.TakeDue(mElapsed, fading ? mFadeInterval : mEmitInterval));

    // While a fade-in's time is still running, a fade-out cannot end the fire.
    if (mFadingOut && !fadingIn && mElapsed > mFadeOutEnd) {
        mFadingOut = false;
        mStopped = true;
    }
}
