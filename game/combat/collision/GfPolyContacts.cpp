// A polygon against a cylinder, and against another polygon.
#include <algorithm>
#include <cmath>
#include <utility>

#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/collision/GfContactParty.h"

namespace {

// A cylinder that is no deeper than this in a block's top or underside only touches it.
constexpr float kTouchDepth = 0.1f;

bool HangsFromPolygon(const GcCharacter& hanger, const GcCharacter& support, std::uint8_t polygon) {
    return GrHangsFrom(hanger, support) && hanger.mHangPolygon == polygon;
}

// A point exactly on the line counts as having crossed. Along the edge the test is coarse: on an
// edge of length 10, going from -4 to 2 counts and from -4 to -1 does not, wherever the line
// itself was crossed.
bool HasCrossed(const GcBoundaryLine& edge, const ScPoint3d& from, const ScPoint3d& to) {
    const float before = edge.DistanceTo(from), after = edge.DistanceTo(to);
    if ((before > 0 && after > 0) || (before < 0 && after < 0)) return false;
    const float alongBefore = edge.DistanceAlong(from), alongAfter = edge.DistanceAlong(to);
    return std::max(alongBefore, alongAfter) >= 0 && std::min(alongBefore, alongAfter) <= edge.mLength;
}

// The push that puts a point at that distance from the edge's line.
ScVector PushToDistance(const GcBoundaryLine& edge, const ScPoint3d& point, float distance) {
    // A point at -1 that should be at 2 moves by 3 plus the gap along the normal.
    return edge.GetNormal() * (distance - edge.DistanceTo(point) + kContactGap);
}

// Of what the character carries over its head.
float HeightOfLoad(const GcCharacter& carrier) {
    // The flags saved by the carrier, not the load's present ones, tell which volume counts. A
    // cylinder goes before the first polygon, and with neither the load adds no height.
    const GcCharacter* load = carrier.mHeldCharacter;
    if (!load || !load->HasFlag(GeCharacterFlag::kThrowie)) return 0;

    const GcCollisionPhysics& volumes = *load->mCollisionPhysics;
    if (carrier.mHeldSavedCollisionFlags.Has(GeCollisionFlag::kCylinder) && volumes.mCylinder) {
        return volumes.mCylinder->mHeight - volumes.mCylinder->mBase;
    }
    const GcBoundingPoly* first = volumes.GetPolygon(0);
    if (!first || !carrier.mHeldSavedCollisionFlags.Has(GeCollisionFlag::kPolygons)) return 0;
    return first->mLocalTop - first->mLocalBottom;
}

// The steps of a cylinder against a block.

// `step` is the way that the cylinder has come in this frame.
bool PassBlock(const GcContactParty& block, const GcContactParty& body, const ScVector& step) {
    // Reached when the cylinder is clear of the block's border, so whichever stood on the other
    // has lost its footing.
    constexpr float kBlockEdgeDrop = 0.5f;
    constexpr float kLeastStep = 0.0001f;
    constexpr float kEdgeNudge = 5;  // so that it falls clear of the edge

    if (block.StandsOn(body)) return block.LeaveTop(kBlockEdgeDrop);
    if (body.Mover().mAirborne || !body.StandsOnPolygon(block)) return false;
    // The nudge replaces the whole push, so it must precede LeaveTop, which then sets the height.
    // A tiny step gives no usable direction and is left out.
    if (step.Length() > kLeastStep) body.side.push = step.Normalized() * kEdgeNudge;
    return body.LeaveTop();
}

// Used when the borders meet but the heights overlap by no more than the touch depth. Staying
// renews the height each time, so the upper one follows a support that moves up or down.
bool RestOnBlock(const GcContactParty& block, const GcContactParty& body) {
    return block.StandsOn(body) ? block.StayOn(body) : body.StandsOnPolygon(block) && body.StayOn(block);
}

bool MeetBlockVertically(const GcContactParty& block, const GcContactParty& body) {
    // The margin forgives a slight sinking in: an old top of 5 and an old bottom of 4.95 differ by
    // 0.05, which still counts as above.
    const bool wasAbove = block.heights.mOldTop - body.heights.mOldBottom < kTouchDepth;
    // Someone who was above never goes on to the head tests; if there is no landing, the sideways
    // rules take over.
    if (wasAbove) return block.IsPlatform() && !body.Mover().mHanging && body.LandOn(block);
    if (!body.WasBelow(block)) return false;
    if (body.IsPlatform() && block.IsFalling()) return block.LandOn(body);
    return block.IsPlatform() && body.HasLeaptUp() && body.HitHeadOn(block);
}

// `separation` would take the cylinder out of the block.
bool MeetBlockSideways(const GcContactParty& block, const GcContactParty& body, const ScVector& separation) {
    constexpr float kLeastSeparation = 0.01f;

    const bool bodyMoves = body.IsSolid() || body.IsMoving();
    const bool blockMoves = block.IsSolid() || block.IsMoving();
    // A negative product means that the velocity points into the block. An attack counts as
    // advancing whatever its direction.
    const bool advances =
        SrDotProduct(body.Velocity(), separation) < 0 || body.Mover().GetCurrentMove().Is(GeMoveType::kAttack);

    if (bodyMoves && block.IsStepFor(body) && advances && body.IsOnFoot()) {
        body.StepOnto(block);
    } else if (bodyMoves || blockMoves) {
        // Both sides get the side code below even if only one is pushed, so the one that holds its
        // ground learns of the contact too.
        const ScVector share = bodyMoves && blockMoves ? separation / 2 : separation;
        if (bodyMoves) body.side.push = share;
        if (blockMoves) block.side.push = -share;
        body.side.code.Set(GeContact::kSide);
        block.side.code.Set(GeContact::kSide);
    }
    // CenterCollision can report a hit without finding an edge to push from. The separation is
    // then zero and this denies the contact, even though codes may have been set.
    return std::max(std::abs(separation.x), std::abs(separation.z)) > kLeastSeparation;
}

// The steps of two polygons. They never push each other sideways: both just stop.

bool Stop(const GcContactParty& p, const GcContactParty& q) {
    p.side.code.Set({GeContact::kStop, GeContact::kSide});
    q.side.code.Set({GeContact::kStop, GeContact::kSide});
    return true;
}

// The height is corrected first, so an inner polygon that sticks out through a wall is both lifted
// and stopped.
bool Enclose(const GcContactParty& enclosure, const GcContactParty& inner, bool sticksOut) {
    const bool lifted = inner.KeepWithin(enclosure);
    return sticksOut ? Stop(enclosure, inner) : lifted;
}

// Leaving a top here has a drop of 0: it only reports the edge. Blocks that overlap in height and
// neither land nor hit a head end in Stop, including two that already overlapped a step ago.
bool MeetBlocks(const GcContactParty& p, const GcContactParty& q, bool bordersOverlap) {
    if (!bordersOverlap) return p.StandsOnPolygon(q) ? p.LeaveTop(0) : q.StandsOnPolygon(p) && q.LeaveTop(0);
    if (!p.heights.OverlapsInHeight(q.heights)) {
        return p.StandsOnPolygon(q) ? p.StayOn(q) : q.StandsOnPolygon(p) && q.StayOn(p);
    }
    return (p.WasBelow(q) && GrMeetVertically(q, p)) || (q.WasBelow(p) && GrMeetVertically(p, q)) || Stop(p, q);
}

// Looking at the start of each line is enough for a closed outline, where every end is the next
// line's start.
bool HasCornerWhere(const GcBoundingPoly& polygon, auto test) {
    return std::ranges::any_of(polygon.mWorldLines, test, &GcBoundaryLine::mStart);
}

bool HasCornerInside(const GcBoundingPoly& polygon, const GcBoundingPoly& other) {
    return HasCornerWhere(polygon, [&](const ScPoint3d& corner) { return other.InteriorPt(corner); });
}

bool HasCornerOutside(const GcBoundingPoly& polygon, const GcBoundingPoly& other) {
    return HasCornerWhere(polygon, [&](const ScPoint3d& corner) { return !other.InteriorPt(corner); });
}

// Needed for shapes laid across each other like a plus sign, where neither has a corner inside the
// other.
bool EdgesCross(const GcBoundingPoly& p, const GcBoundingPoly& q) {
    for (const GcBoundaryLine& a : p.mWorldLines) {
        for (const GcBoundaryLine& b : q.mWorldLines) {
            if (GrLinesIntersect(a.mStart, a.mEnd, b.mStart, b.mEnd)) return true;
        }
    }
    return false;
}

}  // namespace

// Tests whether the centre is on the wrong side of the outline: outside an enclosure or a polygon
// it hangs from, inside any other. The push is taken into account on entry and added to, so it
// must hold a meaningful value beforehand.
bool GcBoundingPoly::CenterCollision(const GcBoundingCylinder& cylinder, ScVector& push, std::uint8_t index) const {
    constexpr int kMaxCorrections = 2;  // enough for a corner

    const GcCharacter& body = *cylinder.mCharacter;
    const bool hangs = HangsFromPolygon(body, mCharacter, index);
    const bool belongsInside = IsEnclosure() || hangs;
    if (InteriorPt(cylinder.mCentre + push) == belongsInside) return false;

    for (int i = 0; i < kMaxCorrections; ++i) {
        const ScPoint3d centre = cylinder.mCentre + push;
        // A hanger is brought back over an edge it is beyond, wherever it came from. For others
        // the path from the old position picks the edge, so that a body goes back the way it came
        // and not out through the far side.
        const auto crossed = std::ranges::find_if(mWorldLines, [&](const GcBoundaryLine& edge) {
            if (edge.mLength == 0) return false;
            return hangs ? edge.DistanceTo(centre) >= 0 : HasCrossed(edge, body.GetOldPosition(), centre);
        });
        if (crossed == mWorldLines.end()) break;
        // With radius 2 and the centre at 0.5, the target is -2, so the push is 2.5 against the
        // normal, less the gap.
        const float otherSide = crossed->DistanceTo(centre) > 0 ? -cylinder.mRadius : cylinder.mRadius;
        push += PushToDistance(*crossed, centre, otherSide);
    }
    // True even if no edge was found, in which case the push is unchanged.
    return true;
}

// Handles a centre that is on the right side but nearer to an edge than the radius. The box test
// is skipped for enclosures, since their walls matter to a cylinder within.
bool GcBoundingPoly::BorderCollision(const GcBoundingCylinder& cylinder, ScVector& push) const {
    const float radius = cylinder.mRadius;
    if (!IsEnclosure() && BoxMisses(cylinder.mCentre + push, radius)) return false;

    const float wantedDistance = GrHangsFrom(*cylinder.mCharacter, mCharacter) ? -radius : radius;
    const float overhang = radius / 2;  // how far an edge acts beyond its ends
    bool touched = false;
    for (const GcBoundaryLine& edge : mWorldLines) {
        // Taken anew for each edge, so that in a corner the second edge sees the push from the
        // first.
        const ScPoint3d centre = cylinder.mCentre + push;
        if (edge.mLength == 0 || edge.BoxMisses(centre, radius) || std::abs(edge.DistanceTo(centre)) > radius) continue;
        const float along = edge.DistanceAlong(centre);
        // With radius 2 and length 10 the edge acts from -1 to 11.
        if (along < -overhang || along > edge.mLength + overhang) continue;
        push += PushToDistance(edge, centre, wantedDistance);
        touched = true;
    }
    return touched;
}

// The meaning depends on the kind: with an enclosure, true says that the other polygon sticks out
// of it; between two others, that they overlap.
bool GcBoundingPoly::BorderCollision(const GcBoundingPoly& other) const {
    if (IsEnclosure()) return HasCornerOutside(other, *this);
    if (other.IsEnclosure()) return HasCornerOutside(*this, other);
    if (!BoxOverlaps(other)) return false;
    return HasCornerInside(other, *this) || HasCornerInside(*this, other) || EdgesCross(*this, other);
}

bool GcBoundingPoly::CollisionWith(const GcBoundingCylinder& cylinder, std::uint8_t index, GsContactSide& mine,
                                   GsContactSide& theirs) const {
    if (!IsEnclosure() && !IsBlock()) return false;

    GcBoundingCylinder moved = cylinder;
    // As with two cylinders, their push brings in a displacement and is cleared for the result.
    moved.Transform(std::exchange(theirs.push, kZeroVector));
    const float load = HeightOfLoad(*moved.mCharacter);
    moved.mTop += load;
    // The old top is raised as well; otherwise picking up a load would look like a leap in
    // HasLeaptUp.
    moved.mOldTop += load;

    const GcContactParty polygon{mCharacter, *this, mine, index};
    const GcContactParty body{*moved.mCharacter, moved, theirs};
    // The border is tried only if the centre is on its proper side, so one push comes from one of
    // the two tests, never both.
    const auto meetsBorder = [&](ScVector& push) {
        return CenterCollision(moved, push, index) || BorderCollision(moved, push);
    };

    if (IsEnclosure()) {
        // KeepWithin goes first and sets the height of the push, to which the border test then
        // adds. The enclosure itself is never pushed.
        const bool lifted = body.KeepWithin(polygon);
        if (!meetsBorder(theirs.push)) return lifted;
        mine.code.Set(GeContact::kSide);
        theirs.code.Set(GeContact::kSide);
        return true;
    }
    // Climbers and hangers are settled before the block rules, which would take them for intruders
    // and push them away.
    if (body.Climbs(polygon)) return body.KeepWithin(polygon, GeContact::kClimbing);
    if (HangsFromPolygon(body.owner, mCharacter, index)) {
        if (!meetsBorder(theirs.push)) return false;
        theirs.code.Set(GeContact::kSide);
        return true;
    }

    // Kept apart from their push, because a landing or a step up discards it and a sideways
    // contact may halve it.
    ScVector separation;
    if (!meetsBorder(separation)) {
        return PassBlock(polygon, body, (moved.mCentre - body.owner.GetOldPosition()).Horizontal());
    }
    if (!OverlapsInHeight(moved, kTouchDepth)) return RestOnBlock(polygon, body);
    return MeetBlockVertically(polygon, body) || MeetBlockSideways(polygon, body, separation);
}

bool GcBoundingPoly::CollisionWith(const GcBoundingPoly& other, std::uint8_t index, std::uint8_t otherIndex,
                                   GsContactSide& mine, GsContactSide& theirs) const {
    if (!IsEnclosure() && !IsBlock()) return false;

    const GcContactParty p{mCharacter, *this, mine, index};
    const GcContactParty q{other.mCharacter, other, theirs, otherIndex};
    const bool bordersMeet = BorderCollision(other);
    // If both are enclosures, this one is taken as the outer.
    if (IsEnclosure()) return Enclose(p, q, bordersMeet);
    if (other.IsEnclosure()) return Enclose(q, p, bordersMeet);
    return MeetBlocks(p, q, bordersMeet);
}
