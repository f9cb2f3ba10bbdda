// Picking up, and the three ways of putting down.
#include "game/characters/GfCharacterAngles.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/shell/GfEvents.h"

namespace {

// Where an item is let go, from its holder's position.
constexpr float kReleaseHeight = 150;
constexpr float kPlantDistance = 100;
constexpr float kPlantHeight = 3;

// A held item is no longer there for the taking, and has no boundary.
void PutFlagsAside(GcCharacter& holder, GcCharacter& item) {
    // Cleared before the flags are saved, so the saved word lacks kPickup; that is why
    // RestoreFlags adds it by name.
    item.mFlags.Clear({GeCharacterFlag::kPickup, GeCharacterFlag::kObject});
    holder.mHeldSavedFlags = item.mFlags & kFlagWord1Mask;

    ScFlags<GeCollisionFlag>& volumes = item.mCollisionPhysics->mFlags;
    holder.mHeldSavedCollisionFlags = volumes;
    // Switches off one shape: the cylinder if the item has that flag, otherwise the polygons. The
    // flags were saved just before, so a release can bring the shape back.
    volumes.Clear(volumes.Has(GeCollisionFlag::kCylinder) ? GeCollisionFlag::kCylinder : GeCollisionFlag::kPolygons);
}

void RestoreFlags(const GcCharacter& holder, GcCharacter& item) {
    item.mFlags.Set(holder.mHeldSavedFlags | GeCharacterFlag::kPickup);
    item.mCollisionPhysics->mFlags.Set(holder.mHeldSavedCollisionFlags);
}

// Without a fitting reaction the thug keeps its animation and facing, but it stops being hittable
// either way, until Drop sets the flag again.
void LiftThug(const GcCharacter& holder, GcCharacter& thug) {
    const ScIdentifier reaction = thug.mMoveInterpreter->GetReactionID(GeReaction::kPickedUp, GeHitDirection::kFront,
                                                                       GeHitLevel::kMiddle, holder.mAnimationSetID);
    if (reaction != kNoAnimation) {
        thug.SwitchAnimation(reaction);
        thug.mMoveInterpreter->TurnToFace(holder.GetPosition());
    }
    thug.ClearFlag(GeCharacterFlag::kHittable);
}

// Whoever stands on the item or is attached to it must let go before it is carried off.
void ShakeOffRiders(const GcCharacter& item) {
    GcCharacterDirector::ForEachShown([&](GcCharacter& other) {
        if (other.mStandingOn == &item) other.Fall();
        if (other.mParentCharacter == &item) other.UnGrab();
    });
}

// The item ends up facing its holder.
void PlaceInFront(const GcCharacter& holder, GcCharacter& item, float distance, float height) {
    item.SetLocalPositionRaw(holder.GetPosition() + holder.GetForwardVector() * distance + kYAxis * height);
    item.SetOrientation(holder.GetOrientation() + kHalfTurnDegrees);
}

void PlaceAtArmsLength(const GcCharacter& holder, GcCharacter& item) {
    // Holder and item each contribute a part: 60 from the one and 40 from the other put the item
    // 100 ahead.
    const float distance =
        holder.mMoveInterpreter->GetData().dropDistanceAsHolder + item.mMoveInterpreter->GetData().dropDistanceAsItem;
    PlaceInFront(holder, item, distance, kReleaseHeight);
}

// An item without a row in the object table is worth 0.
std::int32_t GetObjectValue(const GcCharacter& item, std::int32_t GsObjectRow::*value) {
    const GsObjectRow* row = GcCharacterDirector::GetObjectRow(item);
    return row ? row->*value : 0;
}

}  // namespace

void GcCharacter::Pickup() {
    const ScAutoRefPtr<GcCharacter> item(mPickupTarget.Get());
    if (!item) return;

    // Frees the hands, or leaves the pole or ceiling. That can send events to the script, which
    // may remove either character, hence the check that follows.
    UnGrab();
    if (IsRemoved() || item->IsRemoved()) return;

    PutFlagsAside(*this, *item);
    if (item->HasFlag(GeCharacterFlag::kThug)) LiftThug(*this, *item);
    ShakeOffRiders(*item);

    // Both ends of the link, mHolder and mHeldCharacter, are in place before the event goes out,
    // so that its handlers see a finished pickup.
    item->mHolder = this;
    item->StandOnNothing();
    mHeldCharacter = item.Get();
    mPickupTarget = nullptr;
    ClearFlag(GeCharacterFlag::kHasPickupTarget);
    GrSendEvent(GeEvent::kPickedUp, this, item);
}

// The script still finds the item in the holder's hands while it hears of the release, but cannot release it again.
template <class Release>
void GcCharacter::ReleaseHeld(Release release) {
    const ScAutoRefPtr<GcCharacter> item(mHeldCharacter.Get());
    // With empty hands there is nothing to do. During a release the flag turns away a nested Drop,
    // Plant or Throw from a handler.
    if (!item || mReleasingHeld) return;

    mLocalPositionValid = false;
    // The item's end of the link goes first and the holder's goes last, after the callback has
    // sent its events.
    item->mHolder = nullptr;
    mReleasingHeld = true;
    release(*item);
    mReleasingHeld = false;
    mHeldCharacter = nullptr;
}

// A thug stays where it is and can be hit again; it falls if its holder is in the air. Anything
// else is set down at arm's length.
void GcCharacter::Drop() {
    ReleaseHeld([this](GcCharacter& item) {
        RestoreFlags(*this, item);
        if (item.HasFlag(GeCharacterFlag::kThug)) {
            item.SetFlag(GeCharacterFlag::kHittable);
            if (IsInAir()) item.Fall();
        } else {
            PlaceAtArmsLength(*this, item);
        }
        GrSendEvent(GeEvent::kDropped, &item, GetObjectValue(item, &GsObjectRow::dropValue), this);
    });
}

void GcCharacter::Plant() {
    ReleaseHeld([this](GcCharacter& item) {
        RestoreFlags(*this, item);
        // Unlike Drop, this uses a fixed spot, 100 ahead and 3 up, for thugs as well.
        PlaceInFront(*this, item, kPlantDistance, kPlantHeight);
        GrSendEvent(GeEvent::kPlanted, &item, this);
    });
}

// It is the script that sets the item flying.
void GcCharacter::Throw(bool guided) {
    // The flags put aside at pickup are not restored here, unlike in Drop and Plant.
    ReleaseHeld([this, guided](GcCharacter& item) {
        PlaceAtArmsLength(*this, item);
        if (const auto& spheres = item.mCollisionPhysics->mAttackSpheres) spheres->ActivateAll();
        // From now on the boundary pass lets the item and its thrower through each other, and
        // ForceReaction can credit the thrower with the item's hits.
        item.mThrower = this;

        // A guided throw counts as kThrown even from the air; an unguided one does so only from
        // the ground.
        const GeEvent event = guided || !mMoveInterpreter->mAirborne ? GeEvent::kThrown : GeEvent::kThrownFromAir;
        GrSendEvent(event, &item, GetObjectValue(item, &GsObjectRow::throwValue), this);
        GrSendEvent(GeEvent::kHoldEnded, this, &item);
    });
}

// Lets go of one thing a call, a pole or ceiling before an item. With nothing to let go of, it
// ends in Drop, which then does nothing.
void GcCharacter::UnGrab() {
    if (mMoveInterpreter->mClimbing) {
        Unclimb();
    } else if (mMoveInterpreter->mHanging) {
        Unhang();
    } else {
        Drop();
    }
}
