// The boss's set piece: it strides along a row of arches that fall behind it, drags a wall after itself, and between
// strides fights the player, whom it keeps within reach. Each run is one step of all that; what falls or follows moves
// by the run, not by the time.
#include <algorithm>
#include <optional>

#include "engine/foundation/math/SfRandom.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/animation/GfFighterGepetto.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/ai/GfCharacterAI.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/effects/emitters/Gf3DStreamEmitter.h"
#include "game/shell/GfGame.h"

namespace {

using Key = GeKeyAction;

constexpr std::size_t kNumArches = GcCharacterAI::kNumBossArches;
constexpr std::uint32_t kPastTheLastArch = kNumArches;

// An object's id is its name's three characters and the zero after them, the first the most significant byte.
constexpr ScIdentifier ObjectID(char letter, std::uint32_t number) {
    return ScIdentifier(static_cast<std::uint32_t>(letter) << 24 | ('0' + number / 10) << 16 |
                        ('0' + number % 10) << 8);
}
constexpr ScIdentifier ArchID(std::size_t index) { return ObjectID('l', static_cast<std::uint32_t>(index) + 1); }
constexpr ScIdentifier kWallID = ObjectID('z', 2);
static_assert(ArchID(0) == 0x6C303100 && ArchID(9) == ScIdentifier("l10\0") && kWallID == ScIdentifier("z02\0"));

constexpr ScIdentifier kIdleMove("z017");  // where each attack ends
constexpr ScIdentifier kStepMove("z910");  // a stride starts and ends with it
constexpr ScIdentifier kStrideMove("z909");
constexpr ScIdentifier kFloorMove("z900");  // down, like kBossDownMove

constexpr float kDefeatedHealth = 0.009f;

// A stride aims this many steps between arches ahead of the boss, and it has reached an arch within the distance of a
// point that lies some way past it.
constexpr float kStrideAim = 2;
constexpr float kLastStrideAim = 3;
constexpr float kPastArch = 0.5f;
constexpr float kPastLastArch = 1.5f;
constexpr float kReachedArch = 200;
constexpr float kReachedEnd = 250;

constexpr float kLongestReach = 1100;  // the player is pulled back to this
constexpr float kPushAhead = 200;      // a player behind the boss is pushed on by this, in each run

constexpr float kNear = 450, kMiddle = 700, kFar = 1000, kOutOfSight = 1000000;
constexpr std::int32_t kAttacksInSeries = 5;
constexpr std::int32_t kLastAttackOfSeries = 1;
constexpr float kRestBetweenSeries = 3;  // seconds, at the end of the row
constexpr std::uint32_t kDownsBeforeRising = 3;
constexpr float kDownCounted = 0.7f, kMayGrab = 0.8f, kAlmostOver = 0.95f;  // of a move's frames

// A falling arch sinks by this in each run, and shakes by up to the jitter along x and z.
constexpr float kArchSink = 3;
constexpr float kArchJitter = 5;

constexpr float kWallDepth = 100;  // below the boss
constexpr float kWallLead = 60;    // along x, while the boss strides
constexpr float kWallFollow = 0.15f;
constexpr float kWallTurn = 0.03f;

constexpr char kDebrisModel[] = "Models/drfs/drfs.mdl";
constexpr char kDebrisTexture[] = "Models/drfs/bt0_gnrl_drfs";
constexpr StRGBABytes kDebrisColor{0, 0, 0, 240};
constexpr float kDebrisSpread = 10;  // about the arch
constexpr float kDebrisRate = 100;   // pieces a second
constexpr float kDebrisDuration = 0.3f;
// In units and degrees a second: pieces burst out downwards and tumble, fall as everything does, and are gone once well
// below the floor, or after their life in seconds.
constexpr ScVector kDebrisVelocity{0, -500, 0};
constexpr float kDebrisVelocityVariance = 1000;
constexpr ScVector kDebrisGravity{0, -980, 0};
constexpr float kDebrisTumble = 100;
constexpr float kDebrisCutOff = -2000;
constexpr float kDebrisSideways = 0.2f;  // of the downward speed, at most
constexpr float kDebrisLife = 5;
constexpr float kDebrisScale = 1, kDebrisScaleVariance = 0.2f;
constexpr const char* kArchSounds[] = {"/Sounds/jung/bax_towr_towerbreak", "/Sounds/jung/bax_towr_towercrumble"};

enum class ArchFall : std::uint8_t { kStanding, kStarts, kFalling };

constinit std::array<ArchFall, kNumArches> sBossArchesShouldFall{};
constinit ScAutoRefPtr<Gc3DStreamEmitter> sBoss3DStreamEmitter;
constinit bool sBossDownForCount = false;
constinit bool sBossDoneMoving = false;
constinit std::uint32_t sBossNumTimesDown = 0;
constinit bool sBossNumTimesTick = false;
constinit std::int32_t sBossNumTimesAttack = 0;
constinit std::int32_t sBossLastNumTimesAttack = 0;  // follows the other down once each attack has ended
constinit bool sBossDidGrab = false;
constinit float sBossTimeToNextAttacks = 0;

// From 0 at the start of its move to 1 at the end.
float Progress(const GcCharacter& character) {
    if (!character.mGepetto) return 0;
    const std::int32_t frames = character.mGepetto->GetNumFrames();
    return static_cast<float>(character.mGepetto->GetFrame()) / static_cast<float>(frames != 0 ? frames : 1);
}

bool IsDown(const GcCharacter& boss) {
    const ScIdentifier move = boss.GetCurrentMove().id;
    return move == kBossDownMove || move == kFloorMove;
}

void StartAllAttacks() { sBossNumTimesAttack = sBossLastNumTimesAttack = kAttacksInSeries; }

void MakeDebrisStream() {
    sBoss3DStreamEmitter = Gc3DStreamEmitter::Create(kDebrisModel, kDebrisTexture);
    Gc3DStreamEmitter& debris = *sBoss3DStreamEmitter;
    debris.SetVelocity(kDebrisVelocity, kDebrisVelocityVariance);
    debris.SetAcceleration(kDebrisGravity);
    debris.SetAngularVelocity(kZeroVector, kDebrisTumble);
    debris.SetYCutOff(kDebrisCutOff);
    debris.SetSpread(kDebrisSideways);
    debris.SetBehavior({}, kDebrisLife, kDebrisScale, kDebrisScaleVariance, kDebrisColor, kDebrisColor);
}

void PlaceWall(GcCharacter& wall, const GcCharacter& boss) {
    wall.SetPosition(boss.GetPosition() - ScVector(0, kWallDepth, 0));
    wall.mMoveInterpreter->SetOrientation(boss.GetOrientation());
}

// The way from one arch to the next, where the boss is now; none without the arches that it needs.
std::optional<ScVector> StepBetweenArches(const std::array<GcCharacterLink, kNumArches>& arches, std::uint32_t current,
                                          const GcCharacter& boss) {
    const std::uint32_t ahead = std::min(current, kPastTheLastArch - 1);
    const GcCharacter* to = arches[ahead];
    const GcCharacter* from = ahead != 0 ? arches[ahead - 1].Get() : &boss;
    if (!to || !from) return std::nullopt;
    return to->GetPosition() - from->GetPosition();
}

// Where the boss has reached the current arch; past the last, where it stops.
ScPoint3d GoalPastArch(const std::array<GcCharacterLink, kNumArches>& arches, std::uint32_t current,
                       const ScVector& step) {
    const bool isPastTheLast = current == kPastTheLastArch;
    const GcCharacter& ahead = *arches[isPastTheLast ? kPastTheLastArch - 1 : current];
    return ahead.GetPosition() + (isPastTheLast ? kPastLastArch : kPastArch) * step;
}

// Once the row is behind it, the boss starts a new series of attacks every few seconds.
void RestAtTheEnd(float deltaTime) {
    sBossTimeToNextAttacks += deltaTime;
    if (sBossTimeToNextAttacks > kRestBetweenSeries) {
        StartAllAttacks();
        sBossTimeToNextAttacks = 0;
    }
}

void CrumbleArch(const GcCharacter& arch) {
    sBoss3DStreamEmitter->SetPosition(arch.GetPosition(), kDebrisSpread);
    sBoss3DStreamEmitter->StartStream(kDebrisRate, kDebrisDuration);
    for (const char* sound : kArchSounds) GcGame::PlayAudio(sound, 0, 0, 0, false, true);
}

void SinkArch(GcCharacter& arch) {
    ScPoint3d position = arch.GetPosition();
    position.y -= kArchSink;
    position.z += kArchJitter * SrRandomSigned();
    position.x += kArchJitter * SrRandomSigned();
    arch.SetPosition(position);
}

// Once the debris has begun, a defeated boss leaves it be.
void LetArchesFall(const std::array<GcCharacterLink, kNumArches>& arches, bool withDebris) {
    for (std::size_t i = 0; i < kNumArches; ++i) {
        GcCharacter* arch = arches[i];
        ArchFall& fall = sBossArchesShouldFall[i];
        if (!arch || fall == ArchFall::kStanding) continue;
        if (fall == ArchFall::kStarts && withDebris) CrumbleArch(*arch);
        fall = ArchFall::kFalling;
        SinkArch(*arch);
    }
}

void DragWall(GcCharacter& wall, const GcCharacter& boss) {
    ScPoint3d aim = boss.GetPosition() - ScVector(0, kWallDepth, 0);
    if (!sBossDoneMoving) aim.x += kWallLead;
    wall.SetPosition(kWallFollow * aim + (1 - kWallFollow) * wall.GetPosition());
    wall.mMoveInterpreter->SetOrientation((1 - kWallTurn) * wall.GetOrientation() + kWallTurn * boss.GetOrientation());
}

}  // namespace

enum class GcCharacterAI::BossState : std::uint32_t {
    kNone = 0,
    kChoosing = 1,
    kSetsOff = 2,  // until it steps out
    kStepsOut = 3,
    kStrides = 4,
    kStepsIn = 5,  // it stops short of the end of the move
    kStrikes = 6,
    kSpecial = 7,
    kHeavyStrike = 8,
    kLeaps = 9,
    kSwipes = 10,
    kRises = 11,
    kGrabs = 12,
    kRests = 13,  // after a stride
};

// What one run has worked out before it acts.
struct GcCharacterAI::BossRun {
    ScIdentifier move;   // the boss's
    float progress = 0;  // of the owner's move
    ScPoint3d strideGoal;
    float draw = 0;              // from 0 to 1
    float distanceToTarget = 0;  // of the owner's target from the boss
};

void GcCharacterAI::ResetBossAI() {
    sBoss = nullptr;
    sBoss3DStreamEmitter = nullptr;
    // A beaten boss lets its arches fall even before it is set up again, and these may be gone by then.
    sBossArches = {};
    sBossArchesShouldFall = {};
    sBossWall = nullptr;
}

const Gc3DStreamEmitter* GcCharacterAI::GetBossDebris() { return sBoss3DStreamEmitter.Get(); }

void GcCharacterAI::BossInitAI() {
    for (std::size_t i = 0; i < kNumArches; ++i) sBossArches[i] = GcCharacterDirector::Get(ArchID(i));
    sBossArchesShouldFall = {};
    sBossWall = GcCharacterDirector::Get(kWallID);
    sBossState = BossState::kChoosing;
    sBossCurrentArch = 0;
    if (sBoss) MakeDebrisStream();
    sBossDownForCount = sBossDoneMoving = false;
    if (sBoss && sBossWall) PlaceWall(*sBossWall, *sBoss);
    sBossNumTimesAttack = sBossLastNumTimesAttack = 0;
    sBossTimeToNextAttacks = 0;
}

void GcCharacterAI::BossProcessAI(float deltaTime) {
    if (sBoss) ResetController();
    const GcCharacter* target = mOwner.GetAIOpponent();
    if (mOwner.mVars[kHealthVar]->AsNumber() < kDefeatedHealth || !target) return BossFallIfDefeated();

    const float progress = Progress(mOwner);
    if (!sBoss) {
        sBoss = &mOwner;
        BossInitAI();
    }
    if (sBossCurrentArch < kPastTheLastArch && !sBossArches[sBossCurrentArch]) return;
    GcCharacter& boss = *sBoss;
    // Once the boss is at the end it strides no more, and the script may have cleared away the arches that have fallen.
    const std::optional<ScVector> step = StepBetweenArches(sBossArches, sBossCurrentArch, boss);
    if (!step && !sBossDoneMoving) return;
    const ScVector way = step.value_or(kZeroVector);

    const float aim = sBossCurrentArch == kPastTheLastArch ? kLastStrideAim : kStrideAim;
    const float draw = SrRandomUnit();
    BossFight({.move = boss.GetCurrentMove().id,
               .progress = progress,
               .strideGoal = boss.GetPosition() + aim * way,
               .draw = draw,
               .distanceToTarget = SrDistanceBetweenPoints(target->GetPosition(), boss.GetPosition())},
              deltaTime);
    if (!sBossDoneMoving) BossWalkAlongArches(GoalPastArch(sBossArches, sBossCurrentArch, way));
    LetArchesFall(sBossArches, true);
    if (sBossWall) DragWall(*sBossWall, boss);
}

void GcCharacterAI::BossFight(const BossRun& run, float deltaTime) {
    BossTrackDowns(run.progress);
    if (run.move == kIdleMove && sBossNumTimesAttack != sBossLastNumTimesAttack) --sBossLastNumTimesAttack;
    sBossState = BossNextState(run);
    if (sBossDoneMoving && sBossState == BossState::kSetsOff) {
        RestAtTheEnd(deltaTime);
        sBossState = BossState::kChoosing;
    }
    BossAct(run);
}

// Until the set-up, the owner stands for the boss.
void GcCharacterAI::BossFallIfDefeated() {
    GcCharacter& boss = sBoss ? *sBoss : mOwner;
    if (IsDown(boss)) {
        boss.mMoveInterpreter->SetInputState(kAIInput);
        PressButtons(Key::kBlock1);
    }
    LetArchesFall(sBossArches, false);
}

// A boss that is knocked down often enough gets up by itself.
void GcCharacterAI::BossTrackDowns(float progress) {
    sBossDownForCount = IsDown(*sBoss);
    if (!sBossDownForCount) {
        sBossNumTimesDown = kDownsBeforeRising;
        sBossNumTimesTick = true;
        sBossDidGrab = false;
        return;
    }
    if (progress > kDownCounted && sBossNumTimesDown > 0) {
        if (sBossNumTimesTick) --sBossNumTimesDown;
        sBossNumTimesTick = false;
    } else {
        sBossNumTimesTick = true;
    }
    sBossState = BossState::kChoosing;
}

GcCharacterAI::BossState GcCharacterAI::BossChooseState(const BossRun& run) {
    using enum BossState;
    if (sBossDownForCount) {
        if (sBossDidGrab || (sBossNumTimesDown == 0 && run.progress > kAlmostOver) || run.move == kFloorMove) {
            return kRises;
        }
        if (run.distanceToTarget < kNear && sBossNumTimesDown == 0 && run.progress > kMayGrab) {
            sBossDidGrab = true;
            return kGrabs;
        }
        return kChoosing;
    }

    const float r = run.draw;
    if (r < 1 && sBossNumTimesAttack <= 0) {
        if (!sBossDoneMoving) StartAllAttacks();
        return kSetsOff;
    }
    if (sBossNumTimesAttack == kAttacksInSeries || sBossNumTimesAttack == kLastAttackOfSeries) return kSwipes;

    const float d = run.distanceToTarget;
    if (d < kNear) return r < 0.5f ? kStrikes : kSpecial;
    if (d < kMiddle) return r < 0.33f ? kLeaps : r < 0.66f ? kHeavyStrike : kStrikes;
    if (d < kFar) return r < 0.3f ? kLeaps : r < 0.5f ? kHeavyStrike : kSwipes;
    if (d < kOutOfSight) return r < 0.9f ? kLeaps : kSwipes;
    return kChoosing;
}

GcCharacterAI::BossState GcCharacterAI::BossNextState(const BossRun& run) {
    using enum BossState;
    const auto after = [&](ScIdentifier move, BossState next) { return run.move == move ? next : sBossState; };
    switch (sBossState) {
    case kChoosing: return BossChooseState(run);
    case kSetsOff: return after(kStepMove, kStepsOut);
    case kStepsOut: return after(kStrideMove, kStrides);
    case kStrides: return after(kStepMove, kStepsIn);
    case kStepsIn: return after(kIdleMove, kRests);
    case kStrikes:
    case kSpecial:
    case kHeavyStrike:
    case kLeaps:
    case kSwipes: return after(kIdleMove, kChoosing);
    case kRises:
    case kGrabs:
    case kRests: return kChoosing;
    default: return sBossState;
    }
}

void GcCharacterAI::BossAct(const BossRun& run) {
    using enum BossState;
    switch (sBossState) {
    case kSetsOff:
    case kStepsOut:
    case kStrides: return CloseDistanceFast(run.strideGoal);
    case kStepsIn:
        if (run.progress < kAlmostOver) CloseDistanceFast(run.strideGoal);
        return;
    case kStrikes: return BossPressAttack(Key::kAttack1);
    case kSpecial: return BossPressAttack(Key::kSpecialButton);
    case kHeavyStrike: return BossPressAttack(Key::kBlock2);
    case kLeaps: return BossPressAttack(Key::kJumpButton);
    case kSwipes: return BossPressAttack(Key::kAttack2);
    case kRises: return BossPressAttack(Key::kBlock1);
    case kGrabs: return BossPressAttack(Key::kSpecialButton);
    default: return;
    }
}

// An attack counts once, however many runs it is pressed for.
void GcCharacterAI::BossPressAttack(GeKeyAction action) {
    PressButtons(action);
    if (sBossNumTimesAttack == sBossLastNumTimesAttack) --sBossNumTimesAttack;
}

// An arch falls once the boss is two past it, and the last as it reaches the end.
void GcCharacterAI::BossWalkAlongArches(const ScPoint3d& goal) {
    const ScVector walking = (goal - sBoss->GetPosition()).Horizontal();
    if (sBossCurrentArch == kPastTheLastArch) {
        if (walking.Length() < kReachedEnd) {
            sBossState = BossState::kRests;
            sBossDoneMoving = true;
            sBossArchesShouldFall[kNumArches - 1] = ArchFall::kStarts;
        }
        return;
    }
    if (walking.Length() < kReachedArch && ++sBossCurrentArch >= 2) {
        sBossArchesShouldFall[sBossCurrentArch - 2] = ArchFall::kStarts;
    }
    BossKeepTargetNear(walking);
}

// The player is taken along: never far, and never behind.
void GcCharacterAI::BossKeepTargetNear(const ScVector& walking) {
    GcCharacter* target = mOwner.GetAIOpponent();
    if (!target) return;
    const ScPoint3d boss = sBoss->GetPosition();
    const ScVector offset = (target->GetPosition() - boss).Horizontal();
    const float distance = offset.Length();
    if (distance > kLongestReach) {
        const ScVector kept = offset * (kLongestReach / distance);
        target->SetPosition({boss.x + kept.x, target->GetPosition().y, boss.z + kept.z});
    }
    if (SrDotProduct(walking, offset) < 0)
        target->SetPosition(target->GetPosition() + kPushAhead * walking.Normalized());
}
