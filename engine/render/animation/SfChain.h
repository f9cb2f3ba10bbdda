// Runs of bones that hang and swing. Angles are degrees, times seconds, and y is up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/foundation/core/SfFlags.h"
#include "engine/foundation/math/SfVector.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "engine/render/animation/SfChainFlags.h"

struct ScFastMatrix;

// One link of a chain: a rigid rod, and how it was last seen to move.
class ScNode {
public:
    ScNode(const ScPoint3d& start, float azimuth, float length) : mStart(start), mAzimuth(azimuth), mLength(length) {}

    // Derives the end point from the start point, the angles and the length.
    void CalculatePoint2();

    // Measures the motion that would take the start point to `point` in dt. Moving it is left to the caller.
    void SetLinear(const ScPoint3d& point, float dt);

    // Takes new angles, and measures the rates at which they were reached.
    void SetAngular(float elevation, float azimuth, float dt);

    // The bone that the link drives, if any. It must last through the chain's updates.
    void SetMatrix(ScFastMatrix* matrix) { mMatrix = matrix; }

    const ScPoint3d& GetStart() const { return mStart; }
    const ScPoint3d& GetEnd() const { return mEnd; }
    float GetElevation() const { return mElevation; }
    float GetAzimuth() const { return mAzimuth; }
    float GetDensity() const { return mDensity; }

private:
    friend class ScChain;

    float GetInertia() const { return mDensity * mLength * mLength * mLength / 3; }

    ScPoint3d mStart;
    ScPoint3d mEnd;
    float mElevation = 0;  // above the horizontal
    float mAzimuth = 0;    // about y

    // Of the start point. The horizontal acceleration is the part along the link.
    float mVerticalAcceleration = 0;
    float mHorizontalAcceleration = 0;
    ScVector mVelocity;

    float mElevationRate = 0;
    float mAzimuthRate = 0;
    float mDensity = 1;  // mass per unit of length
    float mLength = 0;
    ScFastMatrix* mMatrix = nullptr;
};

struct StChainSettings {
    std::uint32_t firstBone = 0;  // for the owner's use
    std::uint32_t linkCount = 2;  // with the reference link, so at least 1
    float linkLength = 1;
    float mass = 1;  // pendulum: the period
    float stiffness = 0;
    float taper = 1;    // how much denser the links near the root are; pendulum: the decay time
    float gravity = 0;  // downward; pendulum: the widest swing
    ScPoint3d root{};
};

// A row of links. Link 0 is the reference, which follows the bone that the chain hangs from. The owner advances a chain
// either as a rope or as a pendulum. A step of no time leaves the chain as it is.
class ScChain : public SxHeapObject {
public:
    explicit ScChain(const StChainSettings& settings);

    // Also replaces a taper or a mass that is too small to swing with. The links keep their densities.
    void SetFlag(ScFlags<SeChainFlag> flags);
    bool HasFlag(SeChainFlag flag) const { return mFlags.Has(flag); }

    // One radius for each centre. The arrays are the caller's, and must last through the next update.
    void SetSpheres(std::span<const ScPoint3d> centres, std::span<const float> radii);

    // As a pendulum: returns the angle of a decaying swing, which a vertical jolt of the root starts.
    float Update(const ScPoint3d& root, float dt);

    // As a rope: moves every link. Tilt and yaw are the elevation and azimuth of the bone that it hangs from.
    void Update(const ScPoint3d& root, float tilt, float yaw, float dt);

    std::uint32_t GetFirstBone() const { return mFirstBone; }
    float GetLinkLength() const { return mLinkLength; }
    std::size_t GetLinkCount() const { return mLinks.size(); }
    ScNode& GetLink(std::size_t index) { return mLinks[index]; }

private:
    void NodeInitialization(std::uint32_t linkCount, const ScPoint3d& root);
    void CalculateDensity();
    bool IsLoose() const;

    void DetectJolt(const ScPoint3d& root, float dt);

    float GetTorque(std::size_t index) const;
    float StepElevation(std::size_t index, float step, float maxRise) const;
    float StepAzimuth(std::size_t index, float step) const;

    void HoldPose(float tilt);
    void DriveBone(std::size_t index, float parentElevation, float& elevation);
    void CheckSpheres(ScFastMatrix& matrix, float parentElevation, float& elevation) const;

    ScHeapVector<ScNode> mLinks;
    std::uint32_t mFirstBone = 0;
    float mLinkLength = 0;
    float mGravity = 0;
    float mStiffness = 0;
    float mMass = 0;
    float mTaper = 0;
    std::span<const ScPoint3d> mSphereCentres;
    std::span<const float> mSphereRadii;
    float mSwingPhase = 0;  // seconds since the pendulum's swing began
    float mSwingAmplitude = 0;
    ScFlags<SeChainFlag> mFlags;
};
