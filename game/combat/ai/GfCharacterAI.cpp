// The computer's turn: from rules to one decision.
#include "game/combat/ai/GfCharacterAI.h"

#include <algorithm>
#include <span>

#include "game/characters/GfCharacter.h"
#include "game/characters/animation/GfFighterGepetto.h"
#include "game/combat/moves/GfMoveInterpreter.h"

namespace {

// Rows and tactics share this limit. The tactics keep their kNumAITactics places, and Ballot drops
// the rows that no longer fit.
constexpr std::size_t kMaxCandidates = 50;
constexpr float kChargeTime = 1;  // seconds

// The candidates that share one worth.
struct Rank {
    Rank() = default;
    Rank(std::size_t candidate, float itsWorth) : worth(itsWorth) { Add(candidate); }

    // There is no bounds check: the array has room for every candidate, and RankByCentroid adds
    // each one at most once to a rank.
    void Add(std::size_t candidate) { members[count++] = candidate; }
    // Needs at least one member, so test count first for a rank that may be empty.
    std::size_t Draw() const { return members[GrDrawBelow(count)]; }

    float worth = 0;
    std::array<std::size_t, kMaxCandidates> members{};
    std::uint32_t count = 0;
};

struct Ranking {
    Rank best;
    Rank second;  // empty if all are worth the same
};

// Finds the two highest worths in one pass, ties included; the sets must not be empty. Worths of
// 3, 5, 5, 4 go like this: 3 starts as the best, the first 5 pushes it down to second, the next 5
// joins the best, and 4 replaces 3. The result is best {1, 2} and second {3}.
Ranking RankByCentroid(std::span<const GcFuzzySet> sets) {
    Rank best(0, sets.front().GetDeFuzzy());
    Rank second;
    for (std::size_t i = 1; i < sets.size(); ++i) {
        const float worth = sets[i].GetDeFuzzy();
        if (worth > best.worth) {
            // The old best moves down with all its ties. Whatever was second before is lower
            // still, so it can go.
            second = std::exchange(best, {i, worth});
        } else if (worth == best.worth) {
            best.Add(i);
        } else if (second.count == 0 || worth > second.worth) {
            // The test for an empty second lets in a worth below the 0 that an empty rank starts
            // with.
            second = {i, worth};
        } else if (worth == second.worth) {
            second.Add(i);
        }
    }
    return {best, second};
}

// Both ends of the window count as open, and an end of 0 means that it never closes. A row with
// start 0.2 and end 0 is open from 0.2 onwards; with end 0.5 it is shut at 0.6.
bool IsOpen(const GsMoveTransition& row, float time) {
    return time >= row.windowStart && (time <= row.windowEnd || row.windowEnd == 0);
}

bool IsCharging(const GcCharacter& character) { return character.GetCurrentMove().aiFlags1.HasAny(kChargeFlags); }

}  // namespace

// The candidates of one decision, each with what the rules have made it worth: the current move's rows, then the
// tactics.
class GcCharacterAI::Ballot {
public:
    explicit Ballot(const GcMoveInterpreter& mover) : mRows(mover.GetCurrentMove().transitions) {
        // Without this cut, the places of the tactics behind the rows would run past the end of
        // mOutputSets.
        mRows = mRows.first(std::min(mRows.size(), mRowTargets.size()));
        for (std::size_t i = 0; i < mRows.size(); ++i) mRowTargets[i] = mover.MoveListLookUp(mRows[i].move);
    }

    std::size_t GetNumRows() const { return mRows.size(); }
    GcFuzzySet& WorthOfRow(std::size_t row) { return mOutputSets[row]; }
    // The tactics come right after the rows: with 12 rows, the tactic of value 3 has index 15.
    // operator[] undoes the same sum, so the two must change together.
    GcFuzzySet& WorthOf(GeAITactic tactic) { return mOutputSets[mRows.size() + static_cast<std::size_t>(tactic)]; }
    // Call it once all rules are applied, since the centroids that the ranking reads are worked
    // out here.
    Ranking Count() {
        const std::span<GcFuzzySet> candidates = std::span(mOutputSets).first(mRows.size() + kNumAITactics);
        for (GcFuzzySet& worth : candidates) worth.CalcDeFuzzy();
        return RankByCentroid(candidates);
    }

    // The row pointer leads into the current move's own rows, not into the ballot, so a Decision
    // may outlive the ballot but not a change of those rows.
    Decision operator[](std::size_t candidate) const {
        if (candidate < mRows.size()) return {.row = &mRows[candidate], .rowMove = mRowTargets[candidate]};
        return {.tactic = static_cast<GeAITactic>(candidate - mRows.size())};
    }

private:
    std::span<const GsMoveTransition> mRows;
    std::array<const GcMoveListBasicEntry*, kMaxCandidates - kNumAITactics> mRowTargets{};
    std::array<GcFuzzySet, kMaxCandidates> mOutputSets;
};

constinit ScAutoRefPtr<GcAIFuzzySet> GcCharacterAI::mpFuzzySets;

void GcCharacterAI::LoadFuzzySets() {
    // All AIs share the table. While it is null, each call tries to load it again.
    if (!mpFuzzySets) mpFuzzySets = GcAIFuzzySet::GetSLKFile(kFuzzySetsFile);
}

void GcCharacterAI::LoadRuleSet(std::string_view name) {
    if (const auto table = GcAIRuleSet::GetSLKFile(name)) {
        mRules.insert(mRules.end(), table->mRules.begin(), table->mRules.end());
    }
}

// LoadRuleSet only appends, so this must come first when rules are to be replaced. The stupidity
// stays as it was.
void GcCharacterAI::ClearRuleSet() {
    mRules.clear();
    mPauses.Clear();
    mPerception.ResetClocks();
    mPathNode = mPathPrevNode = GcPathFind::kNoNode;
    mPathTarget = nullptr;
}

void GcCharacterAI::ProcessRules(const ScOSIVariant& scriptResult, float deltaTime) {
    // Both clocks advance before any of the early returns, so they also run during a pause or on
    // the way to a transition point.
    AdvancePathClock(deltaTime);
    mPerception.AdvanceClocks(deltaTime);
    if (std::string_view(mOwner.mName) == kBossName) return BossProcessAI(deltaTime);

    if (mOwner.HasFlag(GeCharacterFlag::kGoToTransitionPoint)) {
        ResetController();
        return CloseDistanceFast(mOwner.mTransitionTargetPoint);
    }
    if (!mOwner.GetAIOpponent() || !mOwner.IsAlive() || !mpFuzzySets) return ResetController();
    if (mPauses.IsPausing()) return mPauses.Pause(deltaTime);

    // The script may change the move, the rules or the target in here, so nothing of them is kept from before.
    mPerception.ComputeVars(scriptResult, mPauses.MayPauseAtDistance(), deltaTime);
    // The script may have removed the owner, and everything below works on its move and
    // controller.
    if (mOwner.IsRemoved()) return;

    Decision decision = Decide();
    // Buttons stay as they were last set, so the old ones are cleared first. TendCurrentMove comes
    // before CarryOut so that the decision has the last word on a button that both of them set.
    ResetController();
    TendCurrentMove();
    Hesitate(decision, deltaTime);
    CarryOut(decision, deltaTime);
}

// It leaves the other AIs their opponents.
void GcCharacterAI::CheckTargetingRadius() {
    mOwner.WatchRadius([](const GcCharacter& owner, const GcCharacter& other) {
        // The owner's present opponent passes even when marked as targeted; otherwise the owner
        // would lose it to its own mark.
        return !other.HasFlag(GeCharacterFlag::kInvulnerable) &&
               (!other.mTargetedByAI || owner.GetAIOpponent() == &other);
    });
}

bool GcCharacterAI::CheckAnimType(GsAIAction wanted, const GcMoveListBasicEntry& move) const {
    if (wanted.IsOneMove()) return wanted.code == move.id;

    const GeMoveCategory category{wanted.code};
    // This relies on the order of the enumerators: a category inserted between these two will need
    // power as well.
    const bool needsPower = category >= GeMoveCategory::kCharge && category <= GeMoveCategory::kKeepsReplayIndex;
    if (needsPower && !mPerception.MayUseSpecialMove()) return false;

    const auto [flags1, flags2] = GrCategoryFlags(category);
    return move.aiFlags1.HasAny(flags1) || move.aiFlags2.HasAny(flags2);
}

// The degree to which the input belongs to the condition set becomes the rule's strength, and the
// worth set, cut at that strength, is merged into each candidate that the action fits. One rule
// can thus raise several rows and kKeepMove together.
void GcCharacterAI::ApplyRule(const GcRule& rule, Ballot& ballot) const {
    const GcFuzzySet* condition = mpFuzzySets->GetSet(rule.inputSet);
    const GcFuzzySet* worth = mpFuzzySets->GetSet(rule.outputSet);
    // A rule that names a missing set or an input out of range has no effect.
    if (!condition || !worth || static_cast<std::size_t>(rule.input) >= kNumAIInputs) return;

    const float strength = condition->InSet(mPerception.Get(rule.input));
    if (strength == 0) return;
    if (rule.action.IsTactic()) return ballot.WorthOf(GeAITactic{rule.action.code}).UnionCut(*worth, strength);

    const GcMoveListBasicEntry& current = mOwner.GetCurrentMove();
    // A move that is its own follow-up goes on by itself, so a rule that wants such a move also
    // speaks for keeping it.
    if (current.followUp == current.id && CheckAnimType(rule.action, current)) {
        ballot.WorthOf(GeAITactic::kKeepMove).UnionCut(*worth, strength);
    }
    for (std::size_t i = 0; i < ballot.GetNumRows(); ++i) {
        const Decision way = ballot[i];
        // The null test must come first, because CheckAnimType takes a reference.
        if (way.rowMove && IsOpen(*way.row, mOwner.mGepetto->GetTime()) && CheckAnimType(rule.action, *way.rowMove)) {
            ballot.WorthOfRow(i).UnionCut(*worth, strength);
        }
    }
}

GcCharacterAI::Decision GcCharacterAI::Decide() {
    Ballot ballot(*mOwner.mMoveInterpreter);
    // This gives doing nothing a worth of its own, which the other candidates have to beat.
    if (const GcFuzzySet* idle = mpFuzzySets->GetSet(kIdleFuzzySet)) ballot.WorthOf(GeAITactic::kNothing).Union(*idle);
    for (const GcRule& rule : mRules) ApplyRule(rule, ballot);

    // Unsigned: a stupidity of more than 100 never blunders.
    constexpr std::uint32_t kCertainty = 100;
    const auto [best, second] = ballot.Count();
    // With a stupidity of 20, a draw of 81 blunders and one of 80 does not. If all candidates are
    // worth the same, there is no second to fall back on.
    const bool blunders = second.count != 0 && GrDrawPercentage() > kCertainty - mStupidity;
    if (!blunders || ballot[best.members.front()].Is(GeAITactic::kBoss)) return ballot[best.Draw()];

    const Decision blunder = ballot[second.Draw()];
    if (!blunder.Is(GeAITactic::kNothing)) return blunder;
    // ProcessRules asks mPauses before it decides again, so this blunder can last beyond the
    // present turn.
    mPauses.StartBlunderPause();
    return {.tactic = GeAITactic::kPause};
}

// What the current move needs of the controller, whatever was decided.
void GcCharacterAI::TendCurrentMove() {
    constexpr float kLongestIdle = 5;

    const GcMoveListBasicEntry& move = mOwner.GetCurrentMove();
    if (move.Is(GeMoveType::kIdle) && mOwner.mAnimationTime > kLongestIdle) PressButtons(GeKeyAction::kAttack1AndGrab);
    // CarryOut may press the button again: 0.4 seconds into a charge, kNothing holds it down,
    // while kKeepMove leaves it released.
    if (IsCharging(mOwner) && mOwner.mAnimationTime < kChargeTime) HoldMoveButtons(false);

    const GcCharacter* target = mOwner.GetAIOpponent();
    if (target && move.aiFlags1.Has(GeMoveAIFlag1::kClosesDistance)) CloseDistanceFast(target->GetPosition());
}

void GcCharacterAI::Hesitate(Decision& decision, float deltaTime) {
    if (mPauses.Interrupt(mOwner.GetCurrentMove(), decision.rowMove, deltaTime)) {
        decision = {.tactic = GeAITactic::kPause};
    }
    // This tests the decision after a possible interruption, so a pause that was just imposed does
    // not end the distance pause.
    if (!decision.Is(GeAITactic::kPause)) mPauses.EndDistancePause();
}

void GcCharacterAI::CarryOut(const Decision& decision, float deltaTime) {
    // This one leaves the requests about obstacles standing.
    if (decision.Is(GeAITactic::kKeepMove)) return HoldMoveButtons(!IsCharging(mOwner));

    if (decision.row) {
        TakeRow(*decision.row, decision.rowMove ? *decision.rowMove : kNoMove);
    } else if (decision.tactic != GeAITactic::kNothing) {
        RunTactic(decision.tactic, deltaTime);
    } else if (IsCharging(mOwner)) {
        // Doing nothing during a charge means holding it for kChargeTime and then letting go.
        HoldMoveButtons(mOwner.mAnimationTime < kChargeTime);
    }
    mOwner.mFlags.Clear({GeCharacterFlag::kSteerAroundRequest, GeCharacterFlag::kHopRequest});
}

void GcCharacterAI::TakeRow(const GsMoveTransition& row, const GcMoveListBasicEntry& next) {
    constexpr float kRunUpDistance = 0.7f;  // as an input

    GcMoveInterpreter& mover = *mOwner.mMoveInterpreter;
    if (const GcCharacter* target = mOwner.GetAIOpponent()) {
        // Within this distance the approach is left out and only the turn and the buttons remain.
        const bool isFar = mPerception.Get(GeAIInput::kTargetDistance) > kRunUpDistance;
        if (next.aiFlags2.Has(GeMoveAIFlag2::kFacesOpponent)) mover.TurnToFace(target->GetPosition());
        if (next.aiFlags1.Has(GeMoveAIFlag1::kClosesDistance) && isFar) CloseDistanceFast(target->GetPosition());
    }

    if (row.states.Has(GeButtonState::kPressed)) PressButtons(row.condition);
    if (row.states.Has(GeButtonState::kReleased)) ReleaseButtons(row.condition);
    if (next.aiFlags1.Has(GeMoveAIFlag1::kStartsWithoutButtons)) {
        // Such a move waits for no button, so the animation is switched directly.
        mover.SetSplitAnimation(row.move, kSwitchAtOnce);
        mPerception.OnTaunt();
    }
}

// A move that lasts while a button is held names that button in its first row.
void GcCharacterAI::HoldMoveButtons(bool down) {
    const auto& rows = mOwner.GetCurrentMove().transitions;
    if (rows.empty()) return;
    down ? PressButtons(rows.front().condition) : ReleaseButtons(rows.front().condition);
}
