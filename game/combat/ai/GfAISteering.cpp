// The computer's hands: its buttons, its stick, and finding its way.
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/foundation/core/SfNumeric.h"
#include "engine/foundation/input/SfAIController.h"
#include "game/characters/GfCharacter.h"
#include "game/combat/ai/GfCharacterAI.h"
#include "game/combat/collision/GfBoundingPoly.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfGame.h"
#include "game/shell/GfGameUtils.h"

namespace {

using Key = GeKeyAction;

// CloseDistance pushes the stick all the way from this far off. Between the two deflections it keeps its gait.
constexpr float kFullSpeedDistance = 450;
// CloseDistance walks below 0.65 and runs above 0.75, which are distances of 292.5 and 337.5. The
// gap keeps a fighter whose distance wavers about one limit from changing gait in turn after turn.
constexpr float kFastestWalk = 0.65f;
constexpr float kSlowestRun = 0.75f;

constexpr std::int32_t kNoNode = GcPathFind::kNoNode;

// One of the buttons behind a range of key actions.
struct KeyButton {
    Key first;
    Key last;
    GeButton pressed;
    // A row lifts the button that it pressed unless it names another; with nullopt, ReleaseButtons
    // leaves the button as it is.
    std::optional<GeButton> released = pressed;
};

constexpr Key kUnsetJumpKey{16};
constexpr Key kLastComboKey{static_cast<std::uint32_t>(Key::kThugCombo) + kMaxSwingCombo - 1};

// Every row whose range holds the action counts, not just the first, so an action with two rows
// works two buttons. The ranges rely on the numeric order of GeKeyAction.
constexpr KeyButton kKeyButtons[] = {
    {Key::kAttack1, Key::kAttack1, GeButton::kAttack1},
    {Key::kAttack2, Key::kAttack2, GeButton::kAttack2},
    {Key::kJumpButton, Key::kJumpButton, GeButton::kJump},
    {Key::kGrabButton, Key::kGrabButton, GeButton::kGrab},
    {Key::kAttack1AndJump, Key::kAttack1AndJump, GeButton::kAttack1},
    {Key::kAttack1AndJump, Key::kAttack1AndJump, GeButton::kJump, GeButton::kAttack2},
    {Key::kAttack1AndGrab, Key::kAttack1AndGrab, GeButton::kAttack1, GeButton::kAttack2},
    {Key::kAttack1AndGrab, Key::kAttack1AndGrab, GeButton::kGrab},
    {Key::kBlock1, Key::kBlock1, GeButton::kBlock1},
    {Key::kRecord, Key::kRecord, GeButton::kRecord},
    {Key::kBlock2, Key::kBlock2, GeButton::kBlock2},
    {Key::kSpecialButton, Key::kSpecialButton, GeButton::kSpecial},
    {Key::kSpare, Key::kSpare, GeButton::kSpare},
    {Key::kStart, Key::kStart, GeButton::kStart},
    {Key::kJump, kUnsetJumpKey, GeButton::kJump},
    {Key::kGrabOpponent, Key::kHang, GeButton::kGrab},
    {Key::kSpecial1, Key::kSpecial4, GeButton::kSpecial},
    {Key::kAirJump, Key::kAirJump, GeButton::kJump, std::nullopt},
    {Key::kSwingie1Combo, kLastComboKey, GeButton::kAttack1, std::nullopt},
};

bool IsBehind(const KeyButton& button, Key action) { return action >= button.first && action <= button.last; }

constexpr std::size_t ToIndex(GeButton button) { return static_cast<std::size_t>(button); }

std::uint8_t ToAxisValue(float deflection) {
    // A deflection of 0 gives the centre and -1 the low end of the axis. It has to stay within -1
    // to 1, or the sum may not fit the byte.
    return static_cast<std::uint8_t>(kStickCentre + SrToInt32(kStickCentre * deflection));
}

// The stick is read as the camera sees the world.
ScVector ToStickDirection(ScVector course) {
    ScMatrix cameraToWorld;
    SrMatrixInvert(cameraToWorld, GcGame::sMainCamera->GetViewMatrix());
    // The transpose of a rotation undoes it, so this takes the course from the world's axes to the
    // camera's.
    GrVectorXTransposeMatrix(course, cameraToWorld);
    // Only the direction is left here, so a caller that wants less than a full push has to scale
    // it, as Steer does.
    return course.Horizontal().Normalized();
}

// The result stays in the world's frame, so it is true only while the camera looks along -z.
ScVector Swerve(ScVector course, const ScVector& stickDirection, const ScVector& toObstacle) {
    constexpr float kEighthTurn = 0.785385f;
    // The sign tells on which side the obstacle lies. With a direction of (0, 0, -1) and an
    // obstacle towards (0.6, 0, -0.8) it is 0 + 0.6, so the turn is positive; an obstacle dead
    // ahead gives 0 and the same turn.
    const float side = stickDirection.x * toObstacle.z - stickDirection.z * toObstacle.x;
    ScMatrix turn;
    turn.RotateY(side < 0 ? -kEighthTurn : kEighthTurn);
    SrVectorXMatrix(course, turn);
    return course.Normalized();
}

bool AreOnFloors(const GcCharacter& a, const GcCharacter& b) { return a.GetFloorPolygon() && b.GetFloorPolygon(); }

// It must be on a floor.
std::int32_t NodeOf(const GcCharacter& character) {
    const std::optional<GsPathNode>& node = character.GetFloorPolygon()->GetPathEdges();
    return node ? node->number : kNoNode;
}

std::optional<ScPoint3d> FindWaypoint(const GcCharacter& from, const GcCharacter& to, std::int32_t avoid) {
    // The floors are tested first because NodeOf dereferences the floor polygon. No result means
    // that the caller has to steer without the graph.
    if (!AreOnFloors(from, to) || NodeOf(from) == kNoNode || NodeOf(to) == kNoNode) return std::nullopt;
    return GcPathFind::ComputeDirection(NodeOf(from), from.GetPosition(), NodeOf(to), to.GetPosition(), avoid);
}

}  // namespace

void GcCharacterAI::PressButtons(GeKeyAction action) {
    for (const KeyButton& button : kKeyButtons) {
        if (IsBehind(button, action)) mOwner.mAIController->SetButtonDown(ToIndex(button.pressed));
    }
}

void GcCharacterAI::ReleaseButtons(GeKeyAction action) {
    for (const KeyButton& button : kKeyButtons) {
        if (IsBehind(button, action) && button.released) mOwner.mAIController->SetButtonUp(ToIndex(*button.released));
    }
}

void GcCharacterAI::ResetController() {
    mOwner.mAIController->ClearAll();
    // The stick rests at its centre and not at 0, which is a full push, so it has to be centred
    // after the clearing.
    SetStick(kZeroVector);
}

void GcCharacterAI::SetStickAxis(GeButton axis, std::uint8_t value) {
    mOwner.mAIController->SetButtonValue(ToIndex(axis), value);
}

void GcCharacterAI::SetStick(const ScVector& deflection) {
    SetStickAxis(GeButton::kStickX, ToAxisValue(deflection.x));
    // The camera looks along -z, so a course away from it gives a low value, which is up on the
    // stick.
    SetStickAxis(GeButton::kStickY, ToAxisValue(deflection.z));
}

ScVector GcCharacterAI::OffsetTo(const ScPoint3d& point) const {
    // Height is left out, so a point straight above or below counts as reached.
    return (point - mOwner.mMoveInterpreter->GetPosition()).Horizontal();
}

void GcCharacterAI::FaceStickTowards(const ScPoint3d& point) { SetStick(ToStickDirection(OffsetTo(point))); }

void GcCharacterAI::Steer(const ScVector& course, float magnitude) {
    using enum GeCharacterFlag;

    ScVector direction = ToStickDirection(course);
    if (mOwner.HasFlag(kSteerAroundRequest))
        direction = Swerve(course, direction, OffsetTo(mObstaclePoint).Normalized());
    SetStick(direction * magnitude);
    if (mOwner.HasFlag(kHopRequest)) PressButtons(Key::kJump);
    // Each request holds for one call, whichever way of closing in or backing off made it. Left
    // set, they would bend the course and press jump again in the next turn.
    mOwner.mFlags.Clear({kSteerAroundRequest, kHopRequest});
}

void GcCharacterAI::CloseDistance(const ScPoint3d& point) {
    const ScVector course = OffsetTo(point);
    float magnitude = std::min(course.Length() / kFullSpeedDistance, 1.0f);
    if (magnitude < kFastestWalk) {
        mRunning = false;
    } else if (magnitude > kSlowestRun) {
        mRunning = true;
    } else if (magnitude > kFastestWalk && magnitude < kSlowestRun) {
        // At 315 away the magnitude is 0.7: a fighter that was running pushes 0.75, and one that
        // was walking 0.65. mRunning changes only outside the two limits.
        magnitude = mRunning ? kSlowestRun : kFastestWalk;
    }
    Steer(course, magnitude);
}

void GcCharacterAI::CloseDistanceFast(const ScPoint3d& point) {
    constexpr float kNearEnough = 25;
    const ScVector course = OffsetTo(point);
    const bool hasArrived = std::abs(course.x) < kNearEnough && std::abs(course.z) < kNearEnough;
    // Within 25 on both axes the stick is centred, as a full push would carry it past the point
    // and back again. Steer is still called, so that pending requests are used up.
    Steer(course, hasArrived ? 0 : 1);
}

void GcCharacterAI::CloseDistanceSlow(const ScPoint3d& point) {
    const ScVector course = OffsetTo(point);
    // The push shrinks with the distance, to 0.2 at 90 away, and from 292.5 on stays at the
    // fastest walk.
    Steer(course, std::min(course.Length() / kFullSpeedDistance, kFastestWalk));
}

void GcCharacterAI::GainDistance(const ScPoint3d& point) { Steer(-OffsetTo(point), 1); }

// Halfway through a path's life it may take a new destination. The clock then leaps, so that this happens only once.
void GcCharacterAI::AdvancePathClock(float deltaTime) {
    constexpr float kReviewStart = 5, kReviewEnd = 5.18f, kLeap = 0.2f;
    mPathTime += deltaTime;
    if (mPathTime > kReviewStart && mPathTime < kReviewEnd) {
        // Only the destination is dropped. The nodes stay, so the next search still knows which
        // one it came from.
        mPathTarget = nullptr;
        mPathTime += kLeap;
    }
}

bool GcCharacterAI::PathFindToCharacter(GcCharacter& character) {
    constexpr float kPathLife = 10;
    // A path that has outlived its time is forgotten whole, nodes included, and the search starts
    // afresh.
    if (mPathTime > kPathLife) {
        mPathTarget = nullptr;
        mPathNode = mPathPrevNode = kNoNode;
        mPathTime = 0;
    }
    // A destination once taken is kept until the clock drops it, even if the caller names another
    // character in the meantime.
    if (!mPathTarget) mPathTarget = &character;
    const GcCharacter& destination = *mPathTarget;

    const bool areOnFloors = AreOnFloors(mOwner, destination);
    const bool hasLeftNode = areOnFloors && NodeOf(mOwner) != mPathNode;
    // This has to come before the search, which is given the node just left as the one to avoid,
    // and before mPathNode takes the new node below.
    if (hasLeftNode) mPathPrevNode = mPathNode;

    const std::optional<ScPoint3d> waypoint = FindWaypoint(mOwner, destination, mPathPrevNode);
    if (waypoint) {
        FollowSegment(*waypoint, hasLeftNode);
        mPathNode = NodeOf(mOwner);
        return true;
    }

    // It remembers its node while one of the two crosses a floor that is no part of the graph.
    if (!areOnFloors || (NodeOf(mOwner) != kNoNode && NodeOf(destination) != kNoNode)) mPathNode = kNoNode;
    // Without a waypoint it runs straight at the destination. The false result lets RunTacticOn
    // set the stick again in the gait of its own tactic.
    CloseDistanceFast(destination.GetPosition());
    return false;
}

// It takes its bearing once for each node, and so runs through a portal rather than up to it.
void GcCharacterAI::FollowSegment(const ScPoint3d& waypoint, bool startAnew) {
    constexpr float kShortestSegment = 10, kFarAhead = 1000;

    const ScPoint3d position = mOwner.GetPosition();
    // A waypoint nearer than 10 gives no dependable bearing, so the one from the segment before is
    // kept.
    if (startAnew && (waypoint - position).Horizontal().Length() >= kShortestSegment) {
        mPathStart = position;
        mPathAim = position + kFarAhead * (waypoint - position).Normalized();
    }
    // The aim is laid 1000 ahead of where it stands now, parallel to the stored segment. It moves
    // along with the fighter, so the run does not end at the waypoint.
    CloseDistanceFast(position + kFarAhead * (mPathAim - mPathStart).Normalized());
}

void GcCharacterAI::RunByPortalsTo(const GcCharacter& character) {
    // This leaves the stored path alone: it searches anew in each call, avoids no node, and
    // without a waypoint makes straight for the character.
    CloseDistanceFast(FindWaypoint(mOwner, character, kNoNode).value_or(character.GetPosition()));
}
