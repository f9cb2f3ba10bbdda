#pragma once

#include <cstdint>

#include "game/characters/GfCharacterLink.h"
#include "game/combat/attacks/GfAttackSpheres.h"
#include "game/combat/collision/GfBoundingCylinder.h"
#include "game/combat/collision/GfBoundingPoly.h"
#include "game/combat/moves/GfReactions.h"

// A character's collision volumes, and the tests between them and another character's.
class GcCollisionPhysics : public SxReferenceCountable {
public:
    // What Enable and Disable switch.
    enum class CollisionFlags : std::uint32_t { kAttackSpheres = 4, kBoundary = 8, kAll = 16 };

    // For those two, index 0 means every polygon, so the first has another number.
    static constexpr std::uint8_t kAllPolygons = 0;
    static constexpr std::uint8_t kFirstPolygon = 255;

    // Volumes (GfCollisionPhysics.cpp).

    // Loads the owner's collision files. The owner has its models by now, and outlives this object.
    void Init(GcCharacter& owner);

    void Enable(CollisionFlags which, std::uint8_t polygon = kAllPolygons);
    void Disable(CollisionFlags which, std::uint8_t polygon = kAllPolygons);
    // From now on other cylinders meet one cylinder round each attack sphere, in place of the body's.
    void AddCylinders();

    // An absolute move is the owner's position; any other is a displacement, with orientation 0.
    void Transform(const ScVector& move, float orientation, bool absolute);
    void ResetTransform();
    void TransformAttackSpheres();

    // Whether such volumes take part at present. If they do, they exist.
    bool HasCylinder() const { return mFlags.Has(GeCollisionFlag::kCylinder) && mCylinder; }
    bool HasPolygons() const { return mFlags.Has(GeCollisionFlag::kPolygons) && !mPolys.empty(); }
    bool HasAttackSpheres() const { return mFlags.Has(GeCollisionFlag::kAttackSpheres) && mAttackSpheres; }

    GcBoundingPoly* GetPolygon(std::size_t index) const {
        return index < mPolys.size() ? mPolys[index].Get() : nullptr;
    }

    // Of the body cylinder, or else of that polygon; 0 if there is neither.
    float GetTop(std::uint8_t polygon = 0) const;
    float GetBottom(std::uint8_t polygon = 0) const;
    float GetFloor(std::uint8_t polygon = 0) const;  // the height at which one stands on it

    // Boundaries (GfBoundaryCollisions.cpp). A contact freezes the motion of those involved.

    // May raise a script event, so the director's lists must be locked.
    bool BoundaryCollisionWith(GcCharacter& other, GsBoundaryResult& mine, GsBoundaryResult& theirs);
    bool BoundaryCollisionWith(const GcCollisionFrustum& frustum, const ScVector& offset, GsBoundaryResult& mine);

    // Attacks (attacks/GfAttackCollisions.cpp).

    // Whether an active sphere touches the victim. The first touch in a move queues a report.
    bool AttackingCollisionWith(GcCharacter& victim);
    // Sends the queued reports to the script.
    static void FireAttackEvents();
    // Forgets whom the move has hit.
    void NewAnim() { mHitList.clear(); }

    // On the victim's side: classes a hit. A forced type is mostly kept; without an attacker, all three are.
    void ComputeReactionParameters(const GcCharacter* attacker, GeReaction& type, GeHitDirection& direction,
                                   GeHitLevel& level, bool forced) const;

    ScFlags<GeCollisionFlag> mFlags;
    ScAutoRefPtr<GcBoundingCylinder> mCylinder;         // the body; may be null
    ScHeapVector<ScAutoRefPtr<GcBoundingPoly>> mPolys;  // in the order of their files
    ScAutoRefPtr<GcAttackSpheres> mAttackSpheres;       // may be null

private:
    // No yaw is near this, so the first Transform places everything.
    static constexpr float kNeverPlaced = 9999.9f;

    GcCharacter* mCharacter = nullptr;

    // Volumes.
    void LoadVolumeFiles();
    void MoveVolumes(const ScVector& move, float orientation);
    void StoreOldHeights();
    void EnablePolygon(std::uint8_t polygon, bool enabled);
    const GcHeightSpan* GetHeights(std::uint8_t polygon) const;

    bool HasSphereCylinders() const { return mFlags.Has(GeCollisionFlag::kSphereCylinders) && mCylinder; }
    bool HasBody() const { return HasCylinder() || HasSphereCylinders(); }

    ScHeapVector<ScAutoRefPtr<GcBoundingCylinder>> mSphereCylinders;
    ScPoint3d mLastPosition;  // where the volumes are
    float mLastOrientation = kNeverPlaced;

    // Boundaries.
    bool TestVolumes(const GcCollisionPhysics& other, GsBoundaryResult& mine, GsBoundaryResult& theirs) const;

    // Attacks.
    void OpponentWasHit(GcCharacter& victim, GcAttackCollisionInfo& info);

    ScHeapVector<GcCharacterLink> mHitList;
};
