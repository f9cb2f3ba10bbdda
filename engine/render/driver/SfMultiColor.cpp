/*
 * Converts colours between colour spaces with a table that holds one rule for each pair of source
 * and target. ConvertTo looks up the rule, applies it to the four components of whichever store
 * the source space uses, bytes or floats, and writes the store that the target uses. The results
 * pass through floats even from bytes to bytes. The store that is not written keeps its old
 * contents.
 */
#include "engine/render/driver/SfMultiColor.h"

#include <algorithm>
#include <iterator>

#include "engine/foundation/core/SfNumeric.h"

namespace {

using Rule = float (*)(float component);

float Same(float value) { return value; }
float Half(float value) { return value * 0.5f; }
float Round(float value) { return static_cast<float>(SrToInt32(value + 0.5f)); }
// Drops the lowest bit: 255 becomes 127, and doubling that gives 254, so a round trip through
// kBytes127 can lose one.
float HalveByte(float value) { return static_cast<float>(SrWrap<std::uint8_t>(value) >> 1); }

template <int kFactor>
float Times(float value) {
    return value * kFactor;
}

template <int kDivisor>
float Over(float value) {
    return value * (1.0f / kDivisor);
}

template <int kLimit>
float AtMost(float value) {
    return std::min<float>(value, kLimit);
}

// Applies kFirst, then kSecond. From kBytes127 to kUnit, 254 is first divided to 2 and then
// limited to 1.
template <Rule kFirst, Rule kSecond>
float Then(float value) {
    return kSecond(kFirst(value));
}

template <int kFactor>
constexpr Rule RoundTimes = Then<Times<kFactor>, Round>;

using enum SeColorSpace;

// The order here fixes the rows and columns of kRules, so a new space needs a row and a column at
// the same place.
constexpr SeColorSpace kSpaces[] = {kBytes255, kBytes127, kFloats255, kFloats127, kUnit, kHalfUnit, kUnitUnclamped};
constexpr std::size_t kNumSpaces = std::size(kSpaces);

// A row for each source and a column for each target, both in the order of kSpaces.
constexpr Rule kRules[kNumSpaces][kNumSpaces] = {
    {Same, HalveByte, Same, HalveByte, Over<255>, Over<511>, Over<255>},
    {Times<2>, Same, Times<2>, Same, Then<Over<127>, AtMost<1>>, Over<255>, Over<127>},
    {Round, Then<Round, HalveByte>, Same, Half, Over<255>, Over<511>, Over<255>},
    {Then<Round, Times<2>>, Round, Then<Times<2>, AtMost<255>>, Same, Over<127>, Over<255>, Over<127>},
    {RoundTimes<255>, RoundTimes<127>, Times<255>, Times<127>, Same, Half, Same},
    {RoundTimes<511>, RoundTimes<255>, Times<511>, Times<255>, Then<Times<2>, AtMost<1>>, Same, Times<2>},
    {RoundTimes<255>, RoundTimes<127>, Times<255>, Times<127>, Same, Half, Same},
};

// Null if there is no conversion.
Rule FindRule(SeColorSpace source, SeColorSpace target) {
    // A space that is not in the list gives kNumSpaces, which the range check below turns into
    // null.
    const auto indexOf = [](SeColorSpace space) -> std::size_t { return std::ranges::find(kSpaces, space) - kSpaces; };
    const std::size_t row = indexOf(source);
    const std::size_t column = indexOf(target);
    return row < kNumSpaces && column < kNumSpaces ? kRules[row][column] : nullptr;
}

bool IsBytes(SeColorSpace space) { return space == kBytes255 || space == kBytes127; }

template <class Color>
ScRGBAFloats Apply(Rule rule, const Color& color) {
    return {rule(color.red), rule(color.green), rule(color.blue), rule(color.alpha)};
}

}  // namespace

void ScMultiColor::ConvertTo(SeColorSpace target) {
    if (const Rule rule = FindRule(space, target)) {
        const ScRGBAFloats result = IsBytes(space) ? Apply(rule, bytes) : Apply(rule, floats);
        if (IsBytes(target)) {
            constexpr auto toByte = SrWrap<std::uint8_t>;
            // Nothing is clamped here: 1.5 in kUnit becomes 383 in kBytes255 and wraps to 127.
            bytes = {toByte(result.red), toByte(result.green), toByte(result.blue), toByte(result.alpha)};
        } else {
            floats = result;
        }
    }
    space = target;
}
