// The director's questions about the world that the shown characters make up.
#include <algorithm>
#include <limits>
#include <utility>

#include "engine/render/drawables/SfDrawableModel.h"
#include "engine/script/SfOSIArray.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveList.h"

using enum GeCharacterFlag;

namespace {

// So that a point which lies on a floor finds that floor.
constexpr float kFloorProbeLift = 1;

// Height plays no part. A point 3 and 4 units off the axis gives 25, to be compared with a squared
// radius, which saves the root.
float SquaredDistanceToAxis(const GcBoundingCylinder& cylinder, const ScPoint3d& point) {
    return (point - cylinder.mCentre).Horizontal().LengthSquared();
}

// Characters with more than one polygon provide floors and ceilings without being flagged as
// kPlatform or kCeiling.
bool HasSeveralPolygons(const GcCollisionPhysics& physics) {
    return physics.HasPolygons() && physics.mPolys.size() > 1;
}

bool IsSurface(const GcBoundingPoly& polygon) {
    return polygon.mEnabled && (polygon.IsEnclosure() || polygon.IsBlock());
}

// Keeps the highest of the floors that it is shown below a point; of equal ones, the first.
class FloorSearch {
public:
    // For a point at height 100 the probe is at 101, so a floor at exactly 100 passes the strict
    // comparison in IsBetter, and so does one at 100.5.
    explicit FloorSearch(const ScPoint3d& point) : mProbe(point.x, point.y + kFloorProbeLift, point.z) {
        for (GcCharacter* character : GcCharacterDirector::sCharacters) Consider(*character);
    }

    GsFloor mFloor;
    // Starts below any real height, so the first floor found wins. It is a floor's height only
    // once mFloor.character is set.
    float mHeight = std::numeric_limits<float>::lowest();

private:
    void Consider(GcCharacter& character) {
        const GcCollisionPhysics& physics = *character.mCollisionPhysics;
        if (!HasSeveralPolygons(physics) && !character.HasFlag(kPlatform)) return;

        // A cylinder settles the matter: its top is the only floor such a character offers, and
        // its polygons are not looked at.
        if (const GcBoundingCylinder* body = physics.mCylinder.Get()) {
            if (IsBetter(body->mTop) && SquaredDistanceToAxis(*body, mProbe) < body->mRadiusSquared) {
                mFloor = {&character, nullptr, true};
                mHeight = body->mTop;
            }
            return;
        }
        for (const auto& polygon : physics.mPolys) {
            // One stands inside an enclosure, on its bottom, but on top of a block. With an
            // enclosure from 0 to 500 and a block from 0 to 120 in it, a probe at 151 finds 120,
            // while one at 101 is below the block's top and finds 0.
            const bool onTop = !polygon->IsEnclosure();
            const float height = onTop ? polygon->mTop : polygon->mBottom;
            if (IsSurface(*polygon) && IsBetter(height) && polygon->InteriorPt(mProbe)) {
                mFloor = {&character, polygon.Get(), onTop};
                mHeight = height;
            }
        }
    }

    bool IsBetter(float height) const { return height < mProbe.y && height > mHeight; }

    ScPoint3d mProbe;
};

// Lower is better: being vulnerable counts most, then being nobody's opponent yet.
int TargetRank(const GcCharacter& candidate) {
    // Gives 0 to 3. A vulnerable candidate that an AI has already picked scores 1 and still beats
    // an invulnerable one that is free, with 2.
    return (candidate.HasFlag(kInvulnerable) ? 2 : 0) + (candidate.mTargetedByAI ? 1 : 0);
}

bool IsOfKind(const GcCharacter& candidate, ScFlags<GcCharacterDirector::TargetKind> kinds) {
    using enum GcCharacterDirector::TargetKind;
    // A thug that somebody holds is no target at all; for the others, being held makes no
    // difference.
    return candidate.HasFlag(kThug) ? kinds.Has(kThugs) && !candidate.mHolder : kinds.Has(kOthers);
}

bool SphereTouches(const GcAttackSpheres& spheres, const ScPoint3d& centre, float radius) {
    GcAttackCollisionInfo unused;
    return spheres.CollisionWith(GcAttackSphere(centre, radius), unused);
}

// Projectiles were tuned with the sum of the squares, which falls short of the square of the sum.
float SquaredReach(const GcBoundingCylinder& body, float radius) { return body.mRadiusSquared + radius * radius; }

template <class Test>
bool AnyPolygon(const GcCollisionPhysics& physics, Test test) {
    // Disabled polygons never count, and a character without polygons fails every test.
    const auto passes = [&](const auto& polygon) { return polygon->mEnabled && test(*polygon); };
    return physics.HasPolygons() && std::ranges::any_of(physics.mPolys, passes);
}

// Here and for the ring, only the finest kind of volume that the character has is tested.
bool IsHitBySphere(const GcCollisionPhysics& physics, const ScPoint3d& centre, float radius) {
    if (physics.HasAttackSpheres()) return SphereTouches(*physics.mAttackSpheres, centre, radius);
    if (physics.HasCylinder()) {
        const GcBoundingCylinder& body = *physics.mCylinder;
        // The height ranges must overlap, and the axis must be near enough: a body radius of 30
        // and a projectile radius of 40 give 900 + 1600 = 2500, so it has to be closer than 50,
        // not 70.
        return centre.y - radius < body.mTop && centre.y + radius > body.mBottom &&
               SquaredDistanceToAxis(body, centre) < SquaredReach(body, radius);
    }
    return AnyPolygon(physics, [&](const GcBoundingPoly& poly) { return poly.CollisionWithSphere(centre, radius); });
}

bool IsHitByRing(const GcCollisionPhysics& physics, const ScPoint3d& centre, float inner, float outer) {
    if (physics.HasAttackSpheres()) {
        const GcAttackSpheres& spheres = *physics.mAttackSpheres;
        // Whoever touches the inner sphere is spared, even if the outer one reaches them as well.
        return SphereTouches(spheres, centre, outer) && !SphereTouches(spheres, centre, inner);
    }
    if (physics.HasCylinder()) {
        const GcBoundingCylinder& body = *physics.mCylinder;
        const float squaredDistance = SquaredDistanceToAxis(body, centre);
        // Height is left to ReachesIntoBand. For a body radius of 30 and a ring from 40 to 120,
        // the squared distance must lie between 2500 and 15300, so the axis is between 50 and
        // about 124 away.
        return squaredDistance < SquaredReach(body, outer) && squaredDistance > SquaredReach(body, inner);
    }
    // Both tests are made on the same polygon, so one polygon within the ring is enough, even if
    // another of the same character touches the inner sphere.
    return AnyPolygon(physics, [&](const GcBoundingPoly& poly) {
        return poly.CollisionWithSphere(centre, outer) && !poly.CollisionWithSphere(centre, inner);
    });
}

// By its model's bounding radius; never, without one.
bool ReachesIntoBand(const GcCharacter& character, float bottom, float top) {
    const auto& model = character.mModels[GcCharacter::kMainModelSlot];
    const StBoundingInfo* bounds = model ? model->GetBoundingInfo() : nullptr;
    if (!bounds) return false;
    const float y = character.GetPosition().y;
    // At height 50 with a radius of 40 the character spans 10 to 90. A band that starts at 90 is
    // not reached, as merely meeting at the edge does not count.
    return y - bounds->radius < top && y + bounds->radius > bottom;
}

bool IsInBlockMove(const GcCharacter& character) { return character.GetCurrentMove().Is(GeMoveType::kBlock); }

// Returns an empty array, not null, when nothing is hit. The list is walked directly, so the test
// must not show, hide or remove anyone. Including all lifts only the flag check; the test itself
// still applies.
template <class Test>
ScAutoRefPtr<ScOSIArray> CollectHits(bool includeAll, Test isHit) {
    auto hits = SrNew<ScOSIArray>();
    for (GcCharacter* character : GcCharacterDirector::sCharacters) {
        if ((includeAll || character->HasFlag(kProjectileTarget)) && isHit(*character)) {
            hits->push_back(CreateVariant(character));
        }
    }
    return hits;
}

}  // namespace

GsFloor GcCharacterDirector::FindHighestFloor(const ScPoint3d& point) { return FloorSearch(point).mFloor; }

float GcCharacterDirector::HighestFloorUnderPoint(const ScPoint3d& point) {
    const FloorSearch search(point);
    // Without a floor the search's height is still its starting value, so the character decides
    // which of the two to return.
    return search.mFloor.character ? search.mHeight : point.y;
}

float GcCharacterDirector::LowestCeilingAbovePoint(const ScPoint3d& point) {
    constexpr float kNone = std::numeric_limits<float>::max();
    float lowest = kNone;
    for (const GcCharacter* character : sCharacters) {
        const GcCollisionPhysics& physics = *character->mCollisionPhysics;
        if (!HasSeveralPolygons(physics) && !character->HasFlag(kCeiling)) continue;

        for (const auto& polygon : physics.mPolys) {
            // The reverse of the floor: the top of an enclosure, or the underside of a block.
            // Cylinders give no ceiling, and the point is not shifted, so a ceiling at exactly its
            // height is passed over.
            const float height = polygon->IsEnclosure() ? polygon->mTop : polygon->mBottom;
            if (IsSurface(*polygon) && height > point.y && height < lowest && polygon->InteriorPt(point)) {
                lowest = height;
            }
        }
    }
    return lowest != kNone ? lowest : point.y;
}

GcCharacter* GcCharacterDirector::GetNearestTarget(const GcCharacter& character, ScFlags<TargetKind> kinds) {
    const ScPoint3d from = character.GetPosition();
    GcCharacter* best = nullptr;
    std::pair<int, float> bestScore;  // rank, then distance
    for (GcCharacter* candidate : sCharacters) {
        if (!character.IsOpponent(*candidate) || !IsOfKind(*candidate, kinds)) continue;

        const std::pair score(TargetRank(*candidate), SrDistanceBetweenPoints(from, candidate->GetPosition()));
        // Pairs compare by rank first: rank 0 at distance 900 beats rank 1 at distance 100. An
        // equal score keeps the one shown earlier. The test for null is needed because the score
        // starts at rank 0 and distance 0, which nothing could beat.
        if (!best || score < bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

ScAutoRefPtr<ScOSIArray> GcCharacterDirector::ProjectileCollision(const ScPoint3d& centre, float radius,
                                                                  bool includeAll, ScOSIArray* blocks) {
    auto hits = CollectHits(includeAll, [&](const GcCharacter& character) {
        // Held characters are left out here even when all are included; the blast ring makes no
        // such exception.
        return !character.mHolder && IsHitBySphere(*character.mCollisionPhysics, centre, radius);
    });
    if (blocks) {
        // Follows the order of the hits and keeps what the array had: with two entries in it, the
        // flag for the first hit is at index 2.
        for (const ScOSIVariant& hit : *hits) blocks->push_back(CreateVariant(IsInBlockMove(*hit.As<GcCharacter>())));
    }
    return hits;
}

ScAutoRefPtr<ScOSIArray> GcCharacterDirector::ProjectileBlastRingCollision(const ScPoint3d& centre, float innerRadius,
                                                                           float outerRadius, float height,
                                                                           bool includeAll) {
    return CollectHits(includeAll, [&](const GcCharacter& character) {
        // Half the height lies on either side of the centre: a height of 100 around 200 covers 150
        // to 250.
        return ReachesIntoBand(character, centre.y - height / 2, centre.y + height / 2) &&
               IsHitByRing(*character.mCollisionPhysics, centre, innerRadius, outerRadius);
    });
}
