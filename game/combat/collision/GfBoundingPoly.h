#pragma once

#include <cstdint>
#include <optional>

#include "engine/foundation/core/SfReferenceCountable.h"
#include "game/combat/ai/GfPathFind.h"
#include "game/combat/collision/GfContact.h"
#include "game/combat/collision/GfSurfaceMap.h"

class GcBoundingCylinder;
class GcCharacter;
class GcCollisionFrustum;
class ScByteReader;

// A bounding box in the ground plane. It starts empty.
struct GcGroundBox {
    static constexpr float kFarAway = 9.0e9f;

    void ClearBox() { *this = {}; }
    void ExtendBox(const ScPoint3d& point);

    // Whether a circle's bounding box misses it.
    bool BoxMisses(const ScPoint3d& centre, float radius) const {
        return centre.x + radius < mMinX || centre.x - radius > mMaxX || centre.z + radius < mMinZ ||
               centre.z - radius > mMaxZ;
    }
    // Touching is not enough.
    bool BoxOverlaps(const GcGroundBox& other) const {
        return mMaxX > other.mMinX && other.mMaxX > mMinX && mMaxZ > other.mMinZ && other.mMaxZ > mMinZ;
    }

    float mMinX = kFarAway;
    float mMinZ = kFarAway;
    float mMaxX = -kFarAway;
    float mMaxZ = -kFarAway;
};

// One edge of a polygon, in the ground plane. Only edges in the world have a box.
struct GcBoundaryLine : GcGroundBox {
    GcBoundaryLine() = default;
    GcBoundaryLine(const ScPoint3d& start, const ScPoint3d& end);

    // From the ends and the stored length.
    void UpdateDirection();

    // Positive on the side where characters belong.
    float DistanceTo(const ScPoint3d& p) const { return (p.x - mStart.x) * mDirZ - (p.z - mStart.z) * mDirX; }
    // From the start, towards the end.
    float DistanceAlong(const ScPoint3d& p) const { return (p.x - mStart.x) * mDirX + (p.z - mStart.z) * mDirZ; }
    // Points to the side where characters belong.
    ScVector GetNormal() const { return {mDirZ, 0, -mDirX}; }

    ScPoint3d mStart;
    ScPoint3d mEnd;
    float mLength = 0;
    float mDirX = 0;  // of unit length; 0 for an edge without length, which never pushes
    float mDirZ = 0;
};

// A polygon in the ground plane, drawn up from a bottom to a top: an enclosure, or a solid block.
class GcBoundingPoly : public SxReferenceCountable, public GcHeightSpan, public GcGroundBox {
public:
    static constexpr std::int32_t kNoBamInfo = -1;

    // From the polygon record of a ".cdx" file. The owner outlives it.
    GcBoundingPoly(ScByteReader& record, GcCharacter& owner);
    ~GcBoundingPoly() override;

    // Makes it a node of the AIs' path finder, for as long as it lives. Once at most.
    void SetPathEdges(GsPathNode node);
    const std::optional<GsPathNode>& GetPathEdges() const { return mPathEdges; }

    bool IsEnclosure() const { return mFlags.Has(GePolygonFlag::kEnclosure); }
    bool IsBlock() const { return mFlags.Has(GePolygonFlag::kBlock); }

    // Turns an enclosure into a block, and back. The world edges follow at the next reset.
    void Reverse();

    void ResetTransform();
    void Transform(const ScVector& move, float orientation);

    bool InteriorPt(const ScPoint3d& point) const;  // at any height
    bool CollisionWithSphere(const ScPoint3d& centre, float radius) const;

    // A polygon's index is its place among its owner's. The cylinder's push comes in as an offset at which to test it,
    // and that test may raise a script event.
    bool CollisionWith(const GcBoundingCylinder& cylinder, std::uint8_t index, GsContactSide& mine,
                       GsContactSide& theirs) const;
    bool CollisionWith(const GcBoundingPoly& other, std::uint8_t index, std::uint8_t otherIndex, GsContactSide& mine,
                       GsContactSide& theirs) const;
    bool CollisionWith(const GcCollisionFrustum& frustum, const ScVector& offset, GsContactSide& mine) const;

    // The two halves of the cylinder test: for an axis that has crossed an edge, and for one that is only near an edge.
    // Each tests the cylinder moved by the push, and adds its correction to that.
    bool CenterCollision(const GcBoundingCylinder& cylinder, ScVector& push, std::uint8_t index) const;
    bool BorderCollision(const GcBoundingCylinder& cylinder, ScVector& push) const;
    // Whether two blocks overlap, or a polygon sticks out of an enclosure, at any height.
    bool BorderCollision(const GcBoundingPoly& other) const;

    // The value of a layer of its surface map under a point in the world, or kNoBamInfo.
    std::int32_t GetBamInfo(const ScPoint3d& point, GeSurfaceLayer layer) const;

    GcCharacter& mCharacter;
    ScFlags<GePolygonFlag> mFlags;
    bool mEnabled = true;
    GcSurfaceMap mBamData;

    // In the owner's frame. Edge i runs from vertex i to the next.
    ScHeapVector<GcBoundaryLine> mLocalLines;
    float mLocalTop = 0;
    float mLocalBottom = 0;

    // In the world.
    ScHeapVector<GcBoundaryLine> mWorldLines;

private:
    std::optional<GsPathNode> mPathEdges;
};

// Where two segments cross in the ground plane, ends included, as a point of the first. Parallel ones never do.
std::optional<ScPoint3d> GrLinesIntersect(const ScPoint3d& a1, const ScPoint3d& a2, const ScPoint3d& b1,
                                          const ScPoint3d& b2);
