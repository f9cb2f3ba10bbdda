// A cylinder against another. The rules for the two sides differ on purpose where they are written out twice.
#include <utility>

#include "game/combat/collision/GfBoundingCylinder.h"
#include "game/combat/collision/GfContactParty.h"

namespace {

struct Cylinder : GcContactParty {
    // A body gives way, but not to someone in the air; whoever moves is always pushed back.
    bool GivesWayTo(const Cylinder& other) const {
        // The airborne test applies to the other character only, so a solid body in the air still
        // yields to one on the ground.
        return (!Mover().mHanging && IsSolid() && !other.owner.IsInAir()) || IsMoving();
    }

    // This adds to the push, whereas Lift replaces its height.
    void PushSideways(const ScVector& push) const {
        side.push += push;
        side.code.Set(GeContact::kSide);
    }

    ScPoint3d centre;
    float radius = 0;
};

bool ClimbTheSamePole(const Cylinder& a, const Cylinder& b) {
    return a.Mover().mClimbing && b.Mover().mClimbing && a.owner.mParentCharacter == b.owner.mParentCharacter;
}

// Each takes half of the way. If the lower one's top is at 12 and the upper one's bottom at 10,
// they part by 1 each, plus half the contact gap.
bool PartClimbers(const Cylinder& lower, const Cylinder& upper) {
    if (!lower.heights.OverlapsInHeight(upper.heights)) return false;
    const float share = upper.RiseOver(lower) / 2;
    lower.Lift(-share, GeContact::kClimbing);
    return upper.Lift(share, GeContact::kClimbing);
}

// Within the support's radius nothing happens. Beyond it the hanger is pulled to the axis and a
// contact gap past it; the early return also keeps a zero vector from being normalized.
bool KeepHanging(const Cylinder& hanger, const Cylinder& support) {
    const ScVector toAxis = support.centre - hanger.centre;
    if (toAxis.LengthSquared() <= support.radius * support.radius) return false;
    hanger.side.push = toAxis.Normalized() * (toAxis.Length() + kContactGap);
    hanger.side.code.Set({GeContact::kHanging, GeContact::kSide});
    return true;
}

// Old heights decide who came from below. False means that neither landed nor hit its head, and
// leaves the pair to MeetSideways.
bool MeetVertically(const Cylinder& a, const Cylinder& b) {
    if (!a.WasBelow(b)) return b.WasBelow(a) && GrMeetVertically(a, b);
    if (a.IsPlatform() && b.IsFalling() && !a.Mover().mAirborne) return b.LandOn(a);
    return b.IsPlatform() && a.heights.mTop > a.heights.mOldTop && b.owner.IsInAir() && a.HitHeadOn(b);
}

// A contact, even if neither gives way.
bool MeetSideways(const Cylinder& a, const Cylinder& b) {
    const bool aMoves = a.GivesWayTo(b);
    const bool bMoves = b.GivesWayTo(a);
    if (aMoves && b.IsStepFor(a) && a.IsOnFoot()) return a.StepOnto(b);
    if (bMoves && a.IsStepFor(b) && b.Velocity().y == 0) return b.StepOnto(a);

    const ScVector apart = a.centre - b.centre;
    // With radii 3 and 2 and centres 4 apart the overlap is 1 plus the gap. One side takes it
    // whole, or each takes half if both give way.
    const float overlap = a.radius + b.radius - apart.Length() + kContactGap;
    const ScVector push = apart.Normalized() * (aMoves && bMoves ? overlap / 2 : overlap);
    if (aMoves) a.PushSideways(push);
    if (bMoves) b.PushSideways(-push);
    return true;
}

// Climbers and hangers come first, because they belong within reach of their support and the later
// rules would push them off it.
bool Resolve(const Cylinder& a, const Cylinder& b) {
    if (ClimbTheSamePole(a, b)) return a.heights.mTop < b.heights.mTop ? PartClimbers(a, b) : PartClimbers(b, a);
    if (a.Climbs(b)) return a.KeepWithin(b, GeContact::kClimbing);
    if (b.Climbs(a)) return b.KeepWithin(a, GeContact::kClimbing);
    if (GrHangsFrom(a.owner, b.owner)) return KeepHanging(a, b);
    if (GrHangsFrom(b.owner, a.owner)) return KeepHanging(b, a);

    // Too far apart to touch, so whoever still stands on the other has walked off its top.
    if ((a.centre - b.centre).Length() >= a.radius + b.radius) {
        return a.StandsOn(b) ? a.LeaveTop() : b.StandsOn(a) && b.LeaveTop();
    }
    if (!a.heights.OverlapsInHeight(b.heights)) return a.StandsOn(b) ? a.StayOn(b) : b.StandsOn(a) && b.StayOn(a);
    return MeetVertically(a, b) || MeetSideways(a, b);
}

}  // namespace

bool GcBoundingCylinder::CollisionWith(const GcBoundingCylinder& other, GsContactSide& mine,
                                       GsContactSide& theirs) const {
    // On entry their push holds the displacement at which to test the other cylinder. It is
    // cleared here so that it can carry the result out.
    const ScVector offset = std::exchange(theirs.push, kZeroVector);
    // Only the present heights get the displacement. The old ones stay, as WasBelow needs the
    // state before the step.
    GcHeightSpan otherHeights = other;
    otherHeights.mTop += offset.y;
    otherHeights.mBottom += offset.y;
    return Resolve({{*mCharacter, *this, mine}, mCentre, mRadius},
                   {{*other.mCharacter, otherHeights, theirs}, other.mCentre + offset.Horizontal(), other.mRadius});
}
