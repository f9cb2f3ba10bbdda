/*
 * Keeps a polygon as a closed ring of edges, once in its owner's frame and once in the world, and
 * tests points, spheres and the camera's walls against the world ring. ResetTransform copies the
 * local edges and heights, and Transform then turns and moves them and rebuilds the boxes, so the
 * tests are valid after both have run. The enclosure and block flags decide which side of the ring
 * counts as solid. The direction of the edges carries the same choice, which is why Reverse
 * changes both.
 */
#include "game/combat/collision/GfBoundingPoly.h"

#include <algorithm>
#include <cmath>

#include "engine/foundation/core/SfByteReader.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/GfCharacterAngles.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/collision/GfCollisionFrustum.h"
#include "game/combat/moves/GfMoveInterpreter.h"

namespace {

constexpr std::size_t kVertexSize = 8;

// A vertex is stored as two floats, x and then z. The braces guarantee that order of reading.
ScPoint3d ReadVertex(ScByteReader& vertex) { return {vertex.F32(), 0, vertex.F32()}; }

// Whether the edge crosses the ray that leaves the point along x.
bool CrossesRay(const GcBoundaryLine& edge, const ScPoint3d& point) {
    const ScPoint3d &start = edge.mStart, &end = edge.mEnd;
    // Each edge includes its lower end but not its upper one, so a ray through a shared vertex is
    // not counted twice where the outline passes on. An edge along x spans nothing, which also
    // keeps the division below away from zero.
    const bool spansPoint = (start.z <= point.z && point.z < end.z) || (end.z <= point.z && point.z < start.z);
    // For an edge from (10, 0) to (20, 10) and a point at z = 5, the edge lies at x = 15: a point
    // at x = 12 crosses it, one at x = 18 does not.
    return spansPoint && point.x < start.x + (point.z - start.z) * (end.x - start.x) / (end.z - start.z);
}

bool TouchesCircle(const GcBoundaryLine& edge, const ScPoint3d& centre, float radius) {
    const auto isNear = [&](const ScPoint3d& end) { return (centre - end).Horizontal().Length() < radius; };
    if (isNear(edge.mStart) || isNear(edge.mEnd)) return true;
    const float along = edge.DistanceAlong(centre);
    // An edge without length has direction 0, so both distances come out as 0 and it would seem to
    // touch every circle. The length check prevents that.
    return edge.mLength > 0 && along >= 0 && along <= edge.mLength && std::abs(edge.DistanceTo(centre)) < radius;
}

}  // namespace

void GcGroundBox::ExtendBox(const ScPoint3d& point) {
    mMinX = std::min(mMinX, point.x);
    mMinZ = std::min(mMinZ, point.z);
    mMaxX = std::max(mMaxX, point.x);
    mMaxZ = std::max(mMaxZ, point.z);
}

GcBoundaryLine::GcBoundaryLine(const ScPoint3d& start, const ScPoint3d& end)
    : mStart(start), mEnd(end), mLength((end - start).Length()) {
    UpdateDirection();
}

void GcBoundaryLine::UpdateDirection() {
    // Uses the stored length, which a turn or a move leaves as it is. Anything that stretches an
    // edge must set mLength first.
    const ScVector direction = mLength > 0 ? (mEnd - mStart) / mLength : kZeroVector;
    mDirX = direction.x;
    mDirZ = direction.z;
}

GcBoundingPoly::GcBoundingPoly(ScByteReader& record, GcCharacter& owner) : mCharacter(owner), mFlags(record.U32()) {
    mLocalTop = record.F32();
    mLocalBottom = record.F32();
    const std::uint32_t numVertices = record.U32();
    const ScHeapVector<ScPoint3d> vertices = record.Array(numVertices, kVertexSize, ReadVertex);

    mLocalLines.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // The modulo closes the ring: with 4 vertices, edge 3 runs from vertex 3 back to vertex 0.
        mLocalLines.emplace_back(vertices[i], vertices[(i + 1) % vertices.size()]);
        ExtendBox(vertices[i]);
    }
    mWorldLines.resize(vertices.size());

    // An enclosure is never pushed.
    if (IsEnclosure() && record.Ok()) owner.ClearFlag(GeCharacterFlag::kSolid);
}

GcBoundingPoly::~GcBoundingPoly() {
    // The path finder was given the node held in this member, so it is taken out before the member
    // is destroyed.
    if (mPathEdges) GcPathFind::UnregisterEdges(*mPathEdges);
}

void GcBoundingPoly::SetPathEdges(GsPathNode node) { GcPathFind::RegisterEdges(mPathEdges.emplace(std::move(node))); }

void GcBoundingPoly::Reverse() {
    if (IsEnclosure()) {
        // The flags are replaced as a whole, so kHangable does not survive a reversal.
        mFlags = GePolygonFlag::kBlock;
    } else if (IsBlock()) {
        mFlags = GePolygonFlag::kEnclosure;
    } else {
        mFlags = {};
    }
    std::ranges::reverse(mLocalLines);
    // Swapping the ends turns the normal to the other side, and reversing the list first keeps the
    // edges in a chain. A to B, B to C, C to A becomes A to C, C to B, B to A.
    for (GcBoundaryLine& edge : mLocalLines) edge = GcBoundaryLine(edge.mEnd, edge.mStart);
}

void GcBoundingPoly::ResetTransform() {
    StoreOldHeights();
    mTop = mLocalTop;
    mBottom = mLocalBottom;
    ClearBox();
    mWorldLines = mLocalLines;
}

void GcBoundingPoly::Transform(const ScVector& move, float orientation) {
    constexpr float kArenaBottomMargin = 1;

    if (orientation != 0) {
        // A turn starts from the local edges again, so the move then counts from the owner's
        // origin. With orientation 0 the move adds to wherever the edges are now.
        mWorldLines = mLocalLines;
        for (GcBoundaryLine& edge : mWorldLines) {
            edge.mStart = GrTurnByYaw(edge.mStart, orientation);
            edge.mEnd = GrTurnByYaw(edge.mEnd, orientation);
            edge.UpdateDirection();
        }
    }

    mTop += move.y;
    mBottom += move.y;
    // This is shared by the whole game, so the enclosure that was moved last sets it.
    if (IsEnclosure()) GcCharacterDirector::mBottomOfArena = mBottom + kArenaBottomMargin;

    ClearBox();
    for (GcBoundaryLine& edge : mWorldLines) {
        edge.mStart += move.Horizontal();
        edge.mEnd += move.Horizontal();
        edge.ClearBox();
        edge.ExtendBox(edge.mStart);
        edge.ExtendBox(edge.mEnd);
        // The starts are enough for the polygon's box, as each edge ends where the next one
        // starts.
        ExtendBox(edge.mStart);
    }
}

bool GcBoundingPoly::InteriorPt(const ScPoint3d& point) const {
    if (BoxMisses(point, 0)) return false;
    // An odd number of crossings means inside, which also holds for outlines that are not convex.
    return std::ranges::count_if(mWorldLines, [&](const GcBoundaryLine& edge) { return CrossesRay(edge, point); }) % 2;
}

bool GcBoundingPoly::CollisionWithSphere(const ScPoint3d& centre, float radius) const {
    if (centre.y - radius > mTop || centre.y + radius < mBottom) return false;
    // Being inside a block or outside an enclosure is a hit at any distance from the edges. In the
    // other two cases the sphere must reach an edge.
    if (InteriorPt(centre) ? IsBlock() : IsEnclosure()) return true;
    return std::ranges::any_of(mWorldLines,
                               [&](const GcBoundaryLine& edge) { return TouchesCircle(edge, centre, radius); });
}

bool GcBoundingPoly::CollisionWith(const GcCollisionFrustum& frustum, const ScVector& offset,
                                   GsContactSide& mine) const {
    constexpr float kRebound = -1.0001f;  // back by a little more than it came

    const auto startsBeyondWall = [&](const GcBoundaryLine& edge) {
        ScVector normal;
        return frustum.CollisionWithPoint({edge.mStart.x, mTop, edge.mStart.z}, normal) != 0 ||
               frustum.CollisionWithPoint({edge.mStart.x, mBottom, edge.mStart.z}, normal) != 0;
    };
    // Starts alone cover all the corners of the ring. They are tested at top and bottom because a
    // leaning wall may cut off just one of these. The edges are tested where they stand; the
    // offset serves only to size the push.
    if (IsEnclosure() || std::ranges::none_of(mWorldLines, startsBeyondWall)) return false;

    mCharacter.mMoveInterpreter->mCollisionPush = kZeroVector;
    mine.code.Set(GeContact::kFrustum);
    mine.push = offset * kRebound;
    return true;
}

std::int32_t GcBoundingPoly::GetBamInfo(const ScPoint3d& point, GeSurfaceLayer layer) const {
    // Turned with the owner, not against it: stored grids may count on that.
    const ScPoint3d onMap = GrTurnByYaw(point - mCharacter.GetPosition(), mCharacter.GetOrientation());
    return mBamData.Find(onMap, layer).value_or(kNoBamInfo);
}

std::optional<ScPoint3d> GrLinesIntersect(const ScPoint3d& a1, const ScPoint3d& a2, const ScPoint3d& b1,
                                          const ScPoint3d& b2) {
    const auto cross = [](const ScVector& u, const ScVector& v) { return u.x * v.z - u.z * v.x; };
    const ScVector a = a2 - a1, b = b2 - b1, between = a1 - b1;
    const float denominator = cross(a, b);
    if (denominator == 0) return std::nullopt;

    // Crossing (0, 0) to (10, 0) with (5, -5) to (5, 5) gives a denominator of 100 and 50 / 100 =
    // 0.5 along both, so the point is (5, 0). A segment without length has a denominator of 0 and
    // ends above, like parallel ones.
    const float alongA = cross(b, between) / denominator;
    const float alongB = cross(a, between) / denominator;
    if (alongA >= 0 && alongA <= 1 && alongB >= 0 && alongB <= 1) return a1 + a * alongA;
    return std::nullopt;
}
