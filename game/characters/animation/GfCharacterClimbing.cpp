// Leaving the ground and coming back to it: climbing, hanging, falling and landing.
#include <algorithm>

#include "game/characters/GfCharacter.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/shell/GfEvents.h"

namespace {

// In the variant for what the character holds. There is none for an item of no class.
void RequestStandardMove(const GcCharacter& character, GeStandardMove role) {
    const GcCharacter* held = character.mHeldCharacter;
    const GeItemClass item = held ? held->GetItemClass() : GeItemClass::kNone;
    // Nothing is requested in this case, and the current move simply carries on.
    if (held && item == GeItemClass::kNone) return;

    GcMoveInterpreter& mover = *character.mMoveInterpreter;
    mover.SetSplitAnimation(mover.GetStandardMove(role, item), kSwitchAtOnce);
}

// The first case that fits wins: the move's own follow-up, then a knock-down, then a held run or
// walk key, and last the plain landing. Run is asked before walk, so it wins when both are active.
void RequestLanding(GcCharacter& character) {
    GcMoveInterpreter& mover = *character.mMoveInterpreter;
    const GcMoveListBasicEntry& move = mover.GetCurrentMove();
    if (move.Has(GeMoveFlag::kLandsIntoFollowUp)) {
        mover.SetSplitAnimation(move.followUp, kSwitchAtOnce);
    } else if (character.HasFlag(GeCharacterFlag::kLandsKnockedDown)) {
        // Read before it is cleared, since it decides which of the two landings is played.
        const bool juggled = character.HasFlag(GeCharacterFlag::kJuggled);
        character.ClearFlag(GeCharacterFlag::kJuggled);
        const GeReaction landing = juggled ? GeReaction::kJuggledLanding : GeReaction::kKnockDownLanding;
        mover.SetSplitAnimation(mover.GetSpecialReaction(landing), kSwitchAtOnce);
    } else if (GrIsActive(mover.GetKeyAction(GeKeyAction::kRun))) {
        RequestStandardMove(character, GeStandardMove::kRun);
    } else if (GrIsActive(mover.GetKeyAction(GeKeyAction::kWalk))) {
        RequestStandardMove(character, GeStandardMove::kWalk);
    } else {
        RequestStandardMove(character, GeStandardMove::kLanding);
    }
}

bool Rides(const GcCharacter& character, const GcCharacter* platform) {
    return platform && character.HasFlag(GeCharacterFlag::kRider) && platform->HasFlag(GeCharacterFlag::kCarrier);
}

void Dismount(GcCharacter& rider, GcCharacter& carrier) {
    rider.mParentCharacter = nullptr;
    if (rider.GetParentNode() != &carrier) return;

    // The rider moves up one level, from being a child of the carrier to being its sibling, so it
    // stays in the scene but no longer moves with the carrier.
    carrier.RemoveChild(&rider);
    if (auto* group = static_cast<ScRenderNodeGroup*>(carrier.GetParentNode())) group->AddChild(&rider);
}

// Of two floors that a character comes down on at once, the higher counts.
bool HasJustLandedAbove(const GcCharacter& character, const GcCharacter& platform, std::uint8_t polygon) {
    // If it has just landed on a floor at 120, another at 100 is refused. An equal floor is not,
    // and replaces the first.
    return character.HasFlag(GeCharacterFlag::kJustLanded) && character.mStandingOn &&
           character.mStandingOn->mCollisionPhysics->GetFloor(character.mStandingPolygon) >
               platform.mCollisionPhysics->GetFloor(polygon);
}

}  // namespace

void GcCharacter::Climb() {
    const GcCharacterLink pole = mClimbTarget;
    if (!pole) return;
    UnGrab();
    // The link can become null while UnGrab() runs, so it is checked again before use.
    if (!pole) return;

    GcMoveInterpreter& mover = *mMoveInterpreter;
    const ScPoint3d foot = pole->GetPosition();
    mLocalPositionValid = false;
    // The turn must come before the move: once the character stands at the pole's x and z, no
    // horizontal direction towards it is left.
    mover.TurnToFace(foot);
    UpdateForwardVector();
    // The height is kept unless it is below the foot: with the foot at 0, a character at 250 stays
    // at 250, and one at -10 is raised to 0.
    SetLocalPositionRaw({foot.x, std::max(foot.y, GetPosition().y), foot.z});

    mover.mClimbing = true;
    mover.mAirborne = false;
    mParentCharacter = pole;
    // Solidity is parked in a second flag, so that DetachFromParent() gives it back only to a
    // character that had it.
    if (HasFlag(GeCharacterFlag::kSolid)) {
        ClearFlag(GeCharacterFlag::kSolid);
        SetFlag(GeCharacterFlag::kSolidAfterClimb);
    }
    GrSendEvent(GeEvent::kClimbed, this, pole);
}

void GcCharacter::Unclimb() {
    Fall();  // while it still climbs, so that it gets its falling move
    DetachFromParent();
}

void GcCharacter::Hang() {
    const GcCharacterLink ceiling = mHangFromTarget;
    if (!ceiling) return;
    UnGrab();
    if (!ceiling) return;

    const ScPoint3d position = GetPosition();
    SetLocalPositionRaw({position.x, ceiling->mCollisionPhysics->GetBottom(mHangFromPolygon), position.z});

    GcMoveInterpreter& mover = *mMoveInterpreter;
    mover.mHanging = true;
    mover.mAirborne = false;
    // Only the vertical part is stopped; horizontal velocity carries over into the hang.
    mover.mVelocity.y = mover.mBaseVelocity.y = 0;
    mParentCharacter = ceiling;
    mHangPolygon = mHangFromPolygon;
}

// Unlike in Unclimb(), the link is already cut when Fall() runs, so a falling move is requested
// only out of an attack or a reaction.
void GcCharacter::Unhang() {
    DropFromHang();
    Fall();
}

// A hanging character's position is that of its hands; from here on it is that of its feet again.
void GcCharacter::DropFromHang() {
    DetachFromParent();
    SetLocalPositionRaw(GetPosition() - kYAxis * mMoveInterpreter->GetData().hangDrop);
}

void GcCharacter::DetachFromParent() {
    GcMoveInterpreter& mover = *mMoveInterpreter;
    // Depends on mClimbing, so it has to come before the flags are reset below.
    if (mover.mClimbing && HasFlag(GeCharacterFlag::kSolidAfterClimb)) {
        ClearFlag(GeCharacterFlag::kSolidAfterClimb);
        SetFlag(GeCharacterFlag::kSolid);
    }
    mover.mClimbing = mover.mHanging = false;
    mParentCharacter = nullptr;
}

void GcCharacter::Fall() {
    // Uses mStandingOn, so it must precede StandOnNothing().
    if (Rides(*this, mStandingOn)) Dismount(*this, *mStandingOn);
    StandOnNothing();

    GcMoveInterpreter& mover = *mMoveInterpreter;
    mover.mAirborne = true;
    mover.SetVelocity(kZeroVector);

    // Other moves, such as a jump, play on in the air.
    const bool interrupted = GetCurrentMove().type.HasAny({GeMoveType::kAttack, GeMoveType::kReaction});
    if (mover.HasMoveList() && (interrupted || mover.mClimbing || mover.mHanging)) {
        RequestStandardMove(*this, GeStandardMove::kFall);
    }
}

void GcCharacter::Land(GcCharacter* onto, std::uint8_t polygon) {
    if (onto && HasJustLandedAbove(*this, *onto, polygon)) return;

    GcMoveInterpreter& mover = *mMoveInterpreter;
    const GcMoveListBasicEntry& move = GetCurrentMove();
    // Set before RequestLanding(), which reads it to choose the landing.
    if (std::ranges::count(kKnockDownFalls, move.id) != 0) SetFlag(GeCharacterFlag::kLandsKnockedDown);
    mover.mAirborne = false;
    mover.SetVelocity(mover.mVelocity.Horizontal());

    // An attack without kEndsOnLanding plays on through the touchdown, with no landing move and no
    // kJustLanded.
    if (mover.HasMoveList() && (!move.Is(GeMoveType::kAttack) || move.Is(GeMoveType::kEndsOnLanding))) {
        SetFlag(GeCharacterFlag::kJustLanded);
        RequestLanding(*this);
    }

    const GcCharacterLink platform(onto);
    StandOn(platform, polygon);
    if (Rides(*this, platform)) mParentCharacter = platform;
    mThrower = nullptr;
    mAirMoveUsed = false;
    // Sent last, so that listeners find the new platform and the cleared thrower in place.
    GrSendEvent(GeEvent::kLanded, this);
}
