/*
 * Sends clouds along a band between two ends, each end with its own width, colour and size.
 * MakeClouds starts the emission and adds the first clouds, and Advance adds more by chance until
 * the time is up. InitParticle turns the difference between the ends into rates over the cloud's
 * life, and UpdateParticle applies these.
 */
#include "game/effects/emitters/GfCloudsEmitter.h"

#include <algorithm>

#include "engine/foundation/math/SfAngle.h"
#include "game/effects/emitters/GfEmitterTiming.h"

void GcCloudsEmitter::RegisterScriptClass() {
    HazeClass<GcCloudsEmitter>("GcCloudsEmitter")
        .Function<&GcCloudsEmitter::SetPosition>("SetPosition")
        .Function<&GcCloudsEmitter::SetColor>("SetColor")
        .Function<&GcCloudsEmitter::SetScale>("SetScale")
        .Function<&GcCloudsEmitter::SetSpeed>("SetSpeed")
        .Function<&OSIGcEmitterIgnore<bool>>("SetClipping")
        .Function<&GcCloudsEmitter::MakeClouds>("MakeClouds")
        .Function<&GcCloudsEmitter::Stop>("StopClouds");
}

void GcCloudsEmitter::SetPosition(const ScPoint3d& start, float startSpread, const ScPoint3d& end, float endSpread) {
    mStart.point = start;
    mStart.spread = startSpread;
    mEnd.point = end;
    mEnd.spread = endSpread;
}

void GcCloudsEmitter::SetColor(StRGBABytes start, std::int32_t startVariation, StRGBABytes end,
                               std::int32_t endVariation) {
    mStart.color = GsParticleColor::FromBytes(start);
    // Brings the variation to the 0 to 1 scale of the colours: half a full byte becomes 0.5.
    mStart.colorVariation = static_cast<float>(startVariation) / GsParticleColor::kFullByte;
    mEnd.color = GsParticleColor::FromBytes(end);
    mEnd.colorVariation = static_cast<float>(endVariation) / GsParticleColor::kFullByte;
}

void GcCloudsEmitter::SetScale(float startSize, float, float endSize, float) {
    mStart.size = startSize;
    mEnd.size = endSize;
}

void GcCloudsEmitter::SetSpeed(float speed, float variation) {
    mSpeed = speed;
    mSpeedVariation = variation;
}

void GcCloudsEmitter::MakeClouds(std::int32_t count, float rate, float duration) {
    Start(rate, duration);
    // Set only while these clouds are added, since InitParticle reads it. Left on, it would make
    // later clouds appear in the middle of their path. Half of an odd count is rounded down: 7
    // gives 3.
    mInitialBurst = true;
    AddParticles(count / 2);
    mInitialBurst = false;
}

void GcCloudsEmitter::InitParticle(Particle& cloud) {
    // Comes first because it sets the life, by which the rates below are divided. A size going
    // from 10 to 30 over 20 seconds grows by 1 per second.
    SetCourse(cloud);
    cloud.color = mStart.PickColor();
    cloud.colorRate = (mEnd.PickColor() - cloud.color) / cloud.mLife;
    cloud.size = mStart.size;
    cloud.sizeRate = (mEnd.size - mStart.size) / cloud.mLife;
    cloud.angle = mRotation + mRotationVariation * SrRandomUnit();
    cloud.spin = mRotation + mRotationVariation * SrRandomUnit();
    // Comes last, because it uses the rates and shortens the life from which they were worked out.
    if (mInitialBurst) GiveHeadStart(cloud);
}

SeParticleFate GcCloudsEmitter::UpdateParticle(Particle& cloud) const {
    cloud.position += cloud.velocity * mDeltaTime;
    cloud.color += cloud.colorRate * mDeltaTime;
    cloud.size += cloud.sizeRate * mDeltaTime;
    cloud.angle = SrWrapRadians(cloud.angle + cloud.spin * mDeltaTime);
    mTurbulence.Stir(cloud.position, cloud.mLife);
    return SeParticleFate::kKeep;
}

// Each channel shifts by its own random amount, so the hue varies as well as the brightness. The
// clamp keeps a shift from leaving the valid range.
GsParticleColor GcCloudsEmitter::End::PickColor() const {
    const ScVector shift = GrRandomXYZ() * colorVariation;
    const auto clamp = [](float channel) { return std::clamp(channel, 0.0f, 1.0f); };
    return {clamp(color.red + shift.x), clamp(color.green + shift.y), clamp(color.blue + shift.z)};
}

void GcCloudsEmitter::Advance() {
    EmitByChance(SrRandomUnit);
    if (GrCountDownUnlessEndless(mTimeLeft, mDeltaTime)) Stop();
}

void GcCloudsEmitter::SetCourse(Particle& cloud) {
    const bool clumped = DrawClumped();
    mLastClump = DrawPlace(mLastClump, clumped);
    const float speed = mSpeed + mSpeedVariation * SrRandomSigned();

    // Level and at right angles to the path. The two ends must not lie straight above each other,
    // as the cross product would then have no direction.
    const ScVector side = SrCrossProduct(mEnd.point - mStart.point, kYAxis).Normalized();
    cloud.position = mStart.point + side * (mLastClump * mStart.spread);
    // The same place counts at both ends, so neighbours keep their order across the band: at 0.5,
    // with spreads of 100 and 200, a cloud starts 50 to the side and ends 100 to the side.
    const ScVector path = mEnd.point + side * (mLastClump * mEnd.spread) - cloud.position;
    cloud.velocity = path.Normalized() * speed;
    // Just long enough to arrive: a path of 600 at a speed of 30 takes 20 seconds. If mMaxLife is
    // shorter, the cloud ends on the way.
    cloud.mLife = std::min(path.Length() / speed, mMaxLife);
}

// Its size and its angle stay those of a new cloud.
void GcCloudsEmitter::GiveHeadStart(Particle& cloud) {
    // A life of 20 seconds and a draw of 0.25 put the cloud 5 seconds along its path, with 15
    // left, so it still ends where it would have.
    const float seconds = cloud.mLife * SrRandomUnit();
    cloud.position += cloud.velocity * seconds;
    cloud.color += cloud.colorRate * seconds;
    cloud.mLife -= seconds;
}
