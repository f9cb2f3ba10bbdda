// What others ask about a character, and its pad.
#include "engine/foundation/input/SfControllerGroup.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/object/GfCharacterInfo.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/shell/GfGame.h"

// Any one of the three signs is enough. IsLevelWith reads the interpreter's flag alone, so the two
// can disagree about a character.
bool GcCharacter::IsInAir() const {
    return mMoveInterpreter->mAirborne || HasFlag(GeCharacterFlag::kInAir) || GetCurrentMove().IsAirReaction();
}

// Two airborne characters count as level however far apart their heights are. Otherwise both the
// object stood on and the polygon have to match, so two characters on different polygons of one
// platform are not level.
bool GcCharacter::IsLevelWith(const GcCharacter& other) const {
    if (mMoveInterpreter->mAirborne && other.mMoveInterpreter->mAirborne) return true;
    return mStandingOn == other.mStandingOn && mStandingPolygon == other.mStandingPolygon;
}

// Not symmetric: only the other has to be a living fighter. Nobody is their own opponent, since
// the teams are then equal.
bool GcCharacter::IsOpponent(const GcCharacter& other) const {
    return other.HasFlag(GeCharacterFlag::kFighter) && other.mTeamID != mTeamID && other.IsAlive();
}

// A single polygon does not make an arena; it takes two or more.
bool GcCharacter::IsArena() const { return mCollisionPhysics->HasPolygons() && mCollisionPhysics->mPolys.size() > 1; }

const GcMoveListBasicEntry& GcCharacter::GetCurrentMove() const { return mMoveInterpreter->GetCurrentMove(); }

GcCharacterLink& GcCharacter::GetTarget(GeTargetKind kind) {
    switch (kind) {
    case GeTargetKind::kCombat: return mCombatTarget;
    case GeTargetKind::kPickup: return mPickupTarget;
    case GeTargetKind::kThrow: return mThrowTarget;
    case GeTargetKind::kHighlight: return mHighlightTarget;
    case GeTargetKind::kClimb: return mClimbTarget;
    case GeTargetKind::kHangFrom: return mHangFromTarget;
    case GeTargetKind::kProjectile: return mProjectileTarget;
    case GeTargetKind::kScript: break;
    }
    // Reached by kScript, and by a value outside the enum. The result is a reference to the
    // member, so what a caller assigns to it changes the character's own target.
    return mScriptTarget;
}

GcCharacter* GcCharacter::GetAIOpponent() const {
    GcCharacter* opponent = mVars[kAIOpponentVar]->As<GcCharacter>();
    return opponent && !opponent->IsRemoved() ? opponent : nullptr;
}

std::int32_t GcCharacter::GetWeight() const { return mCharacterInfo ? mCharacterInfo->mWeight : 0; }

// The weight has to equal the strength exactly: with a strength of 3, an item of weight 3 is heavy
// and one of weight 2 is not. An item without character info weighs 0.
bool GcCharacter::HoldsHeavyItem() const { return mHeldCharacter && mHeldCharacter->GetWeight() == mStrength; }

ScGamePad* GcCharacter::GetGamePad() const {
    return ScControllerGroup::GetConnectedController(GcGame::ContIdToContNum(GetID()));
}

void GcCharacter::StartRumble() {
    const ScGamePad* pad = GetGamePad();
    if (!pad || !mIsHuman || !mRumbleEnabled) return;
    pad->Rumble(PADMotor::kRumble);
    // ProcessRumble counts up from here, so a new rumble during an old one gets the full length
    // again. The early return above leaves the count as it was.
    mRumbleFrames = 0;
}

void GcCharacter::ProcessRumble() {
    if (mRumbleEnabled) {
        if (mRumbleFrames < kRumbleLength) ++mRumbleFrames;
        // While rumble is enabled, the call that brings the count to kRumbleLength goes on to stop
        // the motor, and so does each one after it.
        if (mRumbleFrames < kRumbleLength) return;
    } else if (std::exchange(mRumbleFrames, kRumbleLength) >= kRumbleLength) {
        return;  // only a rumble of its own is cut short: the motor is now the script's
    }
    if (const ScGamePad* pad = GetGamePad()) pad->Rumble(PADMotor::kStop);
}
