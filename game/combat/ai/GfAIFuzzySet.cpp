/*
 * Loads fuzzy sets and rules from their tables, and does the arithmetic on sets: membership,
 * union, and the centroid that turns a set back into one number. The centroid is not kept up to
 * date by the unions, so CalcDeFuzzy has to follow the last of them.
 */
#include "game/combat/ai/GfAIFuzzySet.h"

#include <algorithm>

namespace {

constexpr float kSampleSpacing = 0.1f;
constexpr std::size_t kSetSize = 48;  // the samples, and room for a centroid
constexpr std::size_t kRuleSize = 12;
constexpr std::size_t kRuleSetUnread = 4;  // a word before the count of rules

GcFuzzySet ReadSet(ScTableReader& row) {
    GsFuzzySamples samples;
    for (float& sample : samples) sample = row.F32();
    return GcFuzzySet(samples);
}

GcRule ReadRule(ScTableReader& row) {
    // The four reads take 10 of the rule's 12 bytes. The indices are stored unchecked; GetSet
    // answers null for one beyond the sets.
    return {
        .input = GeAIInput{row.U16()}, .inputSet = row.U16(), .action = GsAIAction(row.U32()), .outputSet = row.U16()};
}

}  // namespace

float GcFuzzySet::InSet(float x) const {
    if (!(x > 0)) return mSamples.front();  // NaN too
    if (x >= 1) return mSamples.back();

    const float place = x / kSampleSpacing;
    // An x just under 1 may round up to the last sample's place. The limit keeps below + 1 inside
    // the array.
    const std::size_t below = std::min(static_cast<std::size_t>(place), mSamples.size() - 2);
    return mSamples[below] + (mSamples[below + 1] - mSamples[below]) * (place - static_cast<float>(below));
}

void GcFuzzySet::Union(const GcFuzzySet& other) {
    for (std::size_t i = 0; i < mSamples.size(); ++i) mSamples[i] = std::max(mSamples[i], other.mSamples[i]);
}

void GcFuzzySet::UnionCut(const GcFuzzySet& other, float cut) {
    for (std::size_t i = 0; i < mSamples.size(); ++i) {
        mSamples[i] = std::max(mSamples[i], std::min(cut, other.mSamples[i]));
    }
}

void GcFuzzySet::CalcDeFuzzy() {
    float sum = 0;
    float moment = 0;
    for (std::size_t i = 0; i < mSamples.size(); ++i) {
        sum += mSamples[i];
        moment += static_cast<float>(i) * kSampleSpacing * mSamples[i];
    }
    // Degrees of 0.5 at 0.2 and at 0.6 give a moment of 0.4 over a sum of 1, so 0.4.
    mDeFuzzy = sum == 0 ? 0 : moment / sum;
}

GcAIFuzzySet::GcAIFuzzySet(ScTableReader& table) : mSets(table.Array(kSetSize, ReadSet)) {}

GcAIRuleSet::GcAIRuleSet(ScTableReader& table) {
    table.Skip(kRuleSetUnread);
    mRules = table.Array(kRuleSize, ReadRule);
}
