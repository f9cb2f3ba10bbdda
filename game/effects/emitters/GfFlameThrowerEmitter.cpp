/*
 * Blows sprites out of a nozzle and tells the script whom they touch. SetParticleBehavior gives
 * the changes of colour and size, SetStreamBehavior the times, and StartStream divides one by the
 * other, so it has to come after both. Each frame Advance sets the steps, places the nozzle,
 * checks for hits and then emits. Only sprites marked as probes are checked, and they are spaced
 * by time, so that a denser stream does not need more checks. When the stream stops, sprites in
 * flight carry on.
 */
#include "game/effects/emitters/GfFlameThrowerEmitter.h"

#include <algorithm>

#include "engine/script/SfOSIArray.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/effects/emitters/GfEmitterScript.h"

namespace {

constexpr float kProbeRadius = 25;
constexpr float kProbeSpacing = 25;  // at full speed

void AppendMissing(ScOSIArray& characters, const ScOSIArray& others) {
    for (const ScOSIVariant& other : others) {
        // Compares payloads, so a character that several probes touch is listed once.
        if (std::ranges::count(characters, other.Payload(), &ScOSIVariant::Payload) == 0) {
            characters.push_back(other.Duplicate());
        }
    }
}

}  // namespace

void GcFlameThrowerEmitter::RegisterScriptClass() {
    GrEmitterClassWithVar<GcFlameThrowerEmitter>("GcFlameThrowerEmitter")
        .Function<&Create>("Create")
        .Function<&GcFlameThrowerEmitter::SetParticleBehavior>("SetParticleBehavior")
        .Function<&GcFlameThrowerEmitter::SetStreamBehavior>("SetStreamBehavior")
        .Function<&GcFlameThrowerEmitter::SetPosition>("SetPosition")
        .Function<&GcFlameThrowerEmitter::Turbulence>("Turbulence")
        .Function<&GcFlameThrowerEmitter::StartStream>("StartStream")
        .Function<&GcFlameThrowerEmitter::StopStream>("StopStream")
        .Function<&GcFlameThrowerEmitter::SetCollisionChecksPerSecond>("SetCollisionChecksPerSecond")
        .Function<&OSIGcEmitterIgnore<bool>>("DoClipping");
}

// A phase without time gets rates that are no numbers, but no sprite is ever in it.
void GcFlameThrowerEmitter::Phase::WorkOutRates() {
    color.perSecond = colorChange / time;
    size.perSecond = sizeChange / time;
}

void GcFlameThrowerEmitter::Phase::Step(Particle& sprite) const {
    sprite.size += size.step;
    sprite.color += color.step;
    sprite.position.y += rise.step;
}

void GcFlameThrowerEmitter::SetParticleBehavior(StRGBABytes color1, StRGBABytes color2, StRGBABytes color3, float size1,
                                                float size2, float size3, bool additive) {
    const GsParticleColor middleColor = GsParticleColor::FromBytes(color2);
    mStartColor = GsParticleColor::FromBytes(color1);
    // Changes are stored instead of rates, because the phase times come from another call.
    mFirstPhase.colorChange = middleColor - mStartColor;
    mLastPhase.colorChange = GsParticleColor::FromBytes(color3) - middleColor;
    mStartSize = size1;
    mFirstPhase.sizeChange = size2 - size1;
    mLastPhase.sizeChange = size3 - size2;
    SetAdditive(additive);
}

void GcFlameThrowerEmitter::SetStreamBehavior(std::int32_t count, float speed, float firstRise, float middleRise,
                                              float lastRise, float slowDown, float firstPhaseTime,
                                              float lastPhaseTime) {
    mFirstPhase.rise.perSecond = firstRise;
    mMiddleRise.perSecond = middleRise;
    mLastPhase.rise.perSecond = lastRise;
    mFirstPhase.time = firstPhaseTime;
    mLastPhase.time = lastPhaseTime;
    mSpeed = speed;
    // With a reach of 500 and a speed of 250 a sprite lives for 2 seconds. A count of 100 then
    // gives a birth every 0.02, a slowDown of 100 takes off 50 per second, and a probe is due
    // every 0.1, which is about every fifth sprite.
    mStreamLife = mReach / speed;
    mEmitInterval = mStreamLife / static_cast<float>(count);
    mSpeedChange.perSecond = -slowDown / mStreamLife;
    mMarkInterval = kProbeSpacing / speed;
}

void GcFlameThrowerEmitter::StartStream() {
    mFirstPhase.WorkOutRates();
    mLastPhase.WorkOutRates();
    mStreaming = true;
}

void GcFlameThrowerEmitter::InitParticle(Particle& sprite) {
    sprite.mLife = mStreamLife;
    // Reading the mark also clears it, so that one mark makes one probe.
    sprite.isProbe = std::exchange(mMarkNext, false);
    sprite.color = mStartColor;
    sprite.size = mFirstPhase.time == 0 ? mStartSize : 0;
    sprite.speed = GrRaiseLowHalf(SrRandomUnit()) * mSpeed;
    sprite.position = mNozzle.GetWorldStart();
    sprite.direction = mNozzle.GetWorldSpan().Normalized();
}

SeParticleFate GcFlameThrowerEmitter::UpdateParticle(Particle& sprite) const {
    // The last phase is tested first and so wins where the two overlap. With a life of 1, a first
    // phase of 0.3 and a last of 0.2, a sprite is in the first until 0.7 is left and in the last
    // from 0.2 on. Between them colour and size hold still, and only the rise goes on.
    if (sprite.mLife <= mLastPhase.time) {
        mLastPhase.Step(sprite);
    } else if (mStreamLife - sprite.mLife < mFirstPhase.time) {
        mFirstPhase.Step(sprite);
    } else {
        sprite.position.y += mMiddleRise.step;
    }
    sprite.speed += mSpeedChange.step;
    mTurbulence.Stir(sprite.position, sprite.mLife);
    sprite.position += sprite.direction * (sprite.speed * mDeltaTime);
    return SeParticleFate::kKeep;
}

void GcFlameThrowerEmitter::Advance() {
    GrBeginFrame(mDeltaTime, mFirstPhase, mMiddleRise, mLastPhase, mSpeedChange);
    mNozzle.Place();
    // The steps above are needed even without a stream, for the sprites that are still in flight.
    if (!mStreaming) return;
    // Done before the births, so a sprite is not checked in the frame in which it leaves the
    // nozzle.
    if (mChecks.TakeDue(mElapsed)) ReportHits(ComputeCollisions());
    Emit();
}

void GcFlameThrowerEmitter::Emit() {
    for (std::int32_t due = mClock.TakeDue(mElapsed, mEmitInterval); due > 0; --due) {
        if (mElapsed - mLastMarkTime > mMarkInterval) {
            mMarkNext = true;
            // Moves on by one interval, not to the present, so that late marks are made up for.
            // With 1.0 elapsed, a last mark at 0.75 and an interval of 0.1, the next two births
            // are both marked.
            mLastMarkTime += mMarkInterval;
        }
        // Added singly, because InitParticle must find the mark that was set for this very sprite.
        AddParticle();
    }
}

ScAutoRefPtr<ScOSIArray> GcFlameThrowerEmitter::ComputeCollisions() const {
    // There are three results: an empty array when there are no sprites, null when there are
    // sprites but no probe among them, and otherwise an array of those touched, which may be
    // empty.
    if (!HasParticles()) return SrNew<ScOSIArray>();

    ScAutoRefPtr<ScOSIArray> touched;
    for (std::int32_t i = 0; i < GetNumParticles(); ++i) {
        const Particle& sprite = GetParticle<Particle>(i);
        if (!sprite.isProbe) continue;
        if (!touched) touched = SrNew<ScOSIArray>();
        AppendMissing(*touched, *GcCharacterDirector::ProjectileCollision(sprite.position, kProbeRadius, false));
    }
    return touched;
}
