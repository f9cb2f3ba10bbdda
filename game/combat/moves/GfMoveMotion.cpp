// The move interpreter: from the stick and the current move to velocities, a step and a yaw.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/foundation/core/SfNumeric.h"
#include "engine/render/transforms/SfBasicTransforms.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/GfCharacterAngles.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfGame.h"

namespace {

constexpr float kLongestStep = 0.14f;      // seconds
constexpr float kLimitedTurnDivisor = 25;  // of the turn rate: the share of the angle that is left, each second
constexpr float kUnladenJumpFactor = 1.5f;
constexpr float kAlongAirPushMargin = 0.001f;

// Unlike GrFoldDegrees, this keeps both -180 and 180.
float LimitAngle(float degrees) {
    if (std::abs(degrees) < kHalfTurnDegrees) return degrees;
    // Whole turns go first, then at most one more: 270 becomes -90, and -190 becomes 170. An input
    // of 540 leaves a rest of exactly 180, which stays.
    const float rest = degrees - kFullTurnDegrees * std::trunc(degrees / kFullTurnDegrees);
    if (rest > kHalfTurnDegrees) return rest - kFullTurnDegrees;
    return rest < -kHalfTurnDegrees ? rest + kFullTurnDegrees : rest;
}

// Of a level direction of unit length, in degrees: 0 along z, and 90 along x.
float YawOf(const ScVector& direction) {
    // The arc cosine covers only 0 to 180, so the sign of x picks the side: (-1, 0, 0) gives 90
    // and then -90.
    const float angle = GrArcCosine(direction.z) * (kHalfTurnDegrees / kPi);
    return direction.x < 0 ? -angle : angle;
}

bool LeadsToRunningJump(const GcMoveListBasicEntry& move) {
    return move.type.HasAny({GeMoveType::kRun, GeMoveType::kDash});
}

float* FindSpeed(GcCharacterMoveData* table, GeMoveType channel) {
    if (!table) return nullptr;
    GsMoveData& data = table->mData;
    switch (channel) {
    case GeMoveType::kWalk: return &data.walkSpeed;
    case GeMoveType::kRun: return &data.runSpeed;
    case GeMoveType::kJump: return &data.jumpSpeed;
    case GeMoveType::kDash: return &data.dashSpeed;
    case GeMoveType::kExtraSpeed1: return &data.extraSpeeds[0];
    case GeMoveType::kExtraSpeed2: return &data.extraSpeeds[1];
    case GeMoveType::kExtraSpeed3: return &data.extraSpeeds[2];
    default: return nullptr;
    }
}

}  // namespace

void GcMoveInterpreter::ComputeMotion(ScVector& delta, float& yaw, float deltaTime) {
    // A longer frame counts as 0.14 seconds, which bounds the distance covered in one step.
    const float step = std::min(deltaTime, kLongestStep);
    const GcMoveListBasicEntry& move = GetCurrentMove();

    // This comes before the velocities because ComputeOrientation also turns the motion direction
    // into the parent's frame, and SetTransVelocities multiplies that direction by the speed.
    yaw = move.Has(GeMoveFlag::kStickTurns) ? ComputeOrientation() : mOrientation;
    if (move.Has(GeMoveFlag::kStickMoves)) {
        SetTransVelocities();
    } else if (HasMoveList()) {
        // Without a list the velocity stays as SetVelocity left it. Clearing it in the air does
        // not stop a fall, since ApplyAirForces rebuilds the vertical part from mBaseVelocity.
        ClearTransVelocities();
    }
    if (move.Has(GeMoveFlag::kLimitedTurn)) {
        // Closes a share of the remaining angle, by the shorter way. From 170 to -170 the
        // difference of -340 folds to 20; with a turn rate of 125 and a step of 0.1 seconds the
        // share is 0.1 * 125 / 25 = 0.5, so the yaw becomes 180.
        yaw = mOrientation + LimitAngle(yaw - mOrientation) * step * GetData().turnRate / kLimitedTurnDivisor;
    }
    if (mAirborne) ApplyAirForces(step);
    // The yaw and the velocity are up to date by now; only delta is left as the caller passed it.
    if (mMotionFrozen) return;

    if (mClimbing) {
        ComputeClimbStep(delta, step);
    } else {
        delta = ComputeFreeStep(step);
    }
}

bool GcMoveInterpreter::IsStickActive() const {
    return GrIsActive(GetKeyAction(GeKeyAction::kWalk)) || GrIsActive(GetKeyAction(GeKeyAction::kRun));
}

// The yaw that the stick asks for. For a nested character it also turns the request into the parent's frame.
float GcMoveInterpreter::ComputeOrientation() {
    const GcCharacter* parent = mCharacter.IsNested() ? mCharacter.mParentCharacter.Get() : nullptr;
    const float parentYaw = parent ? parent->GetOrientation() : 0;

    // With the stick at a world yaw of 90 and the parent at 30, the result is 60. A centred stick
    // or a climb keeps the present yaw.
    const float yaw = mMotionMagnitude > 0 && !mClimbing ? YawOf(mMotionDirection) - parentYaw : mOrientation;
    if (parent) mMotionDirection = GrTurnByYaw(mMotionDirection, -parentYaw);
    return yaw;
}

void GcMoveInterpreter::SetTransVelocities() {
    // Leaves the velocity alone, and a jump request waiting.
    if (GcGame::sMainCamera->GetCameraAIMode() == GcFighterCamera::CameraAIModes::kDebugCameraMode) return;

    // The request is spent here, even if StartJump then finds no move to take off from.
    const bool jumpStarts = std::exchange(mJumpRequest, false);
    if (jumpStarts && !StartJump()) return;

    const ScVector velocity =
        mMotionMagnitude > 0 ? mMotionDirection * ChooseSpeed(jumpStarts) * mSpeedMultiplier : kZeroVector;
    // The vertical part is left out because it belongs to the jump and to gravity.
    mVelocity.x = velocity.x;
    mVelocity.z = velocity.z;

    if (jumpStarts && mAirPushOn) {
        mAirPush = mMotionDirection.Horizontal() * GetData().runSpeed * mSpeedMultiplier;
        mCharacter.SetOrientation(ComputeOrientation());
    }
}

// False if there is no move to take off from.
bool GcMoveInterpreter::StartJump() {
    mCharacter.StandOnNothing();
    if (mCharacter.IsInAir()) mCharacter.mAirMoveUsed = true;

    // The move before the jump decides whether it carries a push: only a run or a dash does.
    const GcMoveListBasicEntry* takeOff = MoveListLookUp(mPreviousAnimation);
    if (!takeOff) return false;

    mAirPushOn = LeadsToRunningJump(*takeOff);
    mAirborne = true;
    const float upwards = GetData().jumpSpeed * (mCharacter.HoldsHeavyItem() ? 1 : kUnladenJumpFactor);
    // Both are set because ApplyAirForces starts from mBaseVelocity.y and would overwrite a change
    // to mVelocity.y alone. A jump speed of 10 gives 15 unladen and 10 with a heavy item; 0 keeps
    // the vertical speed as it is.
    if (upwards != 0) mVelocity.y = mBaseVelocity.y = upwards;
    return true;
}

// Over the ground.
float GcMoveInterpreter::ChooseSpeed(bool jumpStarts) const {
    using enum GeMoveType;
    const GcMoveListBasicEntry& move = GetCurrentMove();
    const GsMoveData& data = GetData();

    // The first match wins, so the order is a ranking: a move with several extra speeds takes the
    // highest-numbered one, and any of them goes before the speeds for hanging, air and ground.
    for (GeMoveType channel : {kExtraSpeed3, kExtraSpeed2, kExtraSpeed1}) {
        if (move.Is(channel)) return GetAnimVelocity(channel);
    }
    if (mHanging) return data.hangSpeed;

    const bool steersInAir = move.type.HasAny({kFall, kJump}) && IsStickActive();
    if (jumpStarts || steersInAir || move.Is(kAttack)) return data.walkSpeed;

    for (GeMoveType channel : {kDash, kRun, kWalk}) {
        if (move.Is(channel)) return GetAnimVelocity(channel);
    }
    return 0;
}

void GcMoveInterpreter::ApplyAirForces(float deltaTime) {
    // Characters fall at twice the set gravity. Jump speeds were tuned with that.
    mVelocity.y = mBaseVelocity.y + 2 * GcCharacterDirector::sAccelerationGravity * deltaTime;
    if (!mAirPushOn) return;

    // The stick can brake a running jump or steer it sideways, but not make it faster.
    const ScVector push = mAirPush.Horizontal();
    ScVector steering = mVelocity.Horizontal();
    // Steering with the push loses its forward part: across is the push turned by a quarter, and
    // the projection keeps only what lies along it. With a push of (0, 0, 6) and steering of (3,
    // 0, 2), (3, 0, 0) is left and the sum is (3, 0, 6). Steering of (0, 0, -2) is kept whole and
    // brakes to 4. Passing the margin also proves that the push is not zero, so the division
    // holds.
    if (SrDotProduct(steering, push) > kAlongAirPushMargin) {
        const ScVector across{-push.z, 0, push.x};
        steering = across * (SrDotProduct(steering, across) / across.LengthSquared());
    }
    mVelocity.x = steering.x + push.x;
    mVelocity.z = steering.z + push.z;
}

ScVector GcMoveInterpreter::ComputeFreeStep(float deltaTime) {
    ScVector delta = mVelocity * deltaTime;
    if (mAirborne) delta.y += 0.5f * GcCharacterDirector::sAccelerationGravity * deltaTime * deltaTime;

    if (mPushCount != 0) {
        const std::uint16_t units = SrSaturate<std::uint16_t>(mPushRate * deltaTime);
        // The minimum keeps the unsigned count from wrapping: with 3 left and 5 due it ends at 0.
        mPushCount -= std::min(mPushCount, units);
        delta += mPushStep * units;
    }
    return delta;
}

void GcMoveInterpreter::ComputeClimbStep(ScVector& delta, float deltaTime) {
    const GcMoveListBasicEntry& move = GetCurrentMove();
    const GsMoveData& data = GetData();

    if (IsCirclingPole()) {
        const GcCharacter* pole = mCharacter.mParentCharacter;
        // The character goes round the pole by turning: the new yaw gives the forward vector, and
        // its place is poleDistance behind the pole along that vector. The yaw has to change
        // first, or the place would follow the old one.
        SetOrientation(mOrientation + mStickX * deltaTime * data.turnRate);
        mCharacter.UpdateForwardVector();
        const ScPoint3d place = pole->GetPosition() - mCharacter.GetForwardVector() * data.poleDistance;
        // SetOrientation may itself have moved mPosition, so the difference has to be taken after
        // it.
        delta.x = place.x - mPosition.x;
        delta.z = place.z - mPosition.z;
    }

    const bool climbs = move.Has(GeMoveFlag::kStickMoves) && std::abs(mStickY) > GcDirectionInput::kDeadZone;
    // Only the sign of the stick counts, so a climb has one speed beyond the dead zone. Otherwise
    // the height is held at 0 change; x and z are left to the caller unless a pole is being
    // circled.
    delta.y = climbs ? deltaTime * (mStickY > 0 ? data.climbSpeed : -data.climbSpeed) : 0;
}

bool GcMoveInterpreter::IsCirclingPole() const {
    return mClimbing && mCharacter.mParentCharacter && GetCurrentMove().Has(GeMoveFlag::kStickTurns) && IsStickActive();
}

void GcMoveInterpreter::SetMotionData(const ScVector& direction, float magnitude, float stickX, float stickY) {
    mMotionDirection = direction;
    mMotionMagnitude = magnitude;
    mStickX = stickX;
    mStickY = stickY;
}

void GcMoveInterpreter::SetPosition(const ScPoint3d& position) {
    if (!SrPointsDiffer(position, mPosition)) return;
    mPosition = position;
    mPlacement->SetTranslation(mPosition);
}

void GcMoveInterpreter::SetOrientation(float degrees) {
    if (degrees == mOrientation) return;

    // The mover swings round the body, so that the body stays where it is.
    if (mCharacter.mCharacterID != kBossCharacterID) {
        // Needs the old mOrientation for the size of the turn, so it must come before the new one
        // is stored. The height does not change.
        const ScPoint3d body = mCharacter.GetPosition();
        const ScVector offset = GrTurnByYaw(mPosition - body, LimitAngle(degrees - mOrientation));
        SetPosition({body.x + offset.x, mPosition.y, body.z + offset.z});
    }
    mOrientation = LimitAngle(degrees);
    mPlacement->SetRotation(SrEulerToQuaternion(0, mOrientation * kDegreesToRadians, 0));
}

void GcMoveInterpreter::TurnToFace(const ScPoint3d& point) {
    const ScVector offset = (point - mPosition).Horizontal();
    const float distance = offset.Length();
    // A point straight above or below gives no direction. The test avoids a division by zero, and
    // YawOf makes 90 of the zero vector.
    SetOrientation(YawOf(distance != 0 ? offset / distance : offset));
}

void GcMoveInterpreter::SetAnimVelocity(GeMoveType channel, float speed) {
    // Writes into the loaded table itself, so GetData and ChooseSpeed use the new speed from then
    // on. Without a table, or for a type that names no speed, nothing happens.
    if (float* stored = FindSpeed(mMoveData.Get(), channel)) *stored = speed;
}

float GcMoveInterpreter::GetAnimVelocity(GeMoveType channel) const {
    const float* stored = FindSpeed(mMoveData.Get(), channel);
    return stored ? *stored : 0;
}
