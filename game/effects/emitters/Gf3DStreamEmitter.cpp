/*
 * Emits pieces, flies them and looks for the characters they touch. Scripts set the stream up and
 * start it; Advance then adds the pieces that are due and runs the collision checks. InitParticle
 * copies life, colour, scale and motion into a new piece, so later changes to those miss the
 * pieces in flight, while acceleration, cut-off and fade time are read afresh in every frame. A
 * piece's angular velocity decides how it turns: by its own spin or, when that is zero, by the
 * changes in its velocity.
 */
#include "game/effects/emitters/Gf3DStreamEmitter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/foundation/math/SfAngle.h"
#include "engine/script/SfOSIArray.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/effects/emitters/GfEmitterScript.h"

namespace {

using Particle = Gc3DStreamEmitter::Particle;

// A shorter vector counts as having no direction. This keeps TurnAbout from dividing by almost
// nothing and makes SetVelocity try another axis.
constexpr float kShortestDirection = 0.001f;

// These add up to 1, so that in the end a piece has turned as far as its flight has.
constexpr float kRotationSmoothing = 0.95f;
constexpr float kRotationFollow = 0.05f;

constexpr float kBounceSpeedShare = 0.5f;
constexpr float kBounceSpin = 0.01f;  // radians per second

// A model's vertex colours are moved by the difference from white.
constexpr GsParticleColor kModelColorOffset{-1, -1, -1, 0};

constexpr float kLandingBand = 20;  // so near the cut-off height, a piece touches nobody
constexpr float kRadiusPerExtent = 0.6f;

// Along the axes; empty at first.
struct Box {
    void Include(const ScPoint3d& point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
    }

    // The box starts inside out, so that the first point included sets both corners. Until then
    // its extent is meaningless.
    ScPoint3d low = kOnePoint3d * std::numeric_limits<float>::max();
    ScPoint3d high = -low;
};

// The signed angle about a unit axis; none if either vector lies along the axis.
std::optional<float> TurnAbout(const ScVector& axis, ScVector from, ScVector to) {
    // Taking away the part along the axis leaves the two vectors as seen from along it. This holds
    // only for an axis of length 1.
    from -= axis * SrDotProduct(from, axis);
    to -= axis * SrDotProduct(to, axis);
    const float fromLength = from.Length();
    const float toLength = to.Length();
    if (fromLength < kShortestDirection || toLength < kShortestDirection) return std::nullopt;

    // Rounding can push the cosine slightly past 1, for which acos has no result.
    const float angle = std::acos(std::clamp(SrDotProduct(from, to) / (fromLength * toLength), -1.0f, 1.0f));
    // The arc cosine cannot tell left from right, so the cross product gives the sign: about z,
    // from x to y is +90 degrees and from y to x is -90.
    return SrDotProduct(SrCrossProduct(from, to), axis) < 0 ? -angle : angle;
}

// The angles that turn one direction towards another. That about z only stands in for one of the other two.
ScVector computeRotation(const ScVector& from, const ScVector& to) {
    // For a piece that was going straight up there is no angle about y, so it turns about x and z
    // instead.
    const std::optional<float> x = TurnAbout(kXAxis, from, to);
    const std::optional<float> y = TurnAbout(kYAxis, from, to);
    return {x.value_or(0), y.value_or(0), x && y ? 0 : TurnAbout(kZAxis, from, to).value_or(0)};
}

// An angular velocity of exactly zero is the mark of a piece that turns with its flight.
bool Spins(const Particle& piece) { return piece.angularVelocity != kZeroVector; }

// A new piece is brought into range by as many turns as it takes; one in flight by one turn a frame at most.
void WrapRotation(Particle& piece, float (*wrap)(float)) {
    piece.rotation = {wrap(piece.rotation.x), wrap(piece.rotation.y), wrap(piece.rotation.z)};
}

// Spreads each turn over many frames. A single turn of 0.2 radians adds 0.01 in its own frame,
// 0.0095 in the next and so on, up to 0.2 in all. The shares are per frame, not per second, so the
// lag depends on the frame rate.
void TurnWithFlight(Particle& piece, const ScVector& previousVelocity) {
    piece.smoothedTurn = piece.smoothedTurn * kRotationSmoothing + computeRotation(previousVelocity, piece.velocity);
    piece.rotation += piece.smoothedTurn * kRotationFollow;
}

// Called for a falling piece, which it sends up with half its speed in every direction: (100,
// -400, 0) becomes (50, 200, 0). A piece without spin is given a slight one, and so tumbles from
// then on instead of following its flight.
void Bounce(Particle& piece) {
    piece.velocity.y = -piece.velocity.y;
    piece.velocity *= kBounceSpeedShare;
    if (!Spins(piece)) piece.angularVelocity = GrRandomXYZ() * kBounceSpin;
}

}  // namespace

void Gc3DStreamEmitter::RegisterScriptClass() {
    GrEmitterClassWithVar<Gc3DStreamEmitter>("Gc3DStreamEmitter")
        .Function<&Create>("Create")
        .Function<&Gc3DStreamEmitter::SetPosition>("SetPosition")
        .Function<&Gc3DStreamEmitter::SetVelocity>("SetVelocity")
        .Function<&Gc3DStreamEmitter::SetAcceleration>("SetAcceleration")
        .Function<&Gc3DStreamEmitter::SetOrientation>("SetOrientation")
        .Function<&Gc3DStreamEmitter::SetAngularVelocity>("SetAngularVelocity")
        .Function<&Gc3DStreamEmitter::SetBehavior>("SetBehavior")
        .Function<&Gc3DStreamEmitter::SetYCutOff>("SetYCutOff")
        .Function<&Gc3DStreamEmitter::SetSpread>("SetSpread")
        .Function<&Gc3DStreamEmitter::SetFadeInTime>("SetFadeInTime")
        .Function<&Gc3DStreamEmitter::SetCollisionChecksPerSecond>("SetCollisionChecksPerSecond")
        .Function<&Gc3DStreamEmitter::StartStream>("StartStream")
        .Function<&Gc3DStreamEmitter::StopStream>("StopStream")
        .Function<&OSIGcEmitterIgnore<bool>>("SetAdditive");
}

// Also finds two unit axes at right angles to the stream, for SpreadAcrossStream. The first comes
// from the x axis, or from the y axis if the stream runs along x, where the cross product
// vanishes. For a stream straight up they are -z and -x.
void Gc3DStreamEmitter::SetVelocity(const ScVector& velocity, float variance) {
    mVelocity = {velocity, variance};
    ScVector across = SrCrossProduct(-kXAxis, velocity);
    if (across.Length() < kShortestDirection) across = SrCrossProduct(-kYAxis, velocity);
    mSpreadAxisU = across.Normalized();
    mSpreadAxisV = SrCrossProduct(velocity, across).Normalized();
}

void Gc3DStreamEmitter::SetOrientation(const ScVector& angles, float) { mOrientation = angles * kDegreesToRadians; }

void Gc3DStreamEmitter::SetAngularVelocity(const ScVector& anglesPerSecond, float variance) {
    mAngularVelocity = {anglesPerSecond * kDegreesToRadians, variance * kDegreesToRadians};
}

void Gc3DStreamEmitter::SetBehavior(ScFlags<CutOff> cutOff, float life, float scale, float scaleVariance,
                                    StRGBABytes startColor, StRGBABytes endColor, float) {
    mCutOffFlags = cutOff;
    mLife = life;
    mBaseScale = scale;
    mScaleVariance = scaleVariance;
    mColor.Set(startColor, endColor, life);
}

// The first piece is made before this returns, so position, velocity and behaviour have to be set
// earlier. The collision timer is asked with mElapsed, so it has to restart whenever that goes
// back to zero.
void Gc3DStreamEmitter::StartStream(float rate, float duration) {
    mElapsed = 0;
    mDuration = duration;
    mEmission.Restart(rate);
    mChecks.Restart();
    mStreaming = true;
    AddParticle();
}

void Gc3DStreamEmitter::InitParticle(Particle& piece) const {
    piece.mLife = mLife;
    piece.color = mColor.start;
    piece.colorRate = mColor.perSecond;
    piece.rotation = mOrientation;
    piece.scale = mBaseScale + mScaleVariance * SrRandomSigned();

    // Sharing it ties the variations together: with (0.5, 0, 0), a position variance of 10 and a
    // velocity variance of 100, a piece starts 5 further along x and also flies 50 faster that
    // way.
    const ScVector random = GrRandomZYX();  // one for all that varies
    piece.position = mPosition.Pick(random);
    piece.velocity = mVelocity.Pick(random);
    piece.angularVelocity = mAngularVelocity.Pick(random);
    // Only a piece without spin is spread. Its departure from the mean velocity counts as its
    // first turn, so over the next frames it comes to lean the way it flies.
    if (!Spins(piece)) {
        piece.velocity += SpreadAcrossStream(random);
        TurnWithFlight(piece, mVelocity.mean);
        WrapRotation(piece, SrWrapRadians);
    }
}

// Scales the random vector by a share of the mean speed, 60 for a speed of 400 and a spread of
// 0.15, and keeps only the part across the stream, so the spread widens the stream without
// changing the speed along it.
ScVector Gc3DStreamEmitter::SpreadAcrossStream(const ScVector& random) const {
    const ScVector spread = random * (mSpread * mVelocity.mean.Length());
    return mSpreadAxisU * SrDotProduct(spread, mSpreadAxisU) + mSpreadAxisV * SrDotProduct(spread, mSpreadAxisV);
}

SeParticleFate Gc3DStreamEmitter::UpdateParticle(Particle& piece) const {
    piece.color += piece.colorRate * mDeltaTime;
    // Both conditions matter: a piece that has just bounced may still be below the height, but it
    // is rising and must not bounce again.
    if (piece.position.y < mYCutOff && piece.velocity.y < 0) {
        // Tested before the bounce, so that rest wins. The piece keeps its downward velocity and
        // skips Fly, so it ends up here again in each frame while the height stays above it.
        if (mCutOffFlags.Has(CutOff::kRest)) return SeParticleFate::kKeep;
        if (!mCutOffFlags.Has(CutOff::kBounce)) return SeParticleFate::kKill;
        Bounce(piece);
    }
    Fly(piece);
    return SeParticleFate::kKeep;
}

// The position moves by the old velocity, before the acceleration counts. With -980 and a frame of
// 0.02 seconds, a piece at rest stays put for one frame and then falls at 19.6 per second.
void Gc3DStreamEmitter::Fly(Particle& piece) const {
    const ScVector previousVelocity = piece.velocity;
    piece.position += piece.velocity * mDeltaTime;
    piece.velocity += mAcceleration * mDeltaTime;
    if (Spins(piece)) {
        piece.rotation += piece.angularVelocity * mDeltaTime;
    } else {
        TurnWithFlight(piece, previousVelocity);
    }
    // A single fold keeps up only while a piece turns by no more than one full turn in a frame.
    WrapRotation(piece, SrFoldRadiansOnce);
}

void Gc3DStreamEmitter::DrawParticle(const Particle& piece) const {
    // A white piece gives an offset of 0 and leaves the model as it is; a red of 0.25 gives -0.75.
    // Alpha is not shifted.
    GsParticleColor color = mUsesModel ? piece.color + kModelColorOffset : piece.color;
    // With a fade time of 1 second and 0.25 seconds left to live, a quarter of the alpha remains.
    if (piece.mLife <= mFadeInTime) color.alpha *= piece.mLife / mFadeInTime;
    DrawModel({.scale = kOnePoint3d * piece.scale, .rotation = piece.rotation, .position = piece.position}, color);
}

void Gc3DStreamEmitter::Advance() {
    if (mElapsed > mDuration) mStreaming = false;
    if (mStreaming) AddParticles(mEmission.TakeDue(mDeltaTime));
    // Checks go on after the stream has stopped, because pieces still in flight can touch someone.
    if (mChecks.TakeDue(mElapsed)) ReportHits(ComputeCollisions());
}

ScAutoRefPtr<ScOSIArray> Gc3DStreamEmitter::ComputeCollisions() const {
    Box box;
    bool anyInTheAir = false;
    for (std::int32_t i = 0; i < GetNumParticles(); ++i) {
        const ScPoint3d& position = GetParticle<Particle>(i).position;
        // Measured both ways, so pieces resting just below the height are left out like those
        // about to land.
        const float clearance = std::fabs(position.y - mYCutOff);
        if (clearance >= kLandingBand) box.Include(position);
        if (clearance > kLandingBand) anyInTheAir = true;
    }
    // A piece beyond the band has also been put into the box, so past this line the box holds at
    // least one point. An empty result is still reported.
    if (GetNumParticles() < 2 || !anyInTheAir) return SrNew<ScOSIArray>();

    const ScVector extent = box.high - box.low;
    // The longest side decides: a box of 100 by 40 by 40 gives a radius of 60, which reaches 10
    // past each end of the long side.
    const float radius = kRadiusPerExtent * std::max({extent.x, extent.y, extent.z});
    return GcCharacterDirector::ProjectileCollision((box.low + box.high) / 2, radius, false);
}
