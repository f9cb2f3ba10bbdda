// The head turns to the opponent. Directions are in the head bone's space, where y is straight ahead and z sideways.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/foundation/math/SfAngle.h"
#include "engine/foundation/math/SfMatrix.h"
#include "engine/render/drawables/SfModelHierarchy.h"
#include "game/characters/GfBoneTable.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/object/GfCharacterInfo.h"
#include "game/combat/moves/GfMoveInterpreter.h"

namespace {

constexpr ScIdentifier kHeadBone = GrBoneIdentifier(GeBone::kHead);
constexpr ScVector kAhead = kYAxis;

std::optional<ScPoint3d> GetHeadtrackingTargetPos(const GcCharacter& character) {
    const GcMoveListBasicEntry& move = character.GetCurrentMove();
    if (!move.Is(GeMoveType::kBasic) || move.Has(GeMoveFlag::kNoHeadTracking)) return std::nullopt;

    const GcCharacter* target = character.mCombatTarget;
    if (!target || !target->HasFlag(GeCharacterFlag::kFighter)) return std::nullopt;
    return target->GetBonePosition(kHeadBone);
}

ScVector GetDirectionTo(ScPoint3d point, const ScFastMatrix& head) {
    ScMatrix inverse;
    SrMatrixInvert(inverse, head.ToMatrix());
    SrPointXMatrix(point, inverse);
    return point.Normalized();
}

// The cosine of the farthest that the head turns. A limit above 1 keeps it from turning at all.
float GetTurnLimit(const GcCharacterInfo* info) {
    constexpr float kWidest = 0.2588f;  // 75 degrees
    return info ? std::clamp(info->mHeadTurnLimit, kWidest, 1.0f) : kWidest;
}

// In degrees.
float GetIdleTilt(const GcCharacter& character) {
    constexpr float kSmallestTilt = 1;
    const float tilt = character.mCharacterInfo ? character.mCharacterInfo->mHeadTilt : 0;
    return character.GetCurrentMove().Is(GeMoveType::kIdle) && std::abs(tilt) > kSmallestTilt ? tilt : 0;
}

// For a target almost behind, the head keeps to the side that it last chose, or it would flick from one to the other.
// A target behind that is only above or below the head lies to neither side: the head turns fully to the one it holds.
ScVector LimitToCone(ScVector direction, float limit, float& side) {
    constexpr float kAbeam = 0.1f;
    constexpr float kAlmostBehind = -0.93f;
    constexpr float kStraightBehind = -0.9999f;

    if (direction.y >= limit) return direction;
    if (direction.y < 0) direction.x = 0;
    if (std::abs(direction.y) < kAbeam) direction = ScVector(direction.x, kAbeam, direction.z).Normalized();
    if (direction.y < kStraightBehind) return kAhead;

    if (direction.y > kAlmostBehind) side = direction.z > 0 ? 1 : -1;
    const float offAxisSquared = direction.x * direction.x + direction.z * direction.z;
    if (!std::isnormal(offAxisSquared)) return {0, limit, side * std::sqrt(1 - limit * limit)};
    const float scale = std::sqrt((1 - limit * limit) / offAxisSquared);
    return {direction.x * scale, limit, side * scale * std::abs(direction.z)};
}

// Halves the turn until the head can make it in this frame.
ScVector LimitTurnRate(const ScVector& from, ScVector to, float deltaTime) {
    constexpr float kTurnRate = 3 * kPi;  // radians a second
    constexpr float kLongestStep = 0.125f;
    constexpr float kUsualStep = 1.0f / 60;
    constexpr int kMaxHalvings = 24;  // all that a float can tell apart

    const float step = deltaTime == 0 ? kUsualStep : std::min(deltaTime, kLongestStep);
    const float leastCosine = std::cos(kTurnRate * step);
    for (int i = 0; i < kMaxHalvings && SrDotProduct(from, to) < leastCosine; ++i) {
        to = (0.5f * (to + from)).Normalized();
    }
    return to;
}

// Takes the y axis to the direction.
ScFastMatrix RotationTowards(const ScVector& d) {
    const float length = std::sqrt(d.y * d.y + d.z * d.z);
    ScFastMatrix rotation;
    rotation.SetColumn(0, {length, -d.x * d.y / length, -d.x * d.z / length});
    rotation.SetColumn(1, d);
    rotation.SetColumn(2, {0, -d.z / length, d.y / length});
    return rotation;
}

}  // namespace

void GcCharacter::InitializeHeadtracking() {
    const std::int32_t head = GetBoneIndex(kHeadBone);
    if (head == kNoBone) return;

    const auto addChildren = [this](std::uint32_t parent) {
        for (std::uint32_t child : GetHierarchy()->GetChildren(parent)) mHeadTrackedBones.push_back({parent, child});
    };
    addChildren(head);
    for (std::size_t i = 0; i < mHeadTrackedBones.size(); ++i) addChildren(mHeadTrackedBones[i].bone);
}

void GcCharacter::DoCharacterHeadTracking(float deltaTime) {
    const std::int32_t index = GetBoneIndex(kHeadBone);
    if (index == kNoBone || !mMoveInterpreter->HasMoveList()) return;
    ScFastMatrix& head = mBoneMatrices[index];

    ScVector wanted = kAhead;
    float tilt = 0;
    if (const std::optional<ScPoint3d> target = GetHeadtrackingTargetPos(*this)) {
        wanted = LimitToCone(GetDirectionTo(*target, head), GetTurnLimit(mCharacterInfo.Get()), mHeadTurnSign);
    } else {
        tilt = GetIdleTilt(*this);
    }
    mHeadDirection = LimitTurnRate(mHeadDirection, wanted, deltaTime);
    constexpr float kStraightAhead = 0.000001f;
    if (tilt == 0 && !SrPointsDiffer(mHeadDirection, kAhead, kStraightAhead)) return;

    head = head * (RotationTowards(mHeadDirection) * ScFastMatrix::RotationX(tilt * kDegreesToRadians));
    for (const HeadTrackedBone& tracked : mHeadTrackedBones) {
        mBoneMatrices[tracked.bone] = mBoneMatrices[tracked.parent] * tracked.relativeToParent;
    }
}
