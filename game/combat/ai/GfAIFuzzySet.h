// Fuzzy sets, and the two kinds of table that the computer's fighters decide by.
#pragma once

#include "engine/foundation/tables/SfSLKManager.h"
#include "game/combat/ai/GfAIRules.h"

// A degree of membership for each number from 0 to 1.
class GcFuzzySet {
public:
    GcFuzzySet() = default;
    explicit GcFuzzySet(const GsFuzzySamples& samples) : mSamples(samples) {}

    // Every degree; the centroid stays as it was.
    void SetAll(float degree) { mSamples.fill(degree); }

    // Straight between the samples, and level beyond the ends.
    float InSet(float x) const;

    void Union(const GcFuzzySet& other);
    // With the other's degrees cut off at that level.
    void UnionCut(const GcFuzzySet& other, float cut);

    // Keeps the centroid, which is 0 for an empty set.
    void CalcDeFuzzy();
    float GetDeFuzzy() const { return mDeFuzzy; }

private:
    GsFuzzySamples mSamples{};
    float mDeFuzzy = 0;
};

// The sets that all rules refer to.
class GcAIFuzzySet : public ScSLKTable<GcAIFuzzySet> {
public:
    explicit GcAIFuzzySet(ScTableReader& table);

    const GcFuzzySet* GetSet(std::uint16_t index) const { return index < mSets.size() ? &mSets[index] : nullptr; }

private:
    ScHeapVector<GcFuzzySet> mSets;
};

// A list of rules. They may name inputs and sets that do not exist.
class GcAIRuleSet : public ScSLKTable<GcAIRuleSet> {
public:
    explicit GcAIRuleSet(ScTableReader& table);

    ScHeapVector<GcRule> mRules;
};
