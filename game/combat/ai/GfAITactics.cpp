// What the computer can decide to do. A tactic sets the controller for one turn, and stops when it is not chosen again.
#include <cmath>

#include "engine/foundation/input/SfController.h"
#include "game/characters/GfCharacter.h"
#include "game/combat/ai/GfCharacterAI.h"
#include "game/combat/moves/GfMoveInterpreter.h"

namespace {

using enum GeAITactic;
using Key = GeKeyAction;

// On a pole or under a ceiling: how near it has to be, both to get on and to strike.
constexpr float kReach = 200;

ScVector Between(const GcCharacter& from, const GcCharacter& to) { return to.GetPosition() - from.GetPosition(); }

}  // namespace

void GcCharacterAI::RunTactic(GeAITactic tactic, float deltaTime) {
    // The time feeds the clock behind kShouldNotBlock. Counter blocks as well, but its turns are
    // not counted here.
    if (tactic == kBlock) mPerception.CountBlocking(deltaTime);

    switch (tactic) {
    case kDodge: return Dodge();
    case kPickupThrowie: return PickupThrowie();
    case kPickupSwingie: return PickupSwingie();
    case kPickupThugie: return PickupThugie();
    case kPause: return mPauses.Pause(deltaTime);
    case kDistancePause: return mPauses.DistancePause(deltaTime);
    case kLetGo: return PressButtons(Key::kLetGo);
    case kBoss: return BossProcessAI(deltaTime);
    default:
        // The tactics left over need an opponent, and without one the controller stays as it is.
        // kKeepMove and kNothing also come this way, and do nothing in RunTacticOn.
        if (GcCharacter* target = mOwner.GetAIOpponent()) RunTacticOn(*target, tactic);
    }
}

void GcCharacterAI::RunTacticOn(GcCharacter& target, GeAITactic tactic) {
    const bool closesIn = tactic == kCloseDistance || tactic == kCloseDistanceFast || tactic == kCloseDistanceSlow;
    // Along a path all three run at full speed; their gaits differ only where no waypoint is
    // found.
    if (closesIn && PathFindToCharacter(target)) return;

    switch (tactic) {
    case kCloseDistance: return CloseDistance(target.GetPosition());
    case kCloseDistanceFast: return CloseDistanceFast(target.GetPosition());
    case kCloseDistanceSlow: return CloseDistanceSlow(target.GetPosition());
    case kGainDistance: return GainDistance(target.GetPosition());
    case kBlock: return Block(target);
    case kCounter: return Counter(target);
    case kMountPole: return MountPole(target);
    case kPoleAttack: return PoleAttack(target);
    case kMountCeiling: return MountCeiling(target);
    case kCeilingAttack: return CeilingAttack(target);
    case kThrowieAttack: return ThrowieAttack(target);
    default: return;
    }
}

void GcCharacterAI::Block(const GcCharacter& target) {
    FaceStickTowards(target.GetPosition());
    PressButtons(Key::kBlock1);
}

// A strike is countered by blocking with the button that made it.
void GcCharacterAI::Counter(const GcCharacter& target) {
    const GcMoveListBasicEntry* previous = target.mMoveInterpreter->mPreviousMove;
    // Without a previous move there is no row to look up, and it does not even block.
    if (!previous) return;

    // The row that led from the target's previous move to its current one holds the key action
    // that made the strike. If several rows lead there, the buttons of each are pressed, and Block
    // adds its own.
    for (const GsMoveTransition& row : previous->transitions) {
        if (row.move == target.GetCurrentMove().id) PressButtons(row.condition);
    }
    Block(target);
}

// The nearer of a thrown object and a projectile.
void GcCharacterAI::Dodge() {
    const GcCharacter* object = mPerception.mThrownObject;
    const GcProjectile* projectile = mPerception.mIncomingProjectile.Get();
    const ScPoint3d here = mOwner.GetPosition();
    const auto distance = [&](const ScPoint3d& there) { return SrDistanceBetweenPoints(there, here); };
    // With a projectile 300 away and an object 500 away it dodges the projectile; at equal
    // distances the object comes first.
    if (projectile && (!object || distance(projectile->GetWorldPosition()) < distance(object->GetPosition()))) {
        return DodgeProjectile(*projectile);
    }
    if (object) Sidestep(object->GetPosition(), object->mMoveInterpreter->mVelocity);
}

// A hop is asked for, and comes of running at the target.
void GcCharacterAI::DodgeProjectile(const GcProjectile& projectile) {
    const GeProjectileFlags flags = projectile.GetFlags();
    // A projectile with both flags is sidestepped, and one with neither is let come.
    if (flags.Has(GeProjectileFlag::kDodgedBySidestep)) {
        return Sidestep(projectile.GetWorldPosition(), projectile.mPostTranslationVelocity.value);
    }
    if (!flags.Has(GeProjectileFlag::kDodgedByHopping)) return;
    // The flag has to be set before the run, since it is Steer that turns it into a press of jump
    // and clears it.
    mOwner.SetFlag(GeCharacterFlag::kHopRequest);
    if (const GcCharacter* target = mOwner.GetAIOpponent()) CloseDistanceFast(target->GetPosition());
}

// At right angles to the line from the threat, on the side of its course where the owner is already.
void GcCharacterAI::Sidestep(const ScPoint3d& position, const ScVector& velocity) {
    // A threat that does not move sideways has no course to step out of.
    if (velocity.x == 0 && velocity.z == 0) return;

    const ScPoint3d here = mOwner.GetPosition();
    const ScVector line = here - position;
    // For a threat at the origin with velocity (900, 0, 0) and the owner at (500, 0, 20), this is
    // 20 * 900, so the side is 1 and the goal (480, 0, 520), further off the course. An owner
    // exactly on the course gets -1.
    const float side = line.z * velocity.x - line.x * velocity.z > 0 ? 1 : -1;
    CloseDistanceFast({here.x - side * line.z, 0, here.z + side * line.x});
}

void GcCharacterAI::PickupThrowie() { Fetch(mPerception.mNearestThrowie, Key::kPickUpThrowie); }

void GcCharacterAI::PickupSwingie() { Fetch(mPerception.mNearestSwingie, Key::kPickUpSwingie1); }

void GcCharacterAI::Fetch(GcCharacter* item, GeKeyAction pickUp) {
    if (!item) return;
    // The result does not matter here, as the stick is set either way.
    PathFindToCharacter(*item);
    // The button is pressed only once the item is the one that the owner would pick up, so that it
    // does not grab at something else on the way.
    if (mOwner.mPickupTarget == item) PressButtons(pickUp);
}

void GcCharacterAI::PickupThugie() {
    const GcCharacter* thug = mPerception.mNearestThugie;
    if (!thug) return;
    // It runs straight at the thug, without the graph, and so leaves the stored path and its
    // destination alone.
    CloseDistanceFast(thug->GetPosition());
    if (mOwner.mPickupTarget == thug) PressButtons(Key::kPickUpThug);
}

void GcCharacterAI::MountPole(const GcCharacter& pole) {
    // RunTacticOn passes the opponent as the pole, so the run and the reach are both measured to
    // the opponent.
    RunByPortalsTo(pole);
    if (Between(mOwner, pole).Horizontal().Length() < kReach) JumpAndGrab(true);
}

void GcCharacterAI::PoleAttack(const GcCharacter& target) {
    // Once the target is off the pole there is nobody to strike there, and the owner jumps.
    if (!target.mMoveInterpreter->mClimbing) return PressButtons(Key::kJump);

    constexpr std::uint8_t kFullyUp = 0, kFullyDown = StButton::kMaxValue;
    // Above 0 the owner is the higher. At 250 above it climbs down, and at 150 above it strikes
    // with kAttack1; level or below, within reach, it uses kAttack2.
    const float lead = Between(target, mOwner).y;
    if (std::abs(lead) > kReach) {
        SetStickAxis(GeButton::kStickY, lead > 0 ? kFullyDown : kFullyUp);
    } else {
        PressButtons(lead > 0 ? Key::kAttack1 : Key::kAttack2);
    }
}

void GcCharacterAI::MountCeiling(const GcCharacter& target) {
    constexpr float kHighestCeiling = 600;

    RunByPortalsTo(target);
    const ScVector offset = Between(mOwner, target);
    // Height and sideways distance have separate limits, because the owner starts from well below
    // a target that hangs.
    if (std::abs(offset.y) <= kHighestCeiling && offset.Horizontal().Length() < kReach) {
        // Without something to hang from it still jumps, but does not press the grab.
        JumpAndGrab(mOwner.mHangFromTarget != nullptr);
    }
}

void GcCharacterAI::CeilingAttack(const GcCharacter& target) {
    if (!target.mMoveInterpreter->mHanging) {
        PressButtons(Key::kLetGo);
    } else if (Between(mOwner, target).Length() < kReach) {
        PressButtons(Key::kAttack1);
    } else {
        CloseDistanceFast(target.GetPosition());
    }
}

void GcCharacterAI::JumpAndGrab(bool mayGrab) {
    // The two presses fall in different turns: an arc of 0 means that no jump is under way, so it
    // jumps, and a later turn finds the arc above 0 and grabs.
    if (mPerception.Get(GeAIInput::kJumpArc) == 0) {
        PressButtons(Key::kJump);
    } else if (mayGrab) {
        PressButtons(Key::kClimb);
    }
}

// It aims at where the target will be when the item gets there.
void GcCharacterAI::ThrowieAttack(const GcCharacter& target) {
    constexpr float kAssumedThrowSpeed = 900;
    if (!mOwner.mHeldCharacter) return;

    const ScVector drift = target.mMoveInterpreter->mVelocity.Horizontal();
    // The distance over the assumed speed is the time of flight. At 450 away that is half a
    // second, so a target drifting at 200 is led by 100. Its rise or fall is not led.
    const ScVector lead = drift * Between(mOwner, target).Length() / kAssumedThrowSpeed;
    // The owner is turned directly, not by the stick, and before the button is pressed, so that
    // the throw starts out facing the aim.
    mOwner.mMoveInterpreter->TurnToFace(target.GetPosition() + lead);
    PressButtons(Key::kAttack2);
}
