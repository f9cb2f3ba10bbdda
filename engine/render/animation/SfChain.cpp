/*
 * Simulates a chain of hanging rods, either as a rope whose links are all moved or as a pendulum
 * that yields a single angle. The rope update places link 0 at the root and works outwards: each
 * link reads its parent's new end and angles, steps its own angles by torque and damping, and
 * turns its bone. The pendulum update uses link 0 alone, to spot jolts of the root. Both work from
 * the start point, velocity and rates left by the previous update, so new motion has to be
 * measured before those are overwritten.
 */
#include "engine/render/animation/SfChain.h"

#include <algorithm>
#include <cmath>

#include "engine/foundation/math/SfAngle.h"
#include "engine/foundation/math/SfFastMatrix.h"

namespace {

constexpr float kStiffnessScale = 10000;
constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;

float ToRadians(float degrees) { return std::fmod(degrees, kFullTurn) * kDegreesToRadians; }
float Sine(float degrees) { return std::sin(ToRadians(degrees)); }
float Cosine(float degrees) { return std::cos(ToRadians(degrees)); }

// How many degrees a link may rise in one update, in which the root has moved by `move`.
float GetMaxRise(const ScVector& move, float dt) {
    constexpr float kFastMove = 5;
    constexpr float kRateWhenFast = 150;
    constexpr float kRate = 120;
    constexpr float kLeastRise = 3;
    // The 5 is a distance along one axis per update, not a speed. With a dt of 1/30 the limit is 5
    // degrees after a fast move and 7 otherwise.
    const bool fast = std::max({std::fabs(move.x), std::fabs(move.y), std::fabs(move.z)}) > kFastMove;
    return fast ? kRateWhenFast * dt : kRate * dt + kLeastRise;
}

// Multiplying on the right turns the bone about its own x axis, which leaves its origin in place.
void TurnAboutX(ScFastMatrix& matrix, float radians) {
    matrix = matrix * ScFastMatrix::RotationX(SrWrapRadiansTurnsFirst(radians));
}

}  // namespace

// A level link points along +x at azimuth 0 and along -z at 90. With length 2, elevation 30 and
// azimuth 90 the end lies (0, 1, -1.73) from the start.
void ScNode::CalculatePoint2() {
    const float level = Cosine(mElevation);
    mEnd = mStart + mLength * ScVector(level * Cosine(mAzimuth), Sine(mElevation), -level * Sine(mAzimuth));
}

// Works by differences from the stored start point and velocity, so it must run before mStart is
// overwritten, and dt must not be zero.
void ScNode::SetLinear(const ScPoint3d& point, float dt) {
    const ScVector velocity = (point - mStart) / dt;
    const ScVector acceleration = (velocity - mVelocity) / dt;
    mVerticalAcceleration = acceleration.y;
    mHorizontalAcceleration = acceleration.x * Cosine(mAzimuth) - acceleration.z * Sine(mAzimuth);
    mVelocity = velocity;
}

void ScNode::SetAngular(float elevation, float azimuth, float dt) {
    // The rate is taken before the angle is wrapped, so a step from 179 to 181 counts as +2
    // degrees although -179 is stored.
    mElevationRate = (elevation - mElevation) / dt;
    mAzimuthRate = (azimuth - mAzimuth) / dt;
    mElevation = std::fabs(elevation) > kHalfTurn ? elevation - std::copysign(kFullTurn, elevation) : elevation;
    mAzimuth = azimuth;
}

ScChain::ScChain(const StChainSettings& settings)
    : mFirstBone(settings.firstBone),
      mLinkLength(settings.linkLength),
      mGravity(settings.gravity),
      mStiffness(kStiffnessScale * settings.stiffness),
      mMass(settings.mass),
      mTaper(settings.taper) {
    NodeInitialization(settings.linkCount, settings.root);
}

void ScChain::NodeInitialization(std::uint32_t linkCount, const ScPoint3d& root) {
    constexpr float kCurlPerLink = 2;
    mLinks.reserve(linkCount);
    for (std::uint32_t i = 0; i < linkCount; ++i) {
        ScNode link(i == 0 ? root : mLinks.back().mEnd, 0, mLinkLength);
        // For link 0 this is the value that DetectJolt compares the first measured acceleration
        // with.
        link.mVerticalAcceleration = -mGravity;
        link.mElevation = kCurlPerLink * static_cast<float>(i);
        link.CalculatePoint2();
        mLinks.push_back(link);
    }
    CalculateDensity();
}

void ScChain::CalculateDensity() {
    constexpr float kTaperScale = 20;
    for (std::size_t i = 0; i < mLinks.size(); ++i) {
        // Falls from 1 at link 0 to 1/n at the last. With 4 links, mass 1 and taper 1 the
        // densities run from 21 down to 2.25.
        const float nearness = static_cast<float>(mLinks.size() - i) / static_cast<float>(mLinks.size());
        mLinks[i].mDensity = mMass * (1 + kTaperScale * mTaper * nearness * nearness);
    }
}

void ScChain::SetFlag(ScFlags<SeChainFlag> flags) {
    constexpr float kLeastTaper = 0.5f;
    constexpr float kDefaultTaper = 4;
    constexpr float kLeastMass = 0.1f;
    constexpr float kDefaultMass = 0.7f;
    mFlags = flags;
    // The pendulum divides by both values and the rope divides its springs by mMass, so neither
    // may stay near zero.
    if (mTaper < kLeastTaper) mTaper = kDefaultTaper;
    if (mMass < kLeastMass) mMass = kDefaultMass;
}

void ScChain::SetSpheres(std::span<const ScPoint3d> centres, std::span<const float> radii) {
    mSphereCentres = centres;
    mSphereRadii = radii;
}

bool ScChain::IsLoose() const {
    // mStiffness is already scaled by 10000, so this means a setting below 0.000001.
    constexpr double kLeastStiffness = 0.01;
    return mStiffness < kLeastStiffness;
}

float ScChain::Update(const ScPoint3d& root, float dt) {
    if (dt > 0) DetectJolt(root, dt);

    const float period = mMass;
    const float decayTime = mTaper;
    if (mSwingPhase >= decayTime) return 0;

    constexpr float kLogOfATenth = -2.3025849f;
    // The exponential reaches a tenth at the decay time, where the swing is cut to 0. With
    // amplitude 40, period 1 and decay time 4, the angle after 0.25 seconds is 40 * 0.866 * 1,
    // about 34.6.
    const float reach = mSwingAmplitude * std::exp(kLogOfATenth / decayTime * mSwingPhase);
    const float angle = reach * std::sin(kTwoPi / period * mSwingPhase);
    // Advanced after the angle is taken, so a new swing begins at 0.
    mSwingPhase += std::max(dt, 0.0f);
    return angle;
}

void ScChain::DetectJolt(const ScPoint3d& root, float dt) {
    constexpr float kLeastJolt = 1000;
    constexpr float kAccelerationPerDegree = 200;
    constexpr float kLeastSwing = 30;

    ScNode& reference = mLinks.front();
    const float before = reference.mVerticalAcceleration;
    reference.SetLinear(root, dt);
    reference.mStart = root;
    if (std::fabs(reference.mVerticalAcceleration - before) <= kLeastJolt) return;

    // The swing opposes the acceleration: 2000 gives -10, then -40 with the least swing added, and
    // a mGravity of 35 limits that to -35. An acceleration of 0 gives -30.
    float swing = -reference.mVerticalAcceleration / kAccelerationPerDegree;
    swing += swing > 0 ? kLeastSwing : -kLeastSwing;
    swing = std::max(std::min(swing, mGravity), -mGravity);

    // A weaker jolt is ignored during the first half of the decay time, so that it cannot cut a
    // larger swing short.
    const bool halfSpent = mSwingPhase > mTaper / 2;
    if (halfSpent || std::fabs(swing) > std::fabs(mSwingAmplitude)) {
        mSwingAmplitude = swing;
        mSwingPhase = 0;
    }
}

void ScChain::Update(const ScPoint3d& root, float tilt, float yaw, float dt) {
    constexpr float kLongestUpdate = 0.125f;
    constexpr float kLargestSmoothYaw = 1;
    if (dt <= 0) return HoldPose(tilt);
    // A longer update is treated as 0.125 seconds, so the chain slows down rather than taking a
    // huge step.
    dt = std::min(dt, kLongestUpdate);

    ScNode& reference = mLinks.front();
    const float step = dt / 2;  // ropes swing at half speed
    // This and yawJumps compare with the previous pose, so both must come before the reference
    // link is moved.
    const float maxRise = GetMaxRise(root - reference.mStart, dt);
    const bool yawJumps = std::fabs(reference.mAzimuth - yaw) > kLargestSmoothYaw;

    reference.mStart = root;
    reference.mElevation = tilt;
    reference.mAzimuth = yaw;
    reference.CalculatePoint2();

    // The order matters: a link reads its parent's pose from this update, but the link below it
    // still has the previous one's.
    for (std::size_t i = 1; i < mLinks.size(); ++i) {
        const ScNode& parent = mLinks[i - 1];
        ScNode& link = mLinks[i];

        // The first link hangs from the root itself, yet feels the motion of the reference link's end.
        link.SetLinear(parent.mEnd, step);
        link.mStart = i == 1 ? root : parent.mEnd;

        float elevation = StepElevation(i, step, maxRise);
        const float azimuth = yawJumps ? yaw : StepAzimuth(i, step);
        // May raise the elevation out of a sphere, so SetAngular comes afterwards to store the
        // raised angle and count the push in the rate.
        DriveBone(i, parent.mElevation, elevation);
        link.SetAngular(elevation, azimuth, step);
        link.CalculatePoint2();
    }
}

// What raises a link: its own weight and inertia, the load of the link below it, and a spring to the link above.
float ScChain::GetTorque(std::size_t index) const {
    constexpr float kHorizontalShare = 0.1f;
    constexpr float kLeastSpring = 0.001f;

    const ScNode& link = mLinks[index];
    const float length = link.mLength;
    const float moment = link.mDensity * length * length;
    const float sine = Sine(link.mElevation);
    const float cosine = Cosine(link.mElevation);
    const bool isLast = index + 1 == mLinks.size();

    // The weight acts at the middle of the rod and has no leverage when the link hangs straight
    // down. A start point that falls at mGravity cancels it.
    float torque = 0.5f * moment * (-mGravity - link.mVerticalAcceleration) * cosine;
    if (isLast) torque *= 2;
    if (IsLoose()) torque += kHorizontalShare * moment * link.mHorizontalAcceleration * sine;

    if (!isLast) {
        const ScNode& below = mLinks[index + 1];
        const float load = below.mDensity * below.mLength;
        const float horizontalPull = kHorizontalShare * below.mHorizontalAcceleration * load * length * sine;
        torque += -mGravity * load * length * cosine;
        torque += IsLoose() ? 2 * horizontalPull : horizontalPull;
    }

    const float bend = link.mElevation - mLinks[index - 1].mElevation;
    // The density drops out when StepElevation divides by the inertia, but mMass does not, so a
    // heavier chain straightens more slowly.
    return torque - length * (kLeastSpring + mStiffness) * link.mDensity * kDegreesToRadians * bend / mMass;
}

float ScChain::StepElevation(std::size_t index, float step, float maxRise) const {
    constexpr float kRateKeptWhenLoose = 0.8f;
    constexpr float kRateKeptWhenStiff = 0.4f;
    constexpr float kFallPerRise = 1.5f;

    const ScNode& link = mLinks[index];
    const float acceleration = GetTorque(index) / link.GetInertia();
    // The share of the old rate is kept per update, not per second, so the damping depends on the
    // frame rate.
    const float rate = (IsLoose() ? kRateKeptWhenLoose : kRateKeptWhenStiff) * link.mElevationRate +
                       kRadiansToDegrees * acceleration * step;
    // With a maxRise of 7 the link may rise 7 degrees or fall 10.5. SetAngular later derives the
    // rate from this limited step.
    return link.mElevation + std::clamp(step * rate, -kFallPerRise * maxRise, maxRise);
}

float ScChain::StepAzimuth(std::size_t index, float step) const {
    constexpr float kLeastSpring = 0.0001f;
    constexpr float kRateKept = 0.975f;
    constexpr float kMaxTurn = 20;

    const ScNode& link = mLinks[index];
    const float twist = link.mAzimuth - mLinks[index - 1].mAzimuth;
    // No weight acts sideways, so this spring alone turns the link after its parent. Its least
    // value makes even a chain without stiffness follow.
    const float torque = -(mStiffness / 2 + kLeastSpring) * link.mDensity * kDegreesToRadians * twist / mMass;
    const float rate = kRateKept * link.mAzimuthRate + kRadiansToDegrees / 2 * (torque / link.GetInertia()) * step;
    return link.mAzimuth + std::clamp(step * rate, -kMaxTurn, kMaxTurn);
}

// The owner resets the bones before every update, so they are built even when nothing moves.
void ScChain::HoldPose(float tilt) {
    for (std::size_t i = 1; i < mLinks.size(); ++i) {
        // A copy, so that a push by a sphere turns the bone without changing the link.
        float elevation = mLinks[i].mElevation;
        DriveBone(i, i == 1 ? tilt : mLinks[i - 1].mElevation, elevation);
    }
}

void ScChain::DriveBone(std::size_t index, float parentElevation, float& elevation) {
    ScFastMatrix* matrix = mLinks[index].mMatrix;
    if (!HasFlag(SeChainFlag::kDrivesBones) || !matrix) return;

    const ScFastMatrix* parent = mLinks[index - 1].mMatrix;
    // The parent's matrix must be finished by now, hence the order from the root outwards. Link
    // 1's matrix is used as it stands.
    if (index > 1 && parent) *matrix = *parent * *matrix;
    CheckSpheres(*matrix, parentElevation, elevation);
}

// Turns the bone to the link's elevation, and then raises both for every sphere that holds the link's far end.
void ScChain::CheckSpheres(ScFastMatrix& matrix, float parentElevation, float& elevation) const {
    // The matrix already holds the parent's turn, so only the difference is added.
    TurnAboutX(matrix, kDegreesToRadians * (elevation - parentElevation));
    if (!HasFlag(SeChainFlag::kCollides)) return;

    // Measured once, before any push, so the pushes of several spheres add up.
    const ScPoint3d end = matrix * ScPoint3d(0, 0, -mLinkLength);
    for (std::size_t i = 0; i < mSphereCentres.size(); ++i) {
        const float depth = mSphereRadii[i] - SrApproximateLength(mSphereCentres[i] - end);
        if (depth > 0) {
            // Depth over length is an angle in radians: 0.1 deep on a link of length 1 raises it
            // by 5.7 degrees.
            const float push = depth / mLinkLength;
            elevation += kRadiansToDegrees * push;
            TurnAboutX(matrix, push);
        }
    }
}
