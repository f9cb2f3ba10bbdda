// Judging hits: what one is worth, whether it is blocked or countered, and which reaction it calls for.
#include <algorithm>
#include <optional>

#include "game/characters/GfCharacterAngles.h"
#include "game/combat/attacks/GfAttackReport.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"

namespace {

constexpr std::uint8_t kMaxJuggles = 4;       // after more, the victim cannot be hit
constexpr float kCounterWindow = 0.1666667f;  // seconds from the start of the stance
constexpr float kSectorCosine = 0.7071068f;   // front and back each reach 45 degrees to either side
constexpr std::size_t kDamage = 0;            // among the hit values
constexpr std::uint16_t kDamageToStandingBoss = 1;

// For the script, in the details of a hit.
constexpr std::uint8_t kBlockedMagic = 0;
constexpr std::uint8_t kPlainMagic = 1;
constexpr std::uint8_t kDefaultAttackMagic = 2;

// A hit left at its defaults still counts as a contact and is reported, only with all its values
// at zero. That differs from having no hit at all, which ends the matter.
struct Hit {
    GsHitValues values{};
    bool juggles = false;
    bool unblockable = false;
    bool counterable = false;
};

enum class Stance { kOpen, kBlocking, kCountering };

// Where an attacker stands, as its victim sees it.
struct Bearing {
    float ahead = 1;  // the cosine of the angle from straight ahead
    float left = 0;
};

bool IsAttacking(const GcCharacter& character) { return character.GetCurrentMove().Is(GeMoveType::kAttack); }

// An attacker on the victim's own spot counts as straight ahead.
Bearing GetBearing(const GcCharacter& victim, const GcCharacter& attacker) {
    const ScVector offset = (attacker.GetPosition() - victim.GetPosition()).Horizontal();
    // Two characters on one spot, or one right above the other, have no horizontal direction
    // between them, and a zero vector must not be normalized.
    if (!SrPointsDiffer(offset, kZeroVector)) return {};

    const ScVector direction = offset.Normalized();
    const ScVector& forward = victim.GetForwardVector();
    // For a victim that faces along z and an attacker towards positive x, ahead is 0 and left is
    // 1.
    return {.ahead = SrDotProduct(forward, direction), .left = forward.z * direction.x - forward.x * direction.z};
}

bool CanBlock(const GcCharacter& victim, const GcCharacter& attacker) {
    if (attacker.HasFlag(GeCharacterFlag::kUnblockable)) return false;
    // The block radius is the whole angle in degrees, half of it to either side: with 120, an
    // attacker up to 60 degrees from straight ahead can be blocked.
    return GrArcCosine(GetBearing(victim, attacker).ahead) <= victim.mBlockRadius / 2 * kDegreesToRadians;
}

// Nothing if the contact does not count.
std::optional<Hit> RateWeaponHit(const GcCharacter& weapon, const GcCharacter& victim) {
    // The caller has made sure that there is a holder or a thrower. The holder is therefore there
    // to be used below whenever the thrower is null.
    const GcCharacter* holder = weapon.mHolder;
    const GcCharacter* thrower = weapon.mThrower;
    // A weapon does not hit whoever holds or threw it, nor a character that it holds or threw
    // itself.
    if (holder == &victim || thrower == &victim || victim.mHolder == &weapon || victim.mThrower == &weapon) return {};
    if (!thrower && !IsAttacking(*holder)) return {};

    const auto isTeamMate = [&](const GcCharacter* user) { return user && user->mTeamID == victim.mTeamID; };
    // A team-mate is touched without harm: the hit is reported with zero values.
    if (isTeamMate(holder) || isTeamMate(thrower)) return Hit{};

    // A thrown weapon brings its own values, a held one those of its holder's move. The weapon's
    // base damage comes on top, so a move worth 10 with a weapon worth 5 does 15.
    Hit hit{.values = thrower ? weapon.mReactionParameters : holder->GetCurrentMove().hitValues};
    hit.values[kDamage] += weapon.mMoveInterpreter->GetData().baseDamage;
    return hit;
}

bool IsUnblockable(GeReaction type) {
    using enum GeReaction;
    return type == kGrabbedFromFront || type == kLiftedFromFront || type == kLiftedFromBehind;
}

Hit RateOwnHit(const GcCharacter& attacker) {
    // Merely bumping into someone gives a hit worth nothing, not the absence of one.
    if (!IsAttacking(attacker)) return {};

    const GcMoveListBasicEntry& move = attacker.GetCurrentMove();
    return {.values = move.hitValues,
            .juggles = move.attackFlags.Has(GeAttackFlag::kJuggles),
            .unblockable = IsUnblockable(move.reaction),
            .counterable = move.aiFlags2.HasAny(kStrikeFlags) && !attacker.mHeldCharacter};
}

Stance GetStance(const GcCharacter& victim) {
    const GcMoveListBasicEntry& move = victim.GetCurrentMove();
    // The reaction to a blocked blow counts as blocking too, so a held block also stops the blows
    // that follow.
    if (move.Is(GeMoveType::kBlock) || move.IsReaction(GeReaction::kBlocked)) {
        return victim.mMoveInterpreter->IsBlockHeld() ? Stance::kBlocking : Stance::kOpen;
    }
    const bool counters = move.Is(GeMoveType::kAttack) && move.reaction == GeReaction::kCounter;
    // At 0.1 seconds into the stance the victim counters; at 0.2 it is as open as anyone.
    return counters && victim.mAnimationTime < kCounterWindow ? Stance::kCountering : Stance::kOpen;
}

void SetMagic(GcAttackCollisionInfo& info, const GcCharacter& attacker, bool blocked) {
    // This case comes first, so an attacker without a move list gets the plain value even when it
    // is blocked.
    if (!attacker.mMoveInterpreter->HasMoveList()) {
        info.mAttackerMagic = info.mAttackeeMagic = kPlainMagic;
    } else if (blocked) {
        info.mAttackerMagic = info.mAttackeeMagic = kBlockedMagic;
    } else {
        const std::uint8_t magic = IsAttacking(attacker) ? attacker.GetCurrentMove().magic : 0;
        info.mAttackerMagic = magic != 0 ? magic : kDefaultAttackMagic;
        info.mAttackeeMagic = kPlainMagic;
    }
}

void Counter(GcCharacter& attacker, GcCharacter& victim) {
    GcMoveInterpreter& moves = *attacker.mMoveInterpreter;
    // The reaction comes from the attacker's own moves but is chosen for the victim's animation
    // set. Its direction and level are fixed, wherever the two stand.
    const ScIdentifier reaction =
        moves.GetReactionID(GeReaction::kCounter, GeHitDirection::kFront, GeHitLevel::kMiddle, victim.mAnimationSetID);
    moves.SetSplitAnimation(reaction, kSwitchAtOnce);
    GcAttackReport::sAttackReports.push_back({.mCountered = true, .mAttacker = &attacker, .mVictim = &victim});
}

// The attack move behind a hit: the attacker's own, or that of whoever swings it. Null if there is none.
const GcMoveListBasicEntry* FindAttack(const GcCharacter& attacker) {
    if (IsAttacking(attacker)) return &attacker.GetCurrentMove();
    // Once thrown, a weapon no longer passes on the move of a character that holds it.
    if (attacker.mThrower || !attacker.mHolder || !IsAttacking(*attacker.mHolder)) return nullptr;
    return &attacker.mHolder->GetCurrentMove();
}

GeHitLevel GetLevel(const GcBoundingCylinder* body, float height) {
    // Without a cylinder the level is the middle one, as it is right on a limit. With limits of 60
    // and 120, a height of 50 is low, 60 is middle and 121 is high.
    if (body && height < body->mThirdHeight) return GeHitLevel::kLow;
    return body && height > body->mTwoThirdsHeight ? GeHitLevel::kHigh : GeHitLevel::kMiddle;
}

GeHitDirection GetSector(const Bearing& bearing) {
    if (bearing.ahead > kSectorCosine) return GeHitDirection::kFront;
    if (bearing.ahead < -kSectorCosine) return GeHitDirection::kBack;
    return bearing.left > 0 ? GeHitDirection::kLeft : GeHitDirection::kRight;
}

// A blow that is swung from one side lands a quarter turn away from where the attacker stands.
std::optional<GeHitDirection> GetDirection(GeHitDirection sector, GeHitDirection side) {
    using enum GeHitDirection;
    // Both tables are indexed by the sector's enum value, so they must follow the order of
    // GeHitDirection.
    constexpr GeHitDirection kSwungFromLeft[kNumHitDirections] = {kRight, kLeft, kFront, kBack};
    constexpr GeHitDirection kSwungFromRight[kNumHitDirections] = {kLeft, kRight, kBack, kFront};

    switch (side) {
    case kFront: return sector;
    case kLeft: return kSwungFromLeft[static_cast<std::size_t>(sector)];
    case kRight: return kSwungFromRight[static_cast<std::size_t>(sector)];
    // For any other side the caller keeps the direction it already had.
    default: return std::nullopt;
    }
}

}  // namespace

bool GcCollisionPhysics::AttackingCollisionWith(GcCharacter& victim) {
    const GcCollisionPhysics& theirs = *victim.mCollisionPhysics;
    if (!HasAttackSpheres() || !theirs.HasAttackSpheres()) return false;
    // Only an attacking character is held back from its team here. Weapons get past this line
    // while they are not attacking themselves, and RateWeaponHit deals with their team-mates.
    if (IsAttacking(*mCharacter) && mCharacter->mTeamID == victim.mTeamID) return false;
    if (victim.mMoveInterpreter->mJuggleCount > kMaxJuggles) return false;

    // The details are made on the heap because the report shares them and outlives this call.
    const auto info = SrNew<GcAttackCollisionInfo>();
    if (!mAttackSpheres->CollisionWith(*theirs.mAttackSpheres, *info)) return false;

    if (std::find(mHitList.begin(), mHitList.end(), &victim) == mHitList.end()) {
        // The victim is listed before the hit is judged, so even a contact that comes to nothing
        // uses up its one hit. Later contacts still return true but are not judged again, until
        // the list is cleared.
        mHitList.emplace_back(&victim);
        OpponentWasHit(victim, *info);
    }
    return true;
}

// Rates the hit, then weighs it against the victim's stance. The outcome is either a counter or a
// report in the queue; no event is sent from here.
void GcCollisionPhysics::OpponentWasHit(GcCharacter& victim, GcAttackCollisionInfo& info) {
    GcCharacter& attacker = *mCharacter;
    const bool isWeapon = attacker.mHolder || attacker.mThrower;
    std::optional<Hit> hit = isWeapon ? RateWeaponHit(attacker, victim) : RateOwnHit(attacker);
    if (!hit) return;

    // This comes before the stance is judged, so the attacker recoils from a blocked hit as well.
    if (!isWeapon && IsAttacking(attacker) && attacker.HasFlag(GeCharacterFlag::kRecoilsOnHit)) {
        GcMoveInterpreter& moves = *attacker.mMoveInterpreter;
        moves.SetSplitAnimation(moves.GetSpecialReaction(GeReaction::kRecoil), kSwitchAtOnce);
    }

    const Stance stance = GetStance(victim);
    // The countering stance also blocks: a blow that cannot be countered, such as one by an
    // attacker who holds somebody, is treated as an ordinary block.
    const bool blocked = stance != Stance::kOpen && !hit->unblockable && CanBlock(victim, attacker);
    if (blocked && stance == Stance::kCountering && hit->counterable) return Counter(attacker, victim);

    SetMagic(info, attacker, blocked);
    // Outside that one move the boss takes 1 from a hit, whatever it was worth, so 0 and 50 both
    // become 1.
    if (victim.mCharacterID == kBossCharacterID && victim.GetCurrentMove().id != kBossDownMove) {
        hit->values[kDamage] = kDamageToStandingBoss;
    }
    // The flag is written for each reported hit, so one that does not juggle clears it.
    victim.SetFlag(GeCharacterFlag::kJuggled, hit->juggles);
    attacker.mLastHitVictim = &victim;
    GcAttackReport::sAttackReports.push_back(
        {.mAttacker = &attacker, .mVictim = &victim, .mBlocked = blocked, .mValues = hit->values, .mInfo = &info});
}

void GcCollisionPhysics::FireAttackEvents() {
    // The queue is emptied before the first event goes out. Reports that are added while the
    // script answers wait for the next call and cannot disturb this loop.
    for (const GcAttackReport& report : std::exchange(GcAttackReport::sAttackReports, {})) report.Fire();
}

// Works on the victim's side, and the three references carry values both in and out. A forced type
// is kept unless the attacker is a weapon without an attack, or a grab turns out to come from
// behind. Without an attacker nothing changes.
void GcCollisionPhysics::ComputeReactionParameters(const GcCharacter* attacker, GeReaction& type,
                                                   GeHitDirection& direction, GeHitLevel& level, bool forced) const {
    if (!attacker) return;
    const GcCharacter& victim = *mCharacter;

    const GcMoveListBasicEntry* attack = FindAttack(*attacker);
    if (attack) {
        if (!forced) type = attack->reaction;
    } else if (!forced || attacker->mThrower || attacker->mHolder) {
        type = GeReaction::kKnockDown;
    }

    const GcMoveListBasicEntry& blow = attack ? *attack : kNoMove;
    const Bearing bearing = GetBearing(victim, *attacker);
    // The blow's height is relative to the attacker, while the cylinder's limits are in the world:
    // a blow at 100 by an attacker standing at 20 lands at 120.
    level = GetLevel(mCylinder.Get(), blow.hitHeight + attacker->GetPosition().y);
    direction = GetDirection(GetSector(bearing), blow.direction).value_or(direction);

    // Grabs are sorted out first, so a front grab never becomes a blocked reaction.
    if (type == GeReaction::kGrabbedFromFront) {
        if (bearing.ahead < 0) type = GeReaction::kGrabbedFromBehind;
    } else if (!forced && victim.GetCurrentMove().Is(GeMoveType::kBlock) && victim.mMoveInterpreter->IsBlockHeld() &&
               CanBlock(victim, *attacker)) {
        type = type == GeReaction::kBlockBreaker ? GeReaction::kBlockBroken : GeReaction::kBlocked;
    }
}
