// Which volumes of two characters are tested against each other, and how the results are collected.
#include "game/characters/GfCharacter.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"

namespace {

using Polygons = ScHeapVector<ScAutoRefPtr<GcBoundingPoly>>;
using Cylinders = ScHeapVector<ScAutoRefPtr<GcBoundingCylinder>>;

// Lists the contact even without a code: the boundary pass looks at such a pair's codes side by side.
void Collect(GsBoundaryResult& result, const GsContactSide& side, std::size_t otherPolygon = 0) {
    result.contacts.push_back({side.code, static_cast<std::uint8_t>(otherPolygon)});
    // Pushes add up, so a result ends with one vector however many contacts it lists.
    result.push += side.push;
}

// Tests a body where the pushes so far have put it. `test` gets the side of the other volume, then the body's.
bool TestPushedBody(GsBoundaryResult& volumeResult, GsBoundaryResult& bodyResult, std::uint8_t polygon, auto test) {
    GsContactSide volume;
    // The volume tests read this field as the offset at which to look for the body, so it has to
    // be filled before the call. Left empty, the second polygon would be tested against a body
    // that the first has already pushed away.
    GsContactSide body{.code = {}, .push = bodyResult.push};
    if (!test(volume, body)) return false;

    // Unlike Collect, this lists no contact for a side that got no code.
    if (!volume.code.IsEmpty()) volumeResult.contacts.push_back({volume.code});
    if (!body.code.IsEmpty()) bodyResult.contacts.push_back({body.code, polygon});
    volumeResult.push += volume.push;
    bodyResult.push += body.push;
    return true;
}

bool TestBodies(const GcBoundingCylinder& a, const GcBoundingCylinder& b, GsBoundaryResult& aResult,
                GsBoundaryResult& bResult) {
    // Both sides start without a push, so the two cylinders are tested where they stand.
    GsContactSide aSide, bSide;
    if (!a.CollisionWith(b, aSide, bSide)) return false;
    Collect(aResult, aSide);
    Collect(bResult, bSide);
    return true;
}

bool TestPolygonsAndBody(const Polygons& polygons, const GcBoundingCylinder& body, GsBoundaryResult& polygonResult,
                         GsBoundaryResult& bodyResult) {
    bool contact = false;
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        if (!polygons[i]->mEnabled) continue;
        const auto index = static_cast<std::uint8_t>(i);
        // The call stands on the right of |=, which never short-circuits, so the remaining
        // polygons are still tested after a contact. A body in a corner can thus be pushed by two
        // of them. The index goes into the body's contact to tell which one it met.
        contact |= TestPushedBody(polygonResult, bodyResult, index, [&](GsContactSide& mine, GsContactSide& theirs) {
            return polygons[i]->CollisionWith(body, index, mine, theirs);
        });
    }
    return contact;
}

bool TestCylindersAndBody(const Cylinders& cylinders, const GcBoundingCylinder& body, GsBoundaryResult& cylinderResult,
                          GsBoundaryResult& bodyResult) {
    bool contact = false;
    for (const auto& cylinder : cylinders) {
        // The body's contact gets polygon 0 here, since cylinders have no index to report.
        contact |= TestPushedBody(cylinderResult, bodyResult, 0, [&](GsContactSide& mine, GsContactSide& theirs) {
            return cylinder->CollisionWith(body, mine, theirs);
        });
    }
    return contact;
}

// Only the first pair in contact counts.
bool TestPolygons(const Polygons& a, const Polygons& b, GsBoundaryResult& aResult, GsBoundaryResult& bResult) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (!a[i]->mEnabled || !b[j]->mEnabled) continue;
            GsContactSide aSide, bSide;
            if (a[i]->CollisionWith(*b[j], static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j), aSide, bSide)) {
                // Each side records the index of the other's polygon, hence the crossed j and i.
                // If polygon 2 of a meets polygon 0 of b, the contact of a says 0 and that of b
                // says 2.
                Collect(aResult, aSide, j);
                Collect(bResult, bSide, i);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// The first pair of kinds that the two characters can offer decides alone: if it finds no contact,
// the later pairs are not tried. The order of these lines is therefore a priority, with body
// against body first.
bool GcCollisionPhysics::TestVolumes(const GcCollisionPhysics& other, GsBoundaryResult& mine,
                                     GsBoundaryResult& theirs) const {
    if (HasCylinder() && other.HasCylinder()) return TestBodies(*mCylinder, *other.mCylinder, mine, theirs);
    // The helper takes the polygons' side first. When the body is on this side, the two results
    // are swapped along with the volumes, or each character would get the other's contacts and
    // pushes.
    if (HasBody() && other.HasPolygons()) return TestPolygonsAndBody(other.mPolys, *mCylinder, theirs, mine);
    if (HasPolygons() && other.HasBody()) return TestPolygonsAndBody(mPolys, *other.mCylinder, mine, theirs);
    if (HasPolygons() && other.HasPolygons()) return TestPolygons(mPolys, other.mPolys, mine, theirs);
    if (HasSphereCylinders() && other.HasCylinder()) {
        return TestCylindersAndBody(mSphereCylinders, *other.mCylinder, mine, theirs);
    }
    if (HasCylinder() && other.HasSphereCylinders()) {
        return TestCylindersAndBody(other.mSphereCylinders, *mCylinder, theirs, mine);
    }
    return false;
}

bool GcCollisionPhysics::BoundaryCollisionWith(GcCharacter& other, GsBoundaryResult& mine, GsBoundaryResult& theirs) {
    // Only this side needs kBoundary. The other one takes part as soon as it has collision
    // physics, and gets its contacts and push from this same call.
    if (!mFlags.Has(GeCollisionFlag::kBoundary) || !other.mCollisionPhysics) return false;
    if (!TestVolumes(*other.mCollisionPhysics, mine, theirs)) return false;

    // A contact freezes the motion of both characters, whichever of them asked for the test.
    mCharacter->mMoveInterpreter->mMotionFrozen = true;
    other.mMoveInterpreter->mMotionFrozen = true;
    return true;
}

bool GcCollisionPhysics::BoundaryCollisionWith(const GcCollisionFrustum& frustum, const ScVector& offset,
                                               GsBoundaryResult& mine) {
    if (!mFlags.Has(GeCollisionFlag::kBoundary)) return false;

    GsContactSide side{.code = {}, .push = mine.push};
    bool contact = false;
    const auto test = [&](const auto& volume) {
        contact |= volume.CollisionWith(frustum, offset, side);
        if (contact) mine.contacts.push_back({side.code});
    };
    if (HasBody()) {
        test(*mCylinder);
    } else if (HasPolygons()) {
        for (const auto& polygon : mPolys) {
            if (polygon->mEnabled) test(*polygon);
        }
    }

    // The push is assigned, not added, because side.push began as a copy of mine.push and adding
    // would count that part twice. The cylinder test replaces x and z and leaves y alone, so an
    // earlier vertical push survives it.
    mine.push = side.push;
    if (contact) mCharacter->mMoveInterpreter->mMotionFrozen = true;
    return contact;
}
