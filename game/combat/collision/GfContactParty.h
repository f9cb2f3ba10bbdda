#pragma once

#include <cstdint>

#include "game/characters/GfCharacter.h"
#include "game/combat/collision/GfContact.h"
#include "game/combat/moves/GfMoveInterpreter.h"

// One of the two volumes in a boundary test: what the contact rules ask about it, and what they can do to it.
struct GcContactParty {
    static constexpr float kEdgeDrop = 0.1f;

    const GcMoveInterpreter& Mover() const { return *owner.mMoveInterpreter; }
    const ScVector& Velocity() const { return Mover().mVelocity; }
    bool IsMoving() const { return Velocity().LengthSquared() > 0; }
    bool IsFalling() const { return Velocity().y < 0; }
    bool IsRising() const { return Velocity().y > 0; }
    bool HasLeaptUp() const { return heights.mTop > heights.mOldTop && owner.IsInAir(); }

    bool IsSolid() const { return owner.HasFlag(GeCharacterFlag::kSolid); }
    bool IsPlatform() const { return owner.HasFlag(GeCharacterFlag::kPlatform); }
    bool IsOnFoot() const { return !owner.IsInAir() && !Mover().mHanging && !Mover().mClimbing; }

    bool Climbs(const GcContactParty& other) const {
        return Mover().mClimbing && owner.mParentCharacter == &other.owner;
    }
    bool StandsOn(const GcContactParty& other) const { return owner.mStandingOn == &other.owner; }
    bool StandsOnPolygon(const GcContactParty& other) const { return owner.IsStandingOn(other.owner, other.polygon); }
    bool WasBelow(const GcContactParty& other) const { return heights.mOldTop < other.heights.mOldBottom; }

    bool IsStepFor(const GcContactParty& other) const {
        return IsPlatform() && !owner.HasFlag(GeCharacterFlag::kPickup) &&
               heights.mTop - other.heights.mBottom < kStepHeight;
    }

    // The pushes that put it just above and just below the other.
    float RiseOver(const GcContactParty& other) const { return other.heights.mTop - heights.mBottom + kContactGap; }
    float SinkUnder(const GcContactParty& other) const { return -other.RiseOver(*this); }

    // These push it up or down. Each returns whether it did, so that a rule can end in one.

    bool Lift(float height, ScFlags<GeContact> code) const {
        side.push.y = height;
        side.code.Set(code);
        return true;
    }
    bool LandOn(const GcContactParty& other) const { return Lift(RiseOver(other), GeContact::kLanding); }
    bool StayOn(const GcContactParty& other) const { return Lift(RiseOver(other), GeContact::kStanding); }
    bool HitHeadOn(const GcContactParty& other) const { return Lift(SinkUnder(other), GeContact::kHead); }
    bool LeaveTop(float drop = kEdgeDrop) const { return Lift(-drop, GeContact::kEdge); }

    // May raise a script event.
    bool StepOnto(const GcContactParty& other) const {
        side.push = {0, RiseOver(other), 0};
        owner.StandOn(&other.owner, other.polygon);
        return true;
    }

    // Between the floor and ceiling of an enclosure, or the ends of a pole.
    bool KeepWithin(const GcContactParty& other, ScFlags<GeContact> modifier = {}) const {
        const float aboveTop = heights.mTop - other.heights.mTop;
        const float belowBottom = other.heights.mBottom - heights.mBottom;
        if (aboveTop > 0) return Lift(-(aboveTop + kContactGap), modifier | GeContact::kHead);
        return belowBottom > 0 && Lift(belowBottom + kContactGap, modifier | GeContact::kLanding);
    }

    GcCharacter& owner;
    const GcHeightSpan& heights;
    GsContactSide& side;
    std::uint8_t polygon = 0;  // its index among its owner's; 0 for a cylinder
};

// For two volumes that have come to overlap: the upper one lands, or else the lower one hits its head.
inline bool GrMeetVertically(const GcContactParty& upper, const GcContactParty& lower) {
    if (lower.IsPlatform() && upper.IsFalling()) return upper.LandOn(lower);
    return upper.IsPlatform() && lower.IsRising() && lower.HitHeadOn(upper);
}

inline bool GrHangsFrom(const GcCharacter& hanger, const GcCharacter& support) {
    return hanger.mMoveInterpreter->mHanging && hanger.mParentCharacter == &support;
}
