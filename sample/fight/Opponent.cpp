// How the computer fights. scripts/fight/computer.ember loads the habits, and one mood at a time.
#include "sample/fight/Fight.h"
#include "tools/tables/AITables.h"

namespace sample {
namespace {

using enum GeAIInput;
using enum GeAITactic;
using Rules = std::vector<GcRule>;
using Id = ScIdentifier;

// Conditions. As a distance, each step of a set is 100.
enum Condition : std::uint16_t { kAlways, kYes, kNo, kBeyondArm, kBeyondSabre, kBeyondThreat, kFarOff };

// What an action is worth. Doing nothing lies below the first.
enum Worth : std::uint16_t { kFallback = 10, kGood, kBest, kUrgent, kNever };

// Rules can only speak for an action, so "and" is said with kNever: it lies at 0 and outweighs the others, which are
// slight, and so drags the centroid below that of doing nothing.
GsFuzzySamples Slight(std::size_t step) {
    GsFuzzySamples set{};
    set[step] = 0.15f;
    return set;
}

std::vector<GsFuzzySamples> FuzzySets() {
    std::vector<GsFuzzySamples> sets(kIdleFuzzySet + 1);
    sets[kAlways] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    sets[kYes] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    sets[kNo] = {1};
    sets[kBeyondArm] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    sets[kBeyondSabre] = {0, 0, 0.2f, 1, 1, 1, 1, 1, 1, 1, 1};
    sets[kBeyondThreat] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
    sets[kFarOff] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};

    sets[kIdleFuzzySet] = Slight(2);
    sets[kFallback] = Slight(3);
    sets[kGood] = Slight(5);
    sets[kBest] = Slight(7);
    sets[kUrgent] = Slight(9);
    sets[kNever] = {1};
    return sets;
}

struct Test {
    GeAIInput input = kScriptValue;
    Condition condition = kAlways;
};

struct Habit {
    GsAIAction action;
    Worth worth = kGood;
    Test when{};
    std::vector<Test> unless{};
};

constexpr Test kTargetIsDown{kTargetInvulnerable, kYes};
constexpr Test kCarrying{kHoldsThrowie, kYes};
constexpr Test kUnwary{kScriptValue, kNo};
constexpr Test Target(Condition distance) { return {kTargetDistance, distance}; }

tools::NamedFile RuleFile(const std::string& name, const std::vector<Habit>& habits) {
    Rules rules;
    for (const auto& [action, worth, when, unless] : habits) {
        rules.push_back({when.input, when.condition, action, worth});
        for (const Test& test : unless) rules.push_back({test.input, test.condition, action, kNever});
    }
    return {"ai_" + name + ".slb", tools::WriteRuleSet(rules)};
}

Habit Strike(GsAIAction move, Condition outOfReach, Worth worth = kGood) {
    return {move, worth, {}, {Target(outOfReach), kTargetIsDown}};
}

// It keeps a step away from a target that is down, and so lets it get up.
std::vector<Habit> Habits() {
    return {
        {kCloseDistanceFast, kFallback, Target(kBeyondArm), {kTargetIsDown}},
        {kCloseDistanceSlow, kFallback, Target(kBeyondThreat)},
        {kGainDistance, kGood, kTargetIsDown, {Target(kBeyondThreat)}},
        {kBlock, kUrgent, {kTargetAttacks, kYes}, {kUnwary, Target(kBeyondThreat), {kShouldNotBlock, kYes}, kCarrying}},
        {Id("grab"), kBest, {kTargetBlocks, kYes}, {Target(kBeyondArm), kUnwary}},
        {kThrowieAttack, kBest, kCarrying, {Target(kFarOff), kTargetIsDown}},
        {Id("jump"), kGood, {kTargetOverhead, kYes}},
        Strike(GeMoveCategory::kStrike2, kBeyondSabre),
        Strike(GeMoveCategory::kStrike3, kBeyondSabre),
        {kLetGo, kUrgent, {kShouldLetGo, kYes}},
        {kDodge, kUrgent, {kProjectileThreat, kYes}}};
}

}  // namespace

tools::NamedFile FuzzySetTable() { return {kFuzzySetsFile, tools::WriteFuzzySets(FuzzySets())}; }

tools::NamedFiles OpponentFiles() {
    const Habit jab = Strike(Id("lit1"), kBeyondArm);
    return {RuleFile("habits", Habits()),
            RuleFile("brawl", {jab}),
            RuleFile("cleave", {Strike(Id("hevy"), kBeyondSabre)}),
            RuleFile("wrestle", {Strike(Id("grab"), kBeyondArm)}),
            RuleFile("leap", {Strike(Id("jump"), kBeyondThreat)}),
            RuleFile("retreat", {{kGainDistance, kBest, {}, {Target(kFarOff)}}, {kPause, kGood}}),
            RuleFile("scavenge", {jab, {kPickupThrowie, kBest, {kThrowieCloseness, kYes}, {kCarrying}}})};
}

}  // namespace sample
