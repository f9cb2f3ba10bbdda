// The change from one move to the next, and all that a move does as it starts and as it ends.
#include <initializer_list>
#include <string_view>
#include <utility>

#include "game/characters/GfBoneTable.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/GfCharacterAngles.h"
#include "game/characters/animation/GfFighterGepetto.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/shell/GfEvents.h"

namespace {

constexpr ScVector kDiveVelocity{0, -3600, 0};
constexpr float kQuarterTurnDegrees = kHalfTurnDegrees / 2;

bool IsDive(ScIdentifier move) { return std::string_view(move.AsString()).ends_with(kDiveMoveSuffix); }

// A move counts under the first description that fits it.
void CountUsage(GcCharacter& character, const GcMoveListBasicEntry& move) {
    using AI1 = GeMoveAIFlag1;
    using AI2 = GeMoveAIFlag2;
    using Usage = GeMoveUsage;
    const auto count = [&](std::initializer_list<Usage> usages) {
        for (const Usage usage : usages) ++character.mMoveUsage[static_cast<std::size_t>(usage)];
    };

    if (move.aiFlags2.HasAll({AI2::kStrike1, AI2::kSwingsThug})) return count({Usage::kThugSwing, Usage::kThugUse});
    if (move.aiFlags2.HasAll({AI2::kStrike1, AI2::kSwingsItem})) return count({Usage::kItemSwing});
    if (move.aiFlags2.Has(AI2::kStrike1)) return count({Usage::kStrike});
    if (move.aiFlags2.Has(AI2::kThrowsItem)) return count({Usage::kItemThrow});
    if (move.aiFlags2.Has(AI2::kThrowsThug)) return count({Usage::kThugThrow, Usage::kThugUse});
    if (move.type.HasAll({GeMoveType::kReaction, GeMoveType::kBlock})) return count({Usage::kBlockedHit});
    if (move.aiFlags1.HasAll({AI1::kCategory42, AI1::kCategory65})) return count({Usage::kCategories42And65});
    if (move.aiFlags1.Has(AI1::kCategory50)) return count({Usage::kCategory50});
    if (move.aiFlags1.Has(AI1::kCategory52)) return count({Usage::kCategory52});
    if (move.aiFlags1.Has(AI1::kCategory51)) return count({Usage::kCategory51});
    if (move.aiFlags1.Has(AI1::kSpecial)) return count({Usage::kSpecial});
    if (move.aiFlags1.Has(AI1::kCategory62)) return count({Usage::kCategory62});
    if (move.aiFlags1.Has(AI1::kCategory61)) return count({Usage::kCategory61});
    if (move.aiFlags1.Has(AI1::kUsesAnyItem)) return count({Usage::kThugUse, Usage::kItemSwing, Usage::kItemThrow});
}

// A stun lasts only until the attacker is idle again.
void ReleaseVictim(GcCharacter& attacker, const GcMoveListBasicEntry& move) {
    const ScAutoRefPtr<GcCharacter> victim(std::exchange(attacker.mLastHitVictim, nullptr).Get());
    if (!victim || !move.Is(GeMoveType::kIdle)) return;

    const GcMoveListBasicEntry& stun = victim->GetCurrentMove();
    if (!stun.IsReaction(GeReaction::kStun)) return;

    const bool holding = victim->mHeldCharacter && stun.Is(GeMoveType::kHolding);
    const GeItemClass item = holding ? stun.GetItemClass() : GeItemClass::kNone;
    if (holding && item == GeItemClass::kNone) return;
    victim->SwitchAnimation(victim->mMoveInterpreter->GetStandardMove(GeStandardMove::kIdle, item));
}

// In degrees; 0 for a move that ends facing as it began.
float GetFinalTurn(const GcMoveListBasicEntry& move) {
    if (move.Has(GeMoveFlag::kEndsTurnedAround)) return kHalfTurnDegrees;
    if (move.Has(GeMoveFlag::kEndsTurnedRight)) return -kQuarterTurnDegrees;
    return move.Has(GeMoveFlag::kEndsTurnedLeft) ? kQuarterTurnDegrees : 0;
}

// The mover catches up with what the move has done to the body. `change` counts the change of move that left it.
void EndMove(GcCharacter& character, const GcMoveListBasicEntry& move, std::uint32_t change) {
    character.mEndedChange = change;
    character.mCurrentMoveFlags = move.flags;
    if (move.aiFlags1.Has(GeMoveAIFlag1::kClosesRowGate)) character.mMoveInterpreter->mRowGate = false;

    if (move.Has(GeMoveFlag::kEndsAtPose)) {
        const ScPoint3d pelvis = character.GetBoneLocalPosition(GrBoneIdentifier(GeBone::kPelvis));
        character.SetLocalPositionRaw({pelvis.x, character.GetLowestBodyHeight(), pelvis.z});
    }

    if (character.HasFlag(GeCharacterFlag::kSkipNextTurn)) {
        character.ClearFlag(GeCharacterFlag::kSkipNextTurn);
    } else if (const float turn = GetFinalTurn(move); turn != 0) {
        character.SetOrientation(character.GetOrientation() + turn);
    }
    character.mAnimationSwitched = true;
}

void StartMove(GcCharacter& character, const GcMoveListBasicEntry& move) {
    GcMoveInterpreter& mover = *character.mMoveInterpreter;
    if (move.Has(GeMoveFlag::kStops)) {
        mover.SetVelocity(kZeroVector);
        mover.mAirPush = kZeroVector;
        mover.mAirborne = false;
    }
    if (move.Has(GeMoveFlag::kLetsGo) && (mover.mClimbing || mover.mHanging)) {
        if (mover.mHanging) character.SetLocalPositionRaw(mover.GetPosition() - kYAxis * mover.GetData().hangDrop);
        character.DetachFromParent();
    }
    if (move.Has(GeMoveFlag::kFacesCombatTarget)) character.mFaceTarget = character.mCombatTarget;
}

void SettleAfterLanding(GcCharacter& character) {
    if (!character.HasFlag(GeCharacterFlag::kJustLanded)) return;
    character.ClearFlag(GeCharacterFlag::kJustLanded);
    if (!character.mStandingOn) return;

    ScPoint3d position = character.mMoveInterpreter->GetPosition();
    position.y = character.mStandingOn->mCollisionPhysics->GetFloor(character.mStandingPolygon) + kContactGap;
    character.SetLocalPositionRaw(position);
}

// May reach the script, through the switches of its victim and of what it holds, and the script may switch this
// character again meanwhile: `change` counts the change of move that this one is.
void ApplyChangeOfMove(GcCharacter& character, std::uint32_t change) {
    GcMoveInterpreter& mover = *character.mMoveInterpreter;
    const GcMoveListBasicEntry& move = mover.GetCurrentMove();
    const GcMoveListBasicEntry* previous = mover.MoveListLookUp(mover.mPreviousAnimation);

    if (!move.Is(GeMoveType::kReaction)) mover.mJuggleCount = 0;
    mover.AdvanceRecordedCombo();
    if (mover.mInputState == kAIInput) CountUsage(character, move);
    ReleaseVictim(character, move);
    if (move.aiFlags1.Has(GeMoveAIFlag1::kClosesRowGate)) mover.mRowGate = false;

    if (!previous) return;  // a character's first move only starts playing
    EndMove(character, *previous, change);
    StartMove(character, move);
    SettleAfterLanding(character);
    if (move.Is(GeMoveType::kHolding) && move.Has(GeMoveFlag::kWithThug)) {
        character.SwitchHeldAnimation(move.id.Character(2), move.id.Character(3));
    }
}

}  // namespace

void GcCharacter::SwitchAnimation(ScIdentifier animation) {
    if (!mGepetto) return;

    GcMoveInterpreter& mover = *mMoveInterpreter;
    mover.SetSplitAnimation(kNoAnimation, kSwitchAtOnce);

    // A move that GetAnim has chosen is current already, and mMoveChanged must stay as GetAnim left it.
    const bool restarts = animation == mover.GetSpecialReaction(GeReaction::kAirHit) ||
                          animation == mover.GetSpecialReaction(GeReaction::kSpecialAirHit);
    if (animation != GetCurrentMove().id || restarts) mover.SetCurrentAnimationID(animation);

    const GcMoveListBasicEntry& move = GetCurrentMove();
    if (move.Is(GeMoveType::kJump)) mover.mJumpRequest = true;

    // The script may answer with a switch of its own. That one is complete, and stands, and the move that this one
    // leaves still ends, once.
    const auto overtaken = [this, list = mEventListSerial] { return list != mEventListSerial; };
    if (mover.mMoveChanged) {
        mAnimationTime = 0;
        if (IsDive(move.id)) {
            mover.mAirborne = true;
            mover.SetVelocity(kDiveVelocity);
        }
        const std::uint32_t change = mover.mMoveChanges;
        const ScIdentifier left = mover.mPreviousAnimation;
        mEndedChange.reset();  // a repeated switch ends it again
        GrSendEvent(GeEvent::kAnimationSwitched, this, left, move.id);
        if (!overtaken()) ApplyChangeOfMove(*this, change);
        if (overtaken()) {
            const GcMoveListBasicEntry* leftMove = mover.MoveListLookUp(left);
            if (leftMove && mEndedChange != change) EndMove(*this, *leftMove, change);
            return;
        }
    }

    CleanupAnimationEvents();
    SetAnimationEvents(move.id);
    mGepetto->ActivateAnimation(move.id, 0);
    mGepetto->Play();
    if (move.minimumDistance == 0) mKeepMinimumDistance = false;
}

void GcCharacter::SwitchHeldAnimation(char third, char fourth) {
    const ScAutoRefPtr<GcCharacter> held(mHeldCharacter.Get());
    if (!held) return;

    const char code[] = {held->GetCurrentMove().id.Character(0), mCharacterID.Character(0), third, fourth, '\0'};
    held->SwitchAnimation(ScIdentifier(code));
}
