#pragma once

#include <cstdint>
#include <optional>

#include "engine/foundation/core/SfReferenceCountable.h"
#include "game/combat/collision/GfContact.h"

class GcBoundingCylinder;
class GcCharacter;
class GcCollisionFrustum;
class ScByteReader;

// One edge of a polygon, in the ground plane.
struct GcBoundaryLine {
    // Positive on the side where characters belong.
    float DistanceTo(const ScPoint3d& p) const { return (p.x - mStart.x) * mDirZ - (p.z - mStart.z) * mDirX; }
    // From the start, towards the end.
    float DistanceAlong(const ScPoint3d& p) const { return (p.x - mStart.x) * mDirX + (p.z - mStart.z) * mDirZ; }
    // Points to the side where characters belong.
    ScVector GetNormal() const { return {mDirZ, 0, -mDirX}; }

    // Whether a circle's bounding box misses the edge's. Only edges in the world have one.
    bool BoxMisses(const ScPoint3d& centre, float radius) const {
        return centre.x + radius < mMinX || centre.x - radius > mMaxX || centre.z + radius < mMinZ ||
               centre.z - radius > mMaxZ;
    }

    ScPoint3d mStart;
    ScPoint3d mEnd;
    float mMinX = 0;
    float mMinZ = 0;
    float mMaxX = 0;
    float mMaxZ = 0;
    float mLength = 0;
    float mDirX = 0;  // of unit length
    float mDirZ = 0;
};

// A polygon in the ground plane, drawn up from a bottom to a top: an enclosure, or a solid block.
class GcBoundingPoly : public SxReferenceCountable {
public:
    static constexpr std::int32_t kNoBamInfo = -1;

    // From the polygon record of a ".cdx" file. The owner outlives it.
    GcBoundingPoly(ScByteReader& record, GcCharacter& owner);
    ~GcBoundingPoly() override;

    bool IsEnclosure() const { return mFlags.Has(GePolygonFlag::kEnclosure); }
    bool IsBlock() const { return mFlags.Has(GePolygonFlag::kBlock); }

    // Turns an enclosure into a block, and back. The world edges follow at the next reset.
    void Reverse();

    void ResetTransform();
    void Transform(const ScVector& move, float orientation);
    void StoreOldHeights() { mOldTop = mTop, mOldBottom = mBottom; }

    bool InteriorPt(const ScPoint3d& point) const;  // at any height
    bool CollisionWithSphere(const ScPoint3d& centre, float radius) const;

    // A polygon's index is its place among its owner's. The cylinder's push comes in as an offset at which to test it,
    // and that test may raise a script event.
    bool CollisionWith(const GcBoundingCylinder& cylinder, std::uint8_t index, GsContactSide& mine,
                       GsContactSide& theirs) const;
    bool CollisionWith(const GcBoundingPoly& other, std::uint8_t index, std::uint8_t otherIndex, GsContactSide& mine,
                       GsContactSide& theirs) const;
    bool CollisionWith(const GcCollisionFrustum& frustum, const ScVector& offset, GsContactSide& mine) const;

    // The value of a layer of its surface map under a point in the world, or kNoBamInfo.
    std::int32_t GetBamInfo(const ScPoint3d& point, GeSurfaceLayer layer) const;

    GcCharacter& mCharacter;
    ScFlags<GePolygonFlag> mFlags;
    bool mEnabled = true;

    // In the owner's frame. Edge i runs from vertex i to the next.
    ScHeapVector<GcBoundaryLine> mLocalLines;
    float mLocalTop = 0;
    float mLocalBottom = 0;

    // In the world.
    ScHeapVector<GcBoundaryLine> mWorldLines;
    float mTop = 0;
    float mBottom = 0;
    float mOldTop = 0;  // a step earlier
    float mOldBottom = 0;
    float mMinX = 0;
    float mMinZ = 0;
    float mMaxX = 0;
    float mMaxZ = 0;
};

// Where two segments cross in the ground plane, ends included, as a point of the first. Parallel ones never do.
std::optional<ScPoint3d> GrLinesIntersect(const ScPoint3d& a1, const ScPoint3d& a2, const ScPoint3d& b1,
                                          const ScPoint3d& b2);
