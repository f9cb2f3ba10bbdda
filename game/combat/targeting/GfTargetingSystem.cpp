/*
 * Picks a character's targets by letting candidates compete, one at a time, for each kind of
 * target. BeginSearch must run first, because it resets the best scores and clears the old
 * targets; FindTarget then gives one candidate its turn through a Trial. The scores live in the
 * system and last for the whole search, while the measured distance and the chosen flags belong to
 * one Trial. Winners are written straight into the owner, so a later candidate with a better score
 * replaces an earlier one.
 */
#include "game/combat/targeting/GfTargetingSystem.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "game/characters/GfCharacter.h"
#include "game/characters/GfCharacterFiles.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/combat/targeting/GfTargetingCylinder.h"

using enum GeCharacterFlag;

namespace {

// Far beyond the keep margin, so a previous combat target that fails the height test before it is
// measured is not kept.
constexpr float kUnmeasured = 999999;
// With a last distance of 100, a target at 115 is kept and one at 120 is let go.
constexpr float kKeepMargin = 20;        // a combat target is kept while its distance changes by less
constexpr float kHeightRuleMargin = 50;  // of pick-ups whose scores differ by less, the higher one wins

// By GeTargetKind.
constexpr GeCharacterFlag kFoundFlags[kNumTargetKinds] = {
    kHasCombatTarget, kHasPickupTarget,   kHasThrowTarget,      kHasHighlightTarget,
    kHasClimbTarget,  kHasHangFromTarget, kHasProjectileTarget, kHasScriptTarget,
};
// BeginSearch sets the targets of all kinds to null but clears just these flags. Those for
// climbing, hanging, projectiles and scripts stay as they were.
constexpr GcCharacterFlagSet kFlagsOfOneSearch(kHasCombatTarget, kHasPickupTarget, kHasThrowTarget,
                                               kHasHighlightTarget);

constexpr std::size_t ToIndex(GeTargetKind kind) { return static_cast<std::size_t>(kind); }

}  // namespace

// One candidate's turn at each kind of target.
class GcTargetingSystem::Trial {
public:
    Trial(GcTargetingSystem& system, GcCharacter& candidate)
        : mSystem(system), mOwner(system.mOwner), mCandidate(candidate), mVolumes(*candidate.mCollisionPhysics) {}

    // Returns whether the candidate was found, which does not mean that it won. Combat goes first,
    // while mDistance is still unmeasured, as its keep rule needs. Combat, highlight and climb all
    // write mTargetID, so the last of them to succeed decides it.
    bool Run() {
        if (!mVolumes.HasCylinder() && !mVolumes.HasPolygons()) return false;

        const bool isOffGround = mOwner.mMoveInterpreter->mAirborne || mOwner.mMoveInterpreter->mClimbing;
        if (Is(kHittable) && !Is(kNeverCombatTarget)) TryCombat();
        if (Is(kHighlightable) && Try(GeTargetKind::kHighlight)) mOwner.mTargetID = mCandidate.GetID();
        if (Is(kPickup)) TryPickup();
        if (Is(kCeiling) && isOffGround) TryHangFrom();
        if (Is(kClimbable) && isOffGround) TryClimb();
        if (Is(kGrabbable) && mOwner.IsLevelWith(mCandidate)) Try(GeTargetKind::kThrow);
        if (Is(kScriptTargetable)) Try(GeTargetKind::kScript);
        if (Is(kProjectileTarget)) TryProjectile();

        if (mFound) mOwner.mFlags.Set(mChosenFlags);
        return mFound;
    }

private:
    bool Is(GeCharacterFlag flag) const { return mCandidate.HasFlag(flag); }
    bool IsOwnerAI() const { return mOwner.mMoveInterpreter->mInputState == kAIInput; }
    const GcTargetingCylinder& GetCylinder(GeTargetKind kind) const { return (*mSystem.mGroup)[kind]; }
    float& BestScore(GeTargetKind kind) { return mSystem.mBestScore[ToIndex(kind)]; }

    // Without a cylinder, the first polygon stands for the whole candidate. TryHangFrom looks at
    // the others itself.
    GeTargetReach Measure(GeTargetKind kind) {
        const GcTargetingCylinder& cylinder = GetCylinder(kind);
        const ScVector& forward = mOwner.GetForwardVector();
        return mVolumes.HasCylinder() ? cylinder.CollisionWith(*mVolumes.mCylinder, forward, mDistance)
                                      : cylinder.CollisionWith(*mVolumes.mPolys.front(), forward, mDistance);
    }

    // The target is set at once, but its flag waits in mChosenFlags until the end of Run.
    void Choose(GeTargetKind kind, GcCharacter& target) {
        mOwner.GetTarget(kind) = &target;
        mChosenFlags.Set(kFoundFlags[ToIndex(kind)]);
    }

    // True if the candidate is chosen. Of equal scores, the earlier keeps the target.
    bool Compete(GeTargetKind kind, float score) {
        // Written as a negation so that a score that is not a number loses too.
        if (!(score < BestScore(kind))) return false;
        BestScore(kind) = score;
        Choose(kind, mCandidate);
        return true;
    }

    // The plain rule, which most kinds follow.
    bool Try(GeTargetKind kind) {
        const GeTargetReach reach = Measure(kind);
        if (reach == GeTargetReach::kOutOfReach) return false;
        // Set before the contest, so a candidate within reach counts as found even if another
        // keeps the target.
        mFound = true;
        // With an outer radius of 200, a faced candidate at 150 scores 150, and one at 40 that is
        // not faced scores 240 and loses.
        return Compete(kind, GetCylinder(kind).GetScore(reach, mDistance));
    }

    // The computer aims at the opponent that the script has named, wherever that is.
    void TakeAIOpponent(GeTargetKind kind) {
        GcCharacter* opponent = mOwner.GetAIOpponent();
        if (!opponent) return;
        Choose(kind, *opponent);
        mFound = true;
    }

    void TryClimb() {
        if (!Try(GeTargetKind::kClimb)) return;
        mOwner.mTargetID = mCandidate.GetID();
        // Clears the polygon that an earlier hang-from win may have left.
        mOwner.mHangFromPolygon = 0;
    }

    void TryProjectile() {
        if (IsOwnerAI()) return TakeAIOpponent(GeTargetKind::kProjectile);
        Try(GeTargetKind::kProjectile);
    }

    // A player's target is chosen by score, but the previous one may stay when it loses the
    // contest or slips out of reach. This keeps the target from flickering between candidates at
    // similar distances.
    void TryCombat() {
        constexpr GeTargetKind kind = GeTargetKind::kCombat;
        if (IsOwnerAI()) return TakeAIOpponent(kind);
        if (mCandidate.GetCurrentMove().Has(GeMoveFlag::kUntargetable)) return;

        const GeTargetReach reach = Measure(kind);
        const float score = GetCylinder(kind).GetScore(reach, mDistance);
        if (reach != GeTargetReach::kOutOfReach && Compete(kind, score)) {
            // Not updated when a target is merely kept, so slow drift adds up: after a win at 100,
            // it is kept at 110 and 119 and let go at 120, if nobody else wins meanwhile.
            mSystem.mLastCombatDistance = mDistance;
            mFound = true;
        } else if (mOwner.mPreviousCombatTarget == &mCandidate &&
                   std::abs(mSystem.mLastCombatDistance - mDistance) < kKeepMargin) {
            // The kept target may have the worse score. Taking the lower of the two makes later
            // candidates beat the best one seen so far.
            BestScore(kind) = std::min(BestScore(kind), score);
            // mFound stays false here, so the flag reaches the owner only if another kind finds
            // this candidate.
            Choose(kind, mCandidate);
        } else {
            return;
        }
        mOwner.mTargetID = mCandidate.GetID();
    }

    // Of a stack of things, the top one is to be picked up.
    void TryPickup() {
        constexpr GeTargetKind kind = GeTargetKind::kPickup;
        if (mOwner.mStandingOn == &mCandidate || (mOwner.HasFlag(kThug) && !Is(kThrowie))) return;

        const GeTargetReach reach = Measure(kind);
        if (reach == GeTargetReach::kOutOfReach) return;
        mFound = true;

        const ScPoint3d position = mCandidate.GetPosition();
        // The volumes decide the reach, but the score uses the flat distance between positions, so
        // that stacked things score alike.
        mDistance = SrDistanceBetweenPoints(mOwner.GetPosition().Horizontal(), position.Horizontal());
        const float score = GetCylinder(kind).GetScore(reach, mDistance);
        const auto isCloseTo = [&](float other) { return std::abs(score - other) < kHeightRuleMargin; };

        const bool isHigher = position.y > mSystem.mHeightRuleHeight;
        // mHeightRuleScore is the lowest score seen, while BestScore belongs to the chosen thing.
        // Say A scores 100 at height 0, then B scores 130 at height 40: B is higher and within 50,
        // so it wins. C with 90 at height 0 lowers the mark to 90 but is within 50 of B, so B
        // stays. D with 70 at height 0 is 60 better than B and takes over.
        if (score < mSystem.mHeightRuleScore) {
            mSystem.mHeightRuleScore = score;
            if (!isHigher && isCloseTo(BestScore(kind))) return;
        } else if (!isHigher || !isCloseTo(mSystem.mHeightRuleScore)) {
            return;
        }
        BestScore(kind) = score;
        mSystem.mHeightRuleHeight = position.y;
        Choose(kind, mCandidate);
    }

    // The nearest of its polygons that can be hung from. Nobody hangs from a cylinder.
    void TryHangFrom() {
        struct Hold {
            std::uint8_t polygon = 0;
            GeTargetReach reach{};
            float distance = 0;
        };
        const GcTargetingCylinder& cylinder = GetCylinder(GeTargetKind::kHangFrom);
        const float height = mOwner.GetPosition().y;

        std::optional<Hold> nearest;
        for (std::size_t i = 0; i < mVolumes.mPolys.size(); ++i) {
            const GcBoundingPoly& polygon = *mVolumes.mPolys[i];
            if (!polygon.mEnabled || !polygon.mFlags.Has(GePolygonFlag::kHangable)) continue;

            const GeTargetReach reach = cylinder.CollisionWith(polygon, mOwner.GetForwardVector(), mDistance);
            // The top must be above the owner's own position, or there would be nothing to hang
            // down from.
            if (reach == GeTargetReach::kOutOfReach || polygon.mTop <= height) continue;
            // Distance alone decides here: a hold at 50 that is not faced beats a faced one at 60.
            // Facing counts only in the score below. The index is stored in eight bits, so it must
            // not exceed 255.
            if (!nearest || mDistance < nearest->distance) nearest = {static_cast<std::uint8_t>(i), reach, mDistance};
        }
        if (!nearest) return;

        mFound = true;
        if (Compete(GeTargetKind::kHangFrom, cylinder.GetScore(nearest->reach, nearest->distance))) {
            mOwner.mHangFromPolygon = nearest->polygon;
        }
    }

    GcTargetingSystem& mSystem;
    GcCharacter& mOwner;
    GcCharacter& mCandidate;
    const GcCollisionPhysics& mVolumes;

    float mDistance = kUnmeasured;    // carries over from one kind to the next
    GcCharacterFlagSet mChosenFlags;  // the owner gets them only if some kind has found the candidate
    bool mFound = false;
};

GcTargetingSystem::GcTargetingSystem(GcCharacter& owner)
    : mOwner(owner), mGroup(GcTargetingGroup::GetSLKFile(GrCharacterFile(owner.mCharacterID, "_targeting.slb"))) {
    if (!mGroup) return;
    const GcTargetingCylinder& combat = (*mGroup)[GeTargetKind::kCombat];
    // Until a first win, the keep rule compares with the larger radius.
    mLastCombatDistance = std::max(combat.mInnerRadius, combat.mOuterRadius);
}

GcTargetingSystem::~GcTargetingSystem() = default;

void GcTargetingSystem::ResetTransform() {
    for (GcTargetingCylinder& cylinder : mGroup->mCylinders) cylinder.ResetTransform();
}

// Shifts the cylinders of every kind together, on top of earlier moves since ResetTransform.
void GcTargetingSystem::Transform(const ScVector& move) {
    for (GcTargetingCylinder& cylinder : mGroup->mCylinders) cylinder.Transform(move);
}

void GcTargetingSystem::BeginSearch() {
    mBestScore.fill(std::numeric_limits<float>::max());
    mHeightRuleScore = std::numeric_limits<float>::max();
    // Any ordinary height is above this, so the first pick-up within reach passes as the higher
    // one.
    mHeightRuleHeight = std::numeric_limits<float>::lowest();

    // Saved before the loop sets the targets to null, because TryCombat needs it to recognise the
    // candidate it may keep.
    mOwner.mPreviousCombatTarget = mOwner.mCombatTarget;
    for (std::size_t i = 0; i < kNumTargetKinds; ++i) mOwner.GetTarget(static_cast<GeTargetKind>(i)) = nullptr;
    mOwner.mFlags.Clear(kFlagsOfOneSearch);
}

// A new Trial for each candidate keeps one candidate's distance and flags from leaking into the
// next.
bool GcTargetingSystem::FindTarget(GcCharacter& candidate) { return Trial(*this, candidate).Run(); }
