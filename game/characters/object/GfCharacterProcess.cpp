// A character's two turns in each frame, before and after the group's collision pass.
#include <algorithm>
#include <cmath>

#include "engine/foundation/input/SfAIController.h"
#include "engine/foundation/math/SfAngle.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "engine/script/SfOSIVM.h"
#include "game/characters/GfBoneTable.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/animation/GfFighterGepetto.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/ai/GfCharacterAI.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/shell/GfEvents.h"
#include "game/shell/GfFrameClock.h"
#include "game/shell/GfGame.h"

namespace {

// The animation that is due in this frame, or kNoAnimation.
ScIdentifier ChooseNextAnimation(GcCharacter& character) {
    GcMoveInterpreter& mover = *character.mMoveInterpreter;
    // With no moves to drive it, the character simply keeps the velocity that it has.
    if (!mover.HasMoveList()) {
        mover.mBaseVelocity = mover.mVelocity;
        return kNoAnimation;
    }

    mover.ProcessAnimationFlags();
    // InitializeModel makes a player whenever there is a move list, so this one exists here.
    const GcFighterGepetto& player = *character.mGepetto;
    // Looping input asks for the current move again, but only once it has run out.
    if (mover.mInputState == kLoopInput) return player.AnimationDone() ? mover.GetCurrentMove().id : kNoAnimation;
    return mover.GetAnim(player.GetTime(), player.AnimationDone());
}

void StartAnimation(GcCharacter& character, ScIdentifier animation) {
    GcMoveInterpreter& mover = *character.mMoveInterpreter;
    // An animation can also start within the same move, and then neither the collision state nor
    // the heading is touched.
    if (mover.mMoveChanged) {
        character.mCollisionPhysics->NewAnim();
        const GcMoveListBasicEntry& move = mover.GetCurrentMove();
        const bool turns = move.Is(GeMoveType::kAttack) && move.attackFlags.Has(GeAttackFlag::kTurnsToTarget);
        if (turns && character.mCombatTarget) mover.TurnToFace(character.mCombatTarget->GetPosition());
    }
    character.SwitchAnimation(animation);
    // PreProcess has already handled the events of the old animation; this second call handles
    // those due at the start of the new one.
    character.ProcessAnimationEvents();
}

// Brings the mover to where the last move has left the body, so that the next one starts from there.
void AnchorMoverToBody(GcCharacter& character) {
    const ScFlags<GeMoveFlag> flags = character.mCurrentMoveFlags;
    const ScPoint3d mover = character.mMoveInterpreter->GetPosition();
    if (!flags.Has(GeMoveFlag::kIgnoresPelvis)) {
        const ScPoint3d pelvis = character.GetBoneLocalPosition(GrBoneIdentifier(GeBone::kPelvis));
        // Takes the place on the floor from the pelvis but keeps the mover's height: a mover at
        // (0, 0, 0) and a pelvis at (3, 95, 1) give (3, 0, 1). The bones stay where they are,
        // since only the mover has to catch up.
        character.SetLocalPositionRaw({pelvis.x, mover.y, pelvis.z});
    } else if (!flags.Has(GeMoveFlag::kKeepsHeight)) {
        character.SetLocalPositionRaw({mover.x, character.GetLowestBodyHeight(), mover.z});
    }
}

// The two halves of a grab are animated about one point.
void MeetPartners(GcCharacter& character) {
    if (const GcCharacter* leader = std::exchange(character.mSnapToCharacter, nullptr)) {
        character.SetLocalPositionRaw(leader->mMoveInterpreter->GetPosition());
    }
    if (GcCharacter* follower = std::exchange(character.mSnapCharacterToMe, nullptr)) {
        follower->SetLocalPositionRaw(character.mMoveInterpreter->GetPosition());
    }
}

void TakeStep(GcCharacter& character, float deltaTime) {
    GcMoveInterpreter& mover = *character.mMoveInterpreter;
    // The push from the collision pass is the starting value, to which ComputeMotion then applies
    // the character's own motion.
    ScVector step = mover.mCollisionPush;
    float heading = 0;
    mover.ComputeMotion(step, heading, deltaTime);
    // A climber moves only up and down, unless it is going round a pole.
    if (mover.mClimbing && !mover.IsCirclingPole()) step.x = step.z = 0;

    mover.mCollisionPush = step;
    // Shifts the bones of the last pose along with the mover, so positions read from the pelvis
    // stay right until the new pose.
    character.SetPosition(character.GetPosition() + step);
    character.SetOrientation(heading);
}

// The boss keeps hold of those that it throws, and an item without bones goes wherever its holder does.
void FollowCarrier(GcCharacter& character) {
    GcMoveInterpreter& mover = *character.mMoveInterpreter;
    if (const GcCharacter* thrower = character.mThrower; thrower && thrower->mCharacterID == kBossCharacterID) {
        // Overrides the step just taken. SnapToFloor ends this by clearing the thrower.
        mover.SetPosition(thrower->mMoveInterpreter->GetPosition());
    }
    if (character.mHolder && character.mBoneMatrices.empty()) mover.SetPosition(character.mHolder->GetPosition());
}

void KeepFacingTarget(GcCharacter& character) {
    const GcCharacter* target = character.mFaceTarget;
    if (!target || !character.GetCurrentMove().Has(GeMoveFlag::kFacesCombatTarget)) return;

    // A target that was knocked into the air is in a reaction move and has not jumped away.
    const bool hasJumpedAway = target->IsInAir() && !target->GetCurrentMove().Is(GeMoveType::kReaction);
    if (hasJumpedAway && !character.IsInAir()) {
        // Dropping the target here means that the character does not turn back to it when it
        // lands.
        character.mFaceTarget = nullptr;
    } else {
        character.mMoveInterpreter->TurnToFace(target->GetPosition());
    }
}

// Whole turns go first; what is left lands in -pi..pi, where pi itself counts as -pi.
float WrapSpin(float angle) {
    // The angle is carried from frame to frame, so a value that is not finite would otherwise
    // never go away.
    if (!std::isfinite(angle)) return 0;
    if (std::fabs(angle) >= kTwoPi) angle = SrDropWholeTurns(angle);
    if (angle < 0) angle += kTwoPi;
    // Three quarters of a turn, 4.71, becomes -1.57. An angle of -4.71 was raised to 1.57 above
    // and stays there.
    if (angle >= kPi) angle -= kTwoPi;
    return angle;
}

void Spin(GcCharacter& character, float deltaTime) {
    if (character.mAngularVelocity == kZeroVector) {
        // Without this, a later spin would start from the angle at which the last one stopped.
        character.mSpinAngles = kZeroVector;
        return;
    }
    const ScVector angles = character.mSpinAngles + character.mAngularVelocity * deltaTime;
    character.mSpinAngles = {WrapSpin(angles.x), WrapSpin(angles.y), WrapSpin(angles.z)};
}

// Thinking is dear, so the AIs take turns. In between, each repeats its last presses. The boss's set piece goes on in
// every frame while something else works its controls.
void ProcessAI(GcCharacter& character, float deltaTime) {
    if (character.mMoveInterpreter->mInputState != kAIInput) {
        if (character.GetID() == kBossCharacterID && character.mAI) character.mAI->BossProcessAI(deltaTime);
        return;
    }

    // At least 1, since the frame count is divided by it.
    const std::uint32_t period = std::max(GcCharacterDirector::mNumHumans, 1u);
    // With two humans the period is 2: number 0 thinks in even frames and number 1 in odd ones.
    if ((character.mHumanNumber + ScGraphicsDriver::mDefaultContext->GetFrameCount()) % period != 0) {
        character.mAIController->Poll();
        return;
    }

    // The script may remove the character, which is why that is asked again before each further
    // step.
    const ScOSIOwnedVariant result = GcGame::sVM->CallWithReturn("AIProcess", character.mVars[kScriptObjectVar]);
    // Passes the time of the whole round: with a period of 2 and frames of 1/60 second, the rules
    // get 1/30.
    if (!character.IsRemoved()) character.mAI->ProcessRules(*result, deltaTime * static_cast<float>(period));
    if (!character.IsRemoved()) character.mAI->CheckTargetingRadius();
}

GcCharacter* FindNearestOpponent(const GcCharacter& character, GcCharacter::OpponentFilter counts) {
    constexpr float kFarthest = 100000;
    const ScPoint3d position = character.GetPosition();
    GcCharacter* nearest = nullptr;
    // The radius is the first distance to beat, so an opponent exactly on the edge does not count.
    // Of two equally near, the first in the list is kept.
    float best = std::min(character.mTargetingRadius, kFarthest);
    for (GcCharacter* other : GcCharacterDirector::sCharacters) {
        if (!character.IsOpponent(*other) || other->mHolder || !counts(character, *other)) continue;
        if (const float distance = SrDistanceBetweenPoints(position, other->GetPosition()); distance < best) {
            best = distance;
            nearest = other;
        }
    }
    return nearest;
}

}  // namespace

// Finishes the old animation's frame before starting the next: events, choice, the group's own
// processing, then the switch. Clearing the processed flag here is what lets Process run again.
void GcCharacter::PreProcess(float, float deltaTime) {
    mProcessedThisFrame = false;
    mAnimationTime += deltaTime;
    if (mCountdown > 0) mCountdown -= deltaTime;
    mCharacterTime = gCurrentTime + mTimeOffset;
    UpdateForwardVector();

    ProcessAnimationEvents();
    // Chosen before the group is processed but started after it, so the children still run with
    // the old animation.
    const ScIdentifier nextAnimation = ChooseNextAnimation(*this);
    ScRenderNodeGroup::Process(mCharacterTime, deltaTime);
    // Processing the group can move the mover, so the cached position is no longer to be relied
    // on.
    mLocalPositionValid = false;

    if (nextAnimation != kNoAnimation) StartAnimation(*this, nextAnimation);
    if (std::exchange(mAnimationSwitched, false)) {
        // The body's place must be settled before the partners meet, because MeetPartners reads
        // the mover.
        AnchorMoverToBody(*this);
        MeetPartners(*this);
    }
}

bool GcCharacter::Process(float time, float deltaTime) {
    // A held item may already have processed its holder in this frame, and the holder's own turn
    // must then do nothing. Setting the flag before going on to the holder also ends the chain if
    // two characters were to hold each other.
    if (std::exchange(mProcessedThisFrame, true)) return true;

    // What is held must see its holder's bones of this frame.
    if (const ScAutoRefPtr<GcCharacter> holder = mHolder.Get()) holder->Process(time, deltaTime);

    // Position, heading and spin all go into the placement of the bones, so they are brought up to
    // date before the pose.
    TakeStep(*this, deltaTime);
    FollowCarrier(*this);
    KeepFacingTarget(*this);
    Spin(*this, deltaTime);
    mOutOfView = false;
    // Without bones the turn ends here: no radius check, no AI and no search for the floor.
    if (!GetHierarchy()) return true;

    // Asked once, before scripts run, so that the render copy and the chain go by the same answer.
    const bool hasFullDetail = !GcCharacterDirector::IsCrowded();
    PoseBonesAndFeedRibbons(deltaTime);
    if (hasFullDetail) mRenderBoneMatrices = mBoneMatrices;

    if (mIsHuman) ProcessRumble();
    if (mTargetingRadius > 0 && !HasFlag(GeCharacterFlag::kFighter)) CheckObjectRadius();
    ProcessAI(*this, deltaTime);

    // The script may just have hidden it, and its shadow must then stay off the floor.
    if (IsShown()) DetectFloor(false);
    // Turns the head on top of this frame's pose, using the relative matrices that were saved
    // during posing.
    DoCharacterHeadTracking(deltaTime);
    if (hasFullDetail) ChainEffect(deltaTime);
    return true;
}

void GcCharacter::CheckObjectRadius() {
    WatchRadius([](const GcCharacter&, const GcCharacter&) { return true; });
}

// Sends events only when the nearest opponent changes. If one replaces another directly, the new
// one is reported as entering and nothing is sent for the old one.
void GcCharacter::WatchRadius(OpponentFilter counts) {
    GcCharacter* nearest = FindNearestOpponent(*this, counts);
    if (nearest == mTargetInRadius) return;

    if (nearest) {
        // Set before the event, so that whoever handles it already finds the new target here.
        mTargetInRadius = nearest;
        GrSendEvent(GeEvent::kTargetEnteredRadius, this, nearest);
    } else {
        // The event names the target that has left, so the link is cleared only afterwards.
        GrSendEvent(GeEvent::kTargetLeftRadius, this, mTargetInRadius);
        mTargetInRadius = nullptr;
    }
}
